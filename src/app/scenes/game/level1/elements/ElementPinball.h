#pragma once

#include <array>
#include <memory>
#include <string>

#include "app/scenes/game/common/HitAreasList.h"
#include "app/scenes/game/common/SElement.h"
#include "core/misc/Types.h"

namespace com::velk::core::physics {
class PhysicsBall;
class PhysicsWall;
class SimplePhysics;
} // namespace com::velk::core::physics
namespace com::velk::quillmoor::managers {
class GameSounds;
}
namespace com::velk::quillmoor::scenes::game {
class Game;
}
namespace com::velk::quillmoor::scenes::game::common {
class ItemDropDown;
class ItemInteractive;
} // namespace com::velk::quillmoor::scenes::game::common
namespace com::velk::quillmoor::scenes::game::level1 {
class Level1;
class Level1Resources;
} // namespace com::velk::quillmoor::scenes::game::level1

namespace com::velk::quillmoor::scenes::game::level1::elements {

// A small pinball machine played in the room itself. With the armchair's ball put in, pulling the
// plunger lever down and letting go shoots the ball up the table, where a swaying star and two
// bumpers count the hits; 25 in one run release the key of lock 10, and a ball back in the launch
// lane ends the run. A fishing rod leans against the machine.
class ElementPinball : public common::SElement {
public:
    static constexpr int HIT_BALL = 0;
    static constexpr int HIT_ROD = 1;
    static constexpr int HIT_STICK = 2;
    static constexpr int HITS_TO_WIN = 25;
    static constexpr float STICK_REST = -45.0f;
    static constexpr float STICK_MAX = 45.0f;
    // Drag length (units down) that turns the lever to 0 degrees.
    static constexpr float STICK_DRAG_BASE = 50.0f;
    // Where the lever turns, and how far along it a finger takes hold of it.
    static constexpr float STICK_PIVOT_X = 75.0f;
    static constexpr float STICK_PIVOT_Y = 462.0f;
    static constexpr float STICK_GRIP = 34.0f;
    // Below this the ball is in the launch lane.
    static constexpr float LANE_Y = 500.0f;
    static constexpr float LANE_RETURN_Y = 510.0f;
    // Where the ball waits in the launch lane.
    static constexpr float BALL_START_X = 0.0f;
    static constexpr float BALL_START_Y = 513.0f;

    // The star and the two bumpers: rest centre and the distance within which a touch counts.
    struct Bumper {
        float x;
        float y;
        float reach;
    };
    static constexpr std::array<Bumper, 3> BUMPERS = {{{-3.0f, 293.0f, 57.0f}, {30.0f, 368.0f, 47.0f},
                                                       {-38.0f, 368.0f, 47.0f}}};

    ElementPinball(Level1* level, int kind, int x, int y);
    ~ElementPinball() override;

    bool hitTest(int hitX, int hitY) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas, int layerId) override;
    core::misc::Vector2 getPosition(const std::string& id) override;

    core::physics::PhysicsBall& getBall() { return *ball; }
    const core::physics::SimplePhysics& getPhysics() const { return *physics; }
    const common::ItemDropDown& getItemKey() const { return *itemKey; }
    bool isRodTaken() const { return rodTaken; }
    bool isBallPlaced() const { return ballPlaced; }
    bool isKeySearched() const { return keySearched; }
    bool isKeyTaken() const { return keyTaken; }
    bool isStickDragged() const { return stickDragged; }
    float getStickRotation() const { return stickRotation; }
    float getPower() const { return power; }
    float getScore() const { return score; }
    int getScoreTarget() const { return scoreTarget; }
    int getWinTime() const { return winTime; }
    float getStarXOffset() const { return starXOffset; }

private:
    void playSound(const std::string managers::GameSounds::*sound);
    bool stickHit(core::misc::Vector2 point, int drawX) const;
    void updateStick();
    void countBumperHits();
    bool isBallOffTable() const;
    void returnBallToLane();

    Game* game;
    Level1* level;
    Level1Resources* resources;
    common::HitAreasList hitAreasList;
    std::unique_ptr<core::physics::SimplePhysics> physics;
    std::unique_ptr<core::physics::PhysicsBall> ball;
    bool rodTaken = false;
    bool ballPlaced = false;
    bool keySearched = false;
    bool keyTaken = false;
    float score = 0.0f;
    int scoreTarget = 0;
    int winTime = 0;
    float springY = 0.0f;
    std::unique_ptr<common::ItemDropDown> itemKey;
    std::array<std::unique_ptr<common::ItemInteractive>, 3> itemHit;
    float lampsTime = 0.0f;
    bool stickDragged = false;
    float stickRotation = STICK_REST;
    int jumpTime = 0;
    float power = 0.0f;
    std::unique_ptr<core::physics::PhysicsWall> starWall;
    std::array<std::unique_ptr<core::physics::PhysicsWall>, 2> bumperWalls;
    float starTime = 0.0f;
    float starXOffset = 0.0f;
};

} // namespace com::velk::quillmoor::scenes::game::level1::elements
