#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/AdService.h"
#include "platform/AppServices.h"
#include "platform/Audio.h"
#include "platform/DataFolder.h"
#include "platform/Input.h"
#include "platform/PngImage.h"
#include "platform/Preferences.h"
#include "platform/RenderDevice.h"
#include "platform/Routine.h"
#include "platform/WorkerPool.h"

namespace com::velk::platform {

// The game's side of the frame loop (the entry component and the camera's post-render).
class HostListener {
public:
    virtual ~HostListener() = default;
    virtual void onLaunch() = 0;
    virtual void onFrame() = 0;
    virtual void onPostRender() = 0;
    virtual void onTeardown() = 0;
    // The app is going to the background or being ended by the system: store what must not be lost.
    virtual void onPause() {}
};

class Host;

// A picture decoded off the frame thread, ready to become a texture there; failure names the reason
// (the frame thread logs it) when pixels is empty.
struct DecodedPicture {
    std::optional<PngImage> pixels;
    std::string failure;
};

// Results that must reach their routines in the order asked share a line: an asker whose answers are
// ordered (all armature loads, one provider's texts) names one; null orders a job with nothing else.
using OffFrameLine = const void*;

// One job handed to the workers: its result is handed back on the frame thread in the order the jobs
// of its line were asked for, one routine at a time.
struct OffFrameTicket {
    std::atomic<bool> done{false};
    bool delivered = false;
    bool abandoned = false; // its routine was dropped while it waited
    // Bytes its asker uploads to the device once it has the result (a decoded picture).
    std::size_t uploadBytes = 0;
    // False for a result nothing else waits on in order (a sound): without workers it is made at once.
    bool inLine = true;
    // With workers, the ticket waits only for earlier tickets of the same line (without workers every
    // job runs in the order asked, one after the other).
    OffFrameLine line = nullptr;
};

template <typename T>
class OffFrame {
public:
    OffFrame(Host& host, OffFrameLine line, std::function<T()> work, bool inLine = true)
        : host(host), job(std::make_shared<Job>()) {
        job->work = std::move(work);
        job->inLine = inLine;
        job->line = line;
    }
    OffFrame(OffFrame&&) = default;
    ~OffFrame() {
        // A routine dropped while waiting gives up its place; the result is freed when the job ends.
        if (job && !job->delivered) {
            job->abandoned = true;
        }
    }
    // Without workers and with nothing before it in line, the job runs at once, in the routine's own
    // step, as a plain call would.
    bool await_ready();
    void await_suspend(Routine::Handle h);
    T await_resume() { return std::move(job->value); }

private:
    struct Job : OffFrameTicket {
        std::function<T()> work;
        T value{};
        void run() {
            try {
                value = work();
            } catch (...) {
                value = T{}; // out of memory: the asker sees a failed result
            }
            if constexpr (std::is_same_v<T, DecodedPicture>) {
                uploadBytes = value.pixels ? value.pixels->rgba.size() : 0;
            }
            work = nullptr; // the inputs go as soon as they are used
            done.store(true, std::memory_order_release);
        }
    };
    Host& host;
    std::shared_ptr<Job> job;
};

// The engine stand-in as the game sees it ("activity"): the frame loop, resumable routines and the
// services. Backends fill in the services and drive runFrame().
class Host {
public:
    static constexpr int FRAMES_PER_SECOND = 30;
    // With workers, decoded pictures are handed over for upload up to this many bytes a frame (one
    // larger picture alone), so that a level's atlases arriving together do not all upload in one frame.
    static constexpr std::size_t UPLOAD_BYTES_PER_FRAME = std::size_t{8} << 20;
    using RoutineId = std::uint64_t;

    Host();
    virtual ~Host();

    // Runs the routine up to its first co_await now; later steps resume on later frames.
    RoutineId startRoutine(Routine routine);
    // Drops a routine that has not finished (its owner is going away). Unknown ids are ignored.
    void stopRoutine(RoutineId id);
    bool isRoutineRunning(RoutineId id) const;
    std::size_t runningRoutines() const { return routines.size(); }
    // Off-frame results the workers have finished that no frame has handed over yet.
    std::size_t offFrameResultsReady() const {
        std::size_t ready = 0;
        for (const auto& entry : offFrameLine) {
            ready += entry.first->done.load(std::memory_order_acquire) && !entry.first->abandoned ? 1 : 0;
        }
        return ready;
    }

