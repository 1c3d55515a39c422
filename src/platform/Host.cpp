#include "platform/Host.h"

#include <algorithm>

namespace com::velk::platform {

Host::~Host() {
    for (auto& r : routines) {
        if (r.handle) {
            r.handle.destroy();
        }
    }
}

Host::RoutineId Host::startRoutine(Routine routine) {
    Routine::Handle h = routine.release();
    if (!h) {
        return 0;
    }
    RoutineId id = nextId++;
    Running r{id, h};
    if (!step(r)) {
        return 0;
    }
    routines.push_back(r);
    return id;
}

void Host::stopRoutine(RoutineId id) {
    if (id == 0) {
        return;
    }
    if (id == current) {
        // A routine cannot be destroyed while its code runs: step() drops it when it suspends.
        pendingStop = id;
        return;
    }
    // Entries are only erased between passes, so indices stay valid during resumeRoutines.
    auto it = std::find_if(routines.begin(), routines.end(), [id](const Running& r) { return r.id == id; });
    if (it != routines.end() && it->handle) {
        it->handle.destroy();
        it->handle = {};
    }
}

bool Host::isRoutineRunning(RoutineId id) const {
    return std::any_of(routines.begin(), routines.end(),
                       [id](const Running& r) { return r.id == id && r.handle; });
}

Deferred<std::optional<Bytes>> Host::readFile(std::string relativePath) {
    return Deferred<std::optional<Bytes>>([this, path = std::move(relativePath)] { return dataFolder().read(path); });
}

Deferred<std::shared_ptr<AudioClip>> Host::loadClip(std::string relativePath) {
    return Deferred<std::shared_ptr<AudioClip>>([this, path = std::move(relativePath)]() -> std::shared_ptr<AudioClip> {
        auto bytes = dataFolder().read(path);
        if (!bytes) {
            return nullptr;
        }
        return audio().createClip(path, bytes->data(), bytes->size());
    });
}

WaitUntil Host::waitSeconds(double seconds) {
    double until = clock + seconds;
    return WaitUntil([this, until] { return clock >= until; });
}

WaitUntil Host::nextFrame() {
    return WaitUntil([] { return true; });
}

bool Host::step(Running& r) {
    RoutineId outer = current;
    current = r.id;
    r.handle.promise().ready = nullptr;
    r.handle.resume();
    current = outer;
    if (pendingStop == r.id || r.handle.done()) {
        if (pendingStop == r.id) {
            pendingStop = 0;
        }
        r.handle.destroy();
        r.handle = {};
        return false;
    }
    return true;
}

void Host::resumeRoutines() {
    // Routines started during this pass wait for the next frame; each resumes at most once.
    std::size_t count = routines.size();
    for (std::size_t i = 0; i < count; ++i) {
        Routine::Handle h = routines[i].handle;
        if (!h) {
            continue;
        }
        auto& ready = h.promise().ready;
        if (ready && !ready()) {
            continue;
        }
        // Work on a copy: the routine may start others and grow the vector.
        Running r = routines[i];
        step(r);
        routines[i].handle = r.handle;
    }
    routines.erase(std::remove_if(routines.begin(), routines.end(), [](const Running& r) { return !r.handle; }),
                   routines.end());
}

void Host::launch(HostListener& listener) {
    listener.onLaunch();
}

void Host::runFrame(HostListener& listener, double elapsedSeconds) {
    frameDelta = static_cast<float>(elapsedSeconds);
    clock += elapsedSeconds;
    ++frames;
    resumeRoutines();
    listener.onFrame();
    // A minimised window has no pixels to draw into.
    if (services().screenWidth() > 0 && services().screenHeight() > 0) {
        beginRender();
        listener.onPostRender();
        endRender();
    }
}

void Host::teardown(HostListener& listener) {
    listener.onTeardown();
}

} // namespace com::velk::platform
