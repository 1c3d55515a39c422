#pragma once

#include "app/scenes/game/common/HitAreasList.h"
#include "app/scenes/game/common/ItemDropDown.h"
#include "app/scenes/game/common/ItemInteractive.h"
#include "app/scenes/game/common/SElement.h"

namespace com::velk::quillmoor::scenes::game {
class Game;
}
namespace com::velk::quillmoor::scenes::game::level6 {
class Level6;
class Level6Resources;
} // namespace com::velk::quillmoor::scenes::game::level6

namespace com::velk::quillmoor::scenes::game::level6::elements {

// The small beacon: a crank at its foot lifts the lamp on top a little with every turn, and after
// the third turn the lamp drops onto the sand to be taken; the shovel leaning on it is taken at once.
class ElementBeacon : public game::common::SElement {
public:
    static constexpr int HIT_SHOVEL = 0;
    static constexpr int HIT_STICK = 1;
    static constexpr int HIT_LAMP = 2;
    static constexpr int TURNS_TO_DROP = 3;
    // Frames of one turn: the handle swings over and back.
    static constexpr int TURN_TIME = 20;
    static constexpr float STICK_START_ANGLE = -45.0f;
    static constexpr float STICK_END_ANGLE = 45.0f;
    static constexpr float STICK_STEP = 9.0f;
    // How far a turn's frame lifts the lamp.
    static constexpr float LAMP_STEP = 0.15f;

    ElementBeacon(Level6* level, int kind, int x, int y);

    bool hitTest(int hitX, int hitY) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas, int layerId) override;
    core::misc::Vector2 getPosition(const std::string& id) override;

    int getTurns() const { return lampRotateCount; }
    bool isLampSearched() const { return lampSearched; }
    bool isLampTaken() const { return lampTaken; }
    bool isShovelTaken() const { return shovelTaken; }
    bool isTurning() const { return lampTime > 0; }
    float getLampOffset() const { return lampOffset; }
    float getStickAngle() const { return stickAngle; }
    const game::common::ItemDropDown& getLamp() const { return itemLamp; }
    const game::common::ItemInteractive& getLampOnTop() const { return itemLampStatic; }

private:
    void takeItem(int itemId, int stateId);

    Game* game;
    Level6Resources* resources;
    game::common::HitAreasList hitAreasList;
    game::common::ItemDropDown itemLamp;
    game::common::ItemInteractive itemLampStatic;
    int lampRotateCount;
    bool lampSearched;
    bool lampTaken;
    bool shovelTaken;
    float lampOffset;
    int lampTime = 0;
    float stickAngle = STICK_START_ANGLE;
    int stickDir = 1;
};

} // namespace com::velk::quillmoor::scenes::game::level6::elements
