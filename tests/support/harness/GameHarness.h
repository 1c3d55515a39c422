#pragma once

#include <functional>
#include <string>

#include "app/AppComponents.h"
#include "platform/headless/HeadlessHost.h"

namespace com::velk::quillmoor::scenes {
class ScenesManager;
}

namespace com::velk::testing {

// The whole game on the headless platform: whole frames through the entry component, input in
// canvas units, and the recorded draws and sounds.
class GameHarness {
public:
    explicit GameHarness(int screenWidth = 1600, int screenHeight = 1280, std::string dataDir = QM_DATA_DIR);
    ~GameHarness();

    // Launches the game (the loading scene exists right after).
    void start();
    void frames(int count = 1);
    // Steps until the condition holds (checked after each frame); false when maxFrames ran out.
    bool runUntil(const std::function<bool()>& condition, int maxFrames = 600);
    bool runUntilScene(int sceneCode, int maxFrames = 600);
    // Stops the game as the platform would when the app ends.
    void stop();

    // Input in canvas units; each call is one frame.
    void press(float x, float y);
    void moveTo(float x, float y);
    void release(float x, float y);
    void tap(float x, float y);
    void drag(float fromX, float fromY, float toX, float toY, int steps = 8);
    void back();

    // Canvas units to screen pixels (y from the top), as the entry component maps them back.
    void toPixels(float x, float y, float& px, float& py) const;

    quillmoor::GameManager& game() { return components.gameManager; }
    quillmoor::scenes::ScenesManager& scenes();
    int sceneCode();

    platform::headless::HeadlessHost host;
    quillmoor::AppComponents components;

private:
    bool started = false;
};

} // namespace com::velk::testing
