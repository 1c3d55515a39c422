#pragma once

#include <array>
#include <memory>
#include <string>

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

// A small balloon with a face on a rope. The pump inflates it; at the third pump it bursts, its eyes
// and mouth fly apart and a red clown's nose falls to the ground.
class ElementBalloon : public ::com::velk::quillmoor::scenes::game::common::SElement {
public:
    static constexpr int HIT_BALLOON = 0;
    static constexpr int MAX_SIZE = 3;
    static constexpr int PUMP_TIME = 60;
    // pumpTime at which the balloon swells.
    static constexpr int GROW_TIME = 10;
    static constexpr int MOUTH_TIME = 15;
    static constexpr float OUT_Y = 700.0f;
    // The face's size on the empty balloon, as a share of its size on the full one.
    static constexpr float FACE_MIN_SCALE = 0.5f;
    // The string ends on box 1's lid, below which the box shows.
    static constexpr float ROPE_END_Y = 440.0f;
    enum Part { LEFT_EYE = 0, RIGHT_EYE = 1, MOUTH = 2, NOSE = 3, PARTS = 4 };

    ElementBalloon(Level2* level, int kind, int x, int y);
    ~ElementBalloon() override;

    bool hitTest(int hitX, int hitY) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas, int layerId) override;
    core::misc::Vector2 getPosition(const std::string& id) override;
    // The nose is on the balloon's face until the balloon pops and lets it fall.
    bool isPositionShown(const std::string& id) override;
    // Places the face's parts: they follow the inflation, or fly apart once it has burst.
    void resetPositions();

    int getBalloonSize() const { return balloonSize; }
    bool isPopped() const { return balloonPopped; }
    bool isNoseTaken() const { return noseTaken; }
    int getPumpTime() const { return pumpTime; }
    float getTargetScale() const { return targetScale; }
    float getBallScale() const { return ballScale; }
    const core::misc::PhysicsObject& getPart(int part) const { return items[static_cast<std::size_t>(part)]; }
    const ::com::velk::quillmoor::scenes::game::common::ItemDropDown& getNose() const { return *itemNose; }

private:
    Game* game;
    Level2Resources* resources;
    ::com::velk::quillmoor::scenes::game::common::HitAreasList hitAreasList;
    int balloonSize = 0;
    bool balloonPopped = false;
    bool noseTaken = false;
    float animationTime = 0.0f;
    float currentScale = 0.0f;
    float targetScale = 0.0f;
    float ballScale = 0.5f;
    int pumpTime = 0;
    int mouthTime = 0;
    std::unique_ptr<::com::velk::quillmoor::scenes::game::common::ItemDropDown> itemNose;
    std::unique_ptr<::com::velk::quillmoor::scenes::game::common::ItemInteractive> itemBalloon;
    core::misc::AnimatedElement popAnimation{4};
    std::array<core::misc::PhysicsObject, PARTS> items{};
};

} // namespace com::velk::quillmoor::scenes::game::level2::elements
