#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/AdService.h"
#include "platform/AppServices.h"
#include "platform/Audio.h"
#include "platform/DataFolder.h"
#include "platform/Input.h"
#include "platform/Preferences.h"
#include "platform/RenderDevice.h"
#include "platform/Routine.h"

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

// The engine stand-in as the game sees it ("activity"): the frame loop, resumable routines and the
// services. Backends fill in the services and drive runFrame().
class Host {
public:
    static constexpr int FRAMES_PER_SECOND = 30;
    using RoutineId = std::uint64_t;

    virtual ~Host();

    // Runs the routine up to its first co_await now; later steps resume on later frames.
    RoutineId startRoutine(Routine routine);
    // Drops a routine that has not finished (its owner is going away). Unknown ids are ignored.
    void stopRoutine(RoutineId id);
    bool isRoutineRunning(RoutineId id) const;
    std::size_t runningRoutines() const { return routines.size(); }

    // Awaitables for routines.
    Deferred<std::optional<Bytes>> readFile(std::string relativePath);
    Deferred<std::shared_ptr<AudioClip>> loadClip(std::string relativePath);
    WaitUntil waitSeconds(double seconds);
    WaitUntil nextFrame();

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
};

} // namespace com::velk::platform
