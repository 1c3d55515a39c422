#pragma once

#include <string>

#include "app/scenes/game/common/HitAreasList.h"
#include "app/scenes/game/common/SElement.h"
#include "core/misc/AnimatedElement.h"
#include "core/misc/Types.h"

namespace com::velk::quillmoor::scenes::game {
class Game;
}
namespace com::velk::quillmoor::scenes::game::level7 {
class Level7;
class Level7Resources;
namespace minigames {
class ModelRip;
}
} // namespace com::velk::quillmoor::scenes::game::level7

namespace com::velk::quillmoor::scenes::game::level7::elements {

// A skeleton's hand that now and then rises from one of the graves, waves and sinks back. Grabbed
// while it is up and pulled far enough upwards it comes loose and goes into the inventory.
class ElementHand : public game::common::SElement {
public:
    static constexpr int HIT_HAND = 0;
    static constexpr int CYCLE_TIME = 100;
    static constexpr int MIN_WAIT = 100;
    static constexpr int WAIT_SPREAD = 60;
    // A press lower than this is in the ground, never on the hand.
    static constexpr float GRAB_LOWEST_Y = 550.0f;
    // Pulled higher than this, the hand comes loose.
    static constexpr int LOOSE_Y = -450;
    static constexpr int SINK_SPEED = 15;
    static constexpr int RISE_STEP = 3;

    ElementHand(Level7* level, int kind, int x, int y);

    bool hitTest(int hitX, int hitY) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas, int layerId) override;
    core::misc::Vector2 getPosition(const std::string& id) override;

    int getHandY() const { return handY; }
    int getHandTime() const { return handTime; }
    int getHandNoTime() const { return handNoTime; }
    bool isDragged() const { return dragged; }

private:
    void waitForNextRise();

    Game* game;
    const Level7Resources* resources;
    game::common::HitAreasList hitAreasList;
    minigames::ModelRip* model;
    core::misc::AnimatedElement handAnimation{3};
    int handNoTime;
    int handTime = 0;
    int handY = 0;
    int handStartDragY = 0;
    bool dragged = false;
    core::misc::Vector2 startPosition{0.0f, 0.0f};
};

} // namespace com::velk::quillmoor::scenes::game::level7::elements
