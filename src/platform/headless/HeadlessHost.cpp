#include "platform/headless/HeadlessHost.h"

namespace com::velk::platform::headless {

HeadlessHost::HeadlessHost(std::string dataDir) : data(std::move(dataDir)) {
    // Frames here do not wait for the clock, so results from threads would land on whichever frame
    // the scheduler allows: off-frame jobs run in their turn on the frame thread unless given workers.
    setWorkerThreads(0);
}

HeadlessHost::~HeadlessHost() {
    // Before the audio goes: a sound may still be decoding.
    stopWorkers();
}

void HeadlessHost::start(HostListener& l) {
    listener = &l;
    launch(l);
}

void HeadlessHost::step(int count) {
    for (int i = 0; i < count && running(); ++i) {
        runFrame(*listener, 1.0 / FRAMES_PER_SECOND);
        // One-shot flags last one frame, as the platform's "went down this frame".
        inputState.mouseDown = false;
        inputState.mouseUp = false;
        inputState.backPressed = false;
    }
}

void HeadlessHost::stop() {
    if (listener != nullptr) {
        teardown(*listener);
        listener = nullptr;
    }
}

void HeadlessHost::mouseMove(float x, float y) {
    inputState.mouse = {x, static_cast<float>(app.height) - y};
}

void HeadlessHost::mouseDown(float x, float y) {
    mouseMove(x, y);
    inputState.mouseDown = true;
}

void HeadlessHost::mouseUp(float x, float y) {
    mouseMove(x, y);
    inputState.mouseUp = true;
}

void HeadlessHost::back() {
    inputState.backPressed = true;
}

void HeadlessHost::beginRender() {
    device.beginFrame(app.width, app.height);
}

void HeadlessHost::endRender() {
    device.endFrame();
}

} // namespace com::velk::platform::headless
