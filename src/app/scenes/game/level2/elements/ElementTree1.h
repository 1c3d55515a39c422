#pragma once

#include <string>

#include "app/scenes/game/common/HitAreasList.h"
#include "app/scenes/game/common/SElement.h"
#include "core/misc/PhysicsObject.h"
#include "core/misc/Types.h"

namespace com::velk::quillmoor::scenes::game {
class Game;
}
namespace com::velk::quillmoor::scenes::game::level2 {
namespace gc = ::com::velk::quillmoor::scenes::game::common;
class Level2;
class Level2Resources;
} // namespace com::velk::quillmoor::scenes::game::level2

namespace com::velk::quillmoor::scenes::game::level2::elements {
namespace gc = ::com::velk::quillmoor::scenes::game::common;

// The first tree: a sheet of paper bolted to its trunk hides the code of the cage's keypad. The
// screwdriver unscrews the bolt; bolt and paper fall away and the code shows.
class ElementTree1 : public gc::SElement {
public:
    static constexpr int HIT_BOLT = 0;
    static constexpr int HIT_PAPER = 1;
    static constexpr int BOLT_REMOVE_TIME = 30;
    static constexpr int PAPER_SHAKE_TIME = 30;
    // Below this the falling paper and bolt are out of view for good.
    static constexpr float OUT_Y = 500.0f;
    static constexpr float CODE_SCALE = 0.32f;

    ElementTree1(Level2* level, int kind, int x, int y);

    bool hitTest(int hitX, int hitY) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas, int layerId) override;
    core::misc::Vector2 getPosition(const std::string& id) override;

    // Where digit k (0-3) of the code is drawn, from the element's drawn position: one per line, in a
    // zigzag column.
    static core::misc::Vector2 codeDigitAt(int k);

    bool isBoltRemoved() const { return boltRemoved; }
    int getBoltRemoveTime() const { return boltRemoveTime; }
    int getPaperShakeTime() const { return paperShakeTime; }
    const core::misc::PhysicsObject& getPaper() const { return paperObj; }
    const core::misc::PhysicsObject& getBolt() const { return boltObj; }

private:
    static void fall(core::misc::PhysicsObject& thing, float turn);

    Game* game;
    Level2Resources* resources;
    gc::HitAreasList hitAreasList;
    core::misc::PhysicsObject paperObj;
    core::misc::PhysicsObject boltObj;
    int paperShakeTime = 0;
    bool boltRemoved = false;
    int boltAngle = 0;
    int boltRemoveTime = 0;
};

} // namespace com::velk::quillmoor::scenes::game::level2::elements
