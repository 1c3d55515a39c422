#pragma once

#include <string>

#include "core/misc/Types.h"

namespace com::velk::core::graphics {
class GameCanvas;
}

namespace com::velk::quillmoor::scenes::game::common {

// What the game scene drives a level through. A level's constructor stores the game, sets its start
// offset and starts loading; once loaded it builds its parts, sets the panorama length and the help,
// and calls Game::onLevelInitialized as its very last step.
class ILevel {
public:
    // Layers handed to the elements' redraw, drawn back to front.
    static constexpr int LAYER_BACK = -1;
    static constexpr int LAYER_MAIN = 0;
    static constexpr int LAYER_FRONT = 1;

    virtual ~ILevel() = default;

    // The two music layers: "main" with the level's track at full volume, "minigame" silent.
    virtual void playMusic() = 0;
    // A tap released within touch distance that the inventory did not take; true when an element took it.
    virtual bool touchElements(int x, int y) = 0;
    // One frame; only while no mini-game is open.
    virtual void update() = 0;
    virtual core::misc::Vector2 getElementPosition(int elementId, const std::string& positionId) = 0;
    // Whether the thing at an element's named point is in sight now (a key not yet let out is not).
    virtual bool isElementPositionShown(int, const std::string&) { return true; }
    virtual void redraw(core::graphics::GameCanvas& canvas) = 0;
    // Releases the level's resources.
    virtual void destroy() = 0;
};

} // namespace com::velk::quillmoor::scenes::game::common