    // Awaitables for routines.
    Deferred<std::optional<Bytes>> readFile(std::string relativePath);
    WaitUntil waitSeconds(double seconds);
    WaitUntil nextFrame();
    // Runs work on a worker thread and resumes the routine with its result on a later frame; results of
    // one line reach their routines in the order asked, while other lines go on. work must own
    // everything it uses.
    template <typename T>
    OffFrame<T> offFrame(OffFrameLine line, std::function<T()> work) {
        return OffFrame<T>(*this, line, std::move(work));
    }
    // Decodes PNG bytes off the frame thread into pixels the render device can take.
    OffFrame<DecodedPicture> decodePicture(OffFrameLine line, Bytes png);
    // The same decode, here and now.
    static DecodedPicture decodePictureNow(const Bytes& png, int maxSide);
    // Decodes a sound read with readFile off the frame thread; null when there were no bytes (the data
    // folder has said why) or they do not decode (the audio says why).
    OffFrame<std::shared_ptr<AudioClip>> decodeClip(std::string name, std::optional<Bytes> ogg);

    // Worker threads for off-frame jobs; 0 runs every job on the frame thread when its turn comes
    // (the serial way, for comparison). Takes effect before the first job only.
    void setWorkerThreads(unsigned count) { workerThreads = count; }
    unsigned getWorkerThreads() const { return workerThreads; }
    void setUploadBytesPerFrame(std::size_t bytes) { uploadBytesPerFrame = bytes; }

    // Seconds the last frame took (the skeletal animations advance by it).
    float deltaTime() const { return frameDelta; }
    // Real time since launch, seconds.
    double realTime() const { return clock; }
    std::uint64_t frameNumber() const { return frames; }

    virtual RenderDevice& renderDevice() = 0;
    virtual Audio& audio() = 0;
    virtual Preferences& preferences() = 0;
    virtual DataFolder& dataFolder() = 0;
    virtual AppServices& services() = 0;
    virtual AdService& adService() = 0;
    virtual RemoteConfig& remoteConfig() = 0;
    const InputState& input() const { return inputState; }

protected:
    template <typename T>
    friend class OffFrame;
    // Queues the job: on a worker, or (no workers) run when it is first in line.
    void submitOffFrame(std::shared_ptr<OffFrameTicket> ticket, std::function<void()> run);
    // True once the ticket's result may be handed over: done, and every earlier ticket of its line (without
    // workers: every earlier ticket) handed over or dropped.
    bool takeOffFrame(const std::shared_ptr<OffFrameTicket>& ticket);
    template <typename J>
    bool runAtOnce(const std::shared_ptr<J>& job) {
        if (workerThreads != 0 || (job->inLine && !offFrameLineIsEmpty())) {
            return false;
        }
        job->run();
        job->delivered = true;
        return true;
    }
    bool offFrameLineIsEmpty();
    // Joins the workers (jobs not started are dropped). Backends call it first in their destructor,
    // since jobs may use their audio.
    void stopWorkers() { workers.reset(); }

    // One frame: routines, per-frame callback, drawing (post-render). Backends call it with the
    // real seconds since the previous frame, after filling inputState.
    void runFrame(HostListener& listener, double elapsedSeconds);
    void launch(HostListener& listener);
    void teardown(HostListener& listener);
    // Called by runFrame around the post-render callback; backends begin and end device frames there.
    virtual void beginRender() {}
    virtual void endRender() {}

    InputState inputState;

private:
    void resumeRoutines();

    struct Running {
        RoutineId id;
        Routine::Handle handle;
    };
    // Resumes one routine; false when it is finished or was stopped while it ran.
    bool step(Running& r);
    std::vector<Running> routines;
    RoutineId nextId = 1;
    RoutineId current = 0; // the routine whose code is on the stack
    RoutineId pendingStop = 0;
    float frameDelta = 1.0f / FRAMES_PER_SECOND;
    double clock = 0.0;
    std::uint64_t frames = 0;
    unsigned workerThreads = WorkerPool::defaultThreads();
    std::size_t uploadBytesPerFrame = UPLOAD_BYTES_PER_FRAME;
    std::uint64_t uploadFrame = 0;
    std::size_t uploadedThisFrame = 0;
    std::deque<std::pair<std::shared_ptr<OffFrameTicket>, std::function<void()>>> offFrameLine;
    // Declared last: destroyed (its threads joined) first, while everything its jobs might reach lives.
    std::unique_ptr<WorkerPool> workers;
};

template <typename T>
bool OffFrame<T>::await_ready() {
    return host.runAtOnce(job);
}

template <typename T>
void OffFrame<T>::await_suspend(Routine::Handle h) {
    std::shared_ptr<Job> j = job;
    host.submitOffFrame(j, [j] { j->run(); });
    h.promise().ready = [this, j] { return host.takeOffFrame(j); };
}

} // namespace com::velk::platform
