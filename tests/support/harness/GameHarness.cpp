/*
 * Drives the headless host frame by frame and turns input given in canvas units into pointer
 * events in screen pixels. press, moveTo and release each map their point through toPixels, hand
 * the event to the host and step one frame so that the game can react; tap and drag are built from
 * these. start comes first, since it launches the components that the stepping and the scene
 * queries work on.
 */
#include "GameHarness.h"

#include <algorithm>
#include <cmath>

#include "app/scenes/ScenesManager.h"

namespace com::velk::testing {

GameHarness::GameHarness(int screenWidth, int screenHeight, std::string dataDir)
    : host(std::move(dataDir)), components(host) {
    host.app.width = screenWidth;
    host.app.height = screenHeight;
}

GameHarness::~GameHarness() {
    stop();
}

void GameHarness::start() {
    host.start(components);
    started = true;
}

void GameHarness::frames(int count) {
    host.step(count);
}

// Steps before it checks, so a condition that already holds still costs one frame.
bool GameHarness::runUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        host.step(1);
        if (condition()) {
            return true;
        }
    }
    return false;
}

bool GameHarness::runUntilScene(int code, int maxFrames) {
    return runUntil([&] { return sceneCode() == code && scenes().getScene() != nullptr &&
                                 scenes().getScene()->isInitialized(); },
                    maxFrames);
}

// The flag lets a test stop the game itself and the destructor call this again without stopping
// the host twice.
void GameHarness::stop() {
    if (started) {
        host.stop();
        started = false;
    }
}

// At 1600 x 1280 the canvas is 800 wide, the ratio 0.5 and both offsets 0, so canvas (400, 320)
// becomes pixel (800, 640). At 600 x 1280 the canvas stays 800 wide, the ratio is 1.333 and
// offsetY is 533.
void GameHarness::toPixels(float x, float y, float& px, float& py) const {
    // A minimised window (0 pixels) maps as one pixel would: the game ignores the input then anyway,
    // and a division by 0 would hand it positions that are no number.
    const int width = std::max(1, host.app.width);
    const int height = std::max(1, host.app.height);
    const float sw = static_cast<float>(width);
    const float sh = static_cast<float>(height);
    const int canvasWidth = std::max(800, width * 640 / height);
    const float ratio = std::max(static_cast<float>(canvasWidth) / sw, 640.0f / sh);
    const float offsetX = std::trunc((ratio * sw - static_cast<float>(canvasWidth)) * 0.5f);
    const float offsetY = std::trunc((ratio * sh - 640.0f) * 0.5f);
    px = (x + offsetX) / ratio;
    py = (y + offsetY) / ratio;
}

void GameHarness::press(float x, float y) {
    float px, py;
    toPixels(x, y, px, py);
    host.mouseDown(px, py);
    host.step(1);
}

void GameHarness::moveTo(float x, float y) {
    float px, py;
    toPixels(x, y, px, py);
    host.mouseMove(px, py);
    host.step(1);
}

void GameHarness::release(float x, float y) {
    float px, py;
    toPixels(x, y, px, py);
    host.mouseUp(px, py);
    host.step(1);
}

void GameHarness::tap(float x, float y) {
    press(x, y);
    release(x, y);
}

void GameHarness::drag(float fromX, float fromY, float toX, float toY, int steps) {
    press(fromX, fromY);
    for (int i = 1; i <= steps; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(steps);
        moveTo(fromX + (toX - fromX) * t, fromY + (toY - fromY) * t);
    }
    release(toX, toY);
}

void GameHarness::back() {
    host.back();
    host.step(1);
}

quillmoor::scenes::ScenesManager& GameHarness::scenes() {
    return *components.gameManager.scenesManager;
}

// Gives -1 while no scenes manager exists.
int GameHarness::sceneCode() {
    return components.gameManager.scenesManager ? scenes().getSceneCode() : -1;
}

} // namespace com::velk::testing
