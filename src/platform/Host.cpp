/*
 * Drives routines, off-frame jobs and the frame cycle. startRoutine() runs a routine at once up to
 * its first suspension; after that resumeRoutines() continues it when its ready condition holds,
 * ahead of the listener's onFrame(). Off-frame jobs queue in offFrameLine in order of request and
 * run on workers, or inside takeOffFrame() when there are none. takeOffFrame() also decides when a
 * finished answer may be delivered. The clock and frame counter advance before routines resume, so
 * timed waits and the upload budget work with the new frame's values.
 */
#include "platform/Host.h"

#include <algorithm>

#include "platform/Heap.h"

namespace com::velk::platform {

Host::Host() {
    Heap::giveLargeBlocksBack();
}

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
    // A routine that ends or stops itself before its first suspension is never listed, and the
    // caller gets 0, the id that stands for no routine.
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
        // The emptied entry stays until the end of the next pass; isRoutineRunning() already
        // treats it as gone.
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

OffFrame<std::shared_ptr<AudioClip>> Host::decodeClip(std::string name, std::optional<Bytes> ogg) {
    // Fetched here, so the job itself, which may run on a worker, does not go through the host.
    Audio* device = &audio();
    return OffFrame<std::shared_ptr<AudioClip>>(
        *this, nullptr,
        [device, name = std::move(name), ogg = std::move(ogg)]() -> std::shared_ptr<AudioClip> {
            return ogg ? device->createClip(name, ogg->data(), ogg->size()) : nullptr;
        },
        false);
}

void Host::submitOffFrame(std::shared_ptr<OffFrameTicket> ticket, std::function<void()> run) {
    if (workerThreads == 0) {
        offFrameLine.emplace_back(std::move(ticket), std::move(run));
        return;
    }
    if (!workers) {
        PngImage::prepareDecoding();
        workers = std::make_unique<WorkerPool>(workerThreads);
    }
    // The place in line records the order of requests, whatever order the workers finish in. The
    // empty function marks a job that runs elsewhere.
    offFrameLine.emplace_back(std::move(ticket), nullptr);
    workers->post(std::move(run));
}

bool Host::offFrameLineIsEmpty() {
    // Abandoned tickets are dropped only from the front; one further back stays until those before
    // it have gone.
    while (!offFrameLine.empty() && offFrameLine.front().first->abandoned) {
        offFrameLine.pop_front();
    }
    return offFrameLine.empty();
}

bool Host::takeOffFrame(const std::shared_ptr<OffFrameTicket>& ticket) {
    while (!offFrameLine.empty() && offFrameLine.front().first->abandoned) {
        offFrameLine.pop_front();
    }
    auto mine = offFrameLine.begin();
    if (workerThreads == 0) {
        // Without workers only the front ticket is served, so all jobs keep one common order.
        if (mine == offFrameLine.end() || mine->first != ticket) {
            return false;
        }
        if (auto& run = mine->second) {
            run(); // no workers: the job runs here, in its turn
            run = nullptr;
        }
    } else {
        // With workers a ticket waits only for earlier ones of its own line. A ticket whose line
        // is null waits for none.
        for (; mine != offFrameLine.end() && mine->first != ticket; ++mine) {
            const OffFrameTicket& earlier = *mine->first;
            if (earlier.line != nullptr && earlier.line == ticket->line && !earlier.abandoned) {
                return false; // an earlier answer of its line is still to come
            }
        }
        if (mine == offFrameLine.end()) {
            return false;
        }
    }
    if (!ticket->done.load(std::memory_order_acquire)) {
        return false;
    }
    if (ticket->uploadBytes > 0 && workerThreads != 0) {
        if (uploadFrame != frames) {
            uploadFrame = frames;
            uploadedThisFrame = 0;
        }
        // The first upload of a frame passes whatever its size, or a picture larger than the
        // budget would wait forever. With a budget of 10, an upload of 12 goes through and a
        // following one of 4 waits, since 12 + 4 exceeds 10.
        if (uploadedThisFrame > 0 && uploadedThisFrame + ticket->uploadBytes > uploadBytesPerFrame) {
            return false; // this frame has had its uploads; the rest of the line waits for the next
        }
        uploadedThisFrame += ticket->uploadBytes;
    }
    ticket->delivered = true;
    offFrameLine.erase(mine);
    return true;
}

OffFrame<DecodedPicture> Host::decodePicture(OffFrameLine line, Bytes png) {
    // Read before the job is made, so the worker needs only the number and not the render device.
    const int maxSide = renderDevice().maxTextureSide();
    return offFrame<DecodedPicture>(line, [png = std::move(png), maxSide] { return decodePictureNow(png, maxSide); });
}

DecodedPicture Host::decodePictureNow(const Bytes& png, int maxSide) {
    DecodedPicture out;
    out.pixels = PngImage::decode(png.data(), png.size());
    if (!out.pixels) {
        out.failure = "Cannot decode PNG image";
    } else if (out.pixels->width > maxSide || out.pixels->height > maxSide) {
        out.failure = "Texture too large for this device: " + std::to_string(out.pixels->width) + "x" +
                      std::to_string(out.pixels->height) + " (at most " + std::to_string(maxSide) + ")";
        out.pixels.reset();
    }
    return out;
}

WaitUntil Host::waitSeconds(double seconds) {
    // Measured on the host's clock, which moves only in runFrame(). Asked for 0.5 at clock 10.0,
    // the wait ends in the first frame whose clock is at least 10.5.
    double until = clock + seconds;
    return WaitUntil([this, until] { return clock >= until; });
}

WaitUntil Host::nextFrame() {
    // The condition is true at once, but it is checked only in resumeRoutines(), so the routine
    // still waits for a later pass.
    return WaitUntil([] { return true; });
}

bool Host::step(Running& r) {
    // A routine may start another from inside its own code, so steps nest and the outer id has to
    // be restored.
    RoutineId outer = current;
    current = r.id;
    // Drops the condition that was just met; a routine that suspends without setting a new one
    // resumes on the next pass.
    r.handle.promise().ready = nullptr;
    r.handle.resume();
    current = outer;
    // Either way the coroutine is suspended by now, which destroy() requires.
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
        // step() clears the handle only in the copy. Without this write-back the entry would keep
        // pointing to a destroyed coroutine.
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
