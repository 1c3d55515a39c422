#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/scenes/game/common/HitAreasList.h"
#include "app/scenes/game/common/SElement.h"
#include "core/misc/AnimatedElement.h"
#include "core/misc/PhysicsObject.h"
#include "core/misc/Types.h"

namespace com::velk::quillmoor::scenes::game {
class Game;
}
namespace com::velk::quillmoor::scenes::game::common {
class ItemDropDown;
class ItemInteractive;
} // namespace com::velk::quillmoor::scenes::game::common
namespace com::velk::quillmoor::scenes::game::level2 {
class Level2;
class Level2Resources;
} // namespace com::velk::quillmoor::scenes::game::level2

namespace com::velk::quillmoor::scenes::game::level2::elements {

// The fairground board with eleven balloons, blinking lamps and a stone on top. The darts thrown at a
// balloon pop it and fall to the ground to be thrown again; the prize balloon, drawn once at random,
// drops a key, and then the darts are lost.
class ElementBalloons : public ::com::velk::quillmoor::scenes::game::common::SElement {
public:
    static constexpr int HIT_STONE = 0;
    // Balloon i has the hit id HIT_BALL + i.
    static constexpr int HIT_BALL = 1;
    static constexpr int BALLS = 11;
    static constexpr float DARTS_GROUND_Y = 600.0f;
    static constexpr float DARTS_GONE_Y = 700.0f;
    static const std::array<core::misc::Vector2, BALLS> POSITIONS;

    ElementBalloons(Level2* level, int kind, int x, int y);
    ~ElementBalloons() override;

    bool hitTest(int hitX, int hitY) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas, int layerId) override;
    core::misc::Vector2 getPosition(const std::string& id) override;

    int getPrizeBall() const { return prizeBall; }
    bool isPopped(int ball) const { return ballStates[static_cast<std::size_t>(ball)] == 1; }
    bool isKeySearched() const { return keySearched; }
    bool isKeyTaken() const { return keyTaken; }
    bool isDartsActive() const { return dartsActive; }
    bool isStoneTaken() const { return stoneTaken; }
    float getDartsTime() const { return dartsTime; }
    const core::misc::PhysicsObject& getDarts() const { return darts; }
    const ::com::velk::quillmoor::scenes::game::common::ItemDropDown& getKey() const { return *itemKey; }

private:
    void throwDarts(int ball);
    void dartsArrived();

    Game* game;
    Level2Resources* resources;
    ::com::velk::quillmoor::scenes::game::common::HitAreasList hitAreasList;
    bool keySearched = false;
    bool keyTaken = false;
    bool dartsActive = false;
    bool stoneTaken = false;
    int lampTime = 0;
    float dartsTime = 0.0f;
    std::unique_ptr<::com::velk::quillmoor::scenes::game::common::ItemDropDown> itemKey;
    std::vector<core::misc::AnimatedElement> popAnimations;
    std::array<std::unique_ptr<::com::velk::quillmoor::scenes::game::common::ItemInteractive>, BALLS> itemBalls;
    int prizeBall = 0;
    int targetBall = 0;
    std::array<int, BALLS> ballStates{};
    core::misc::PhysicsObject darts;
};

} // namespace com::velk::quillmoor::scenes::game::level2::elements
