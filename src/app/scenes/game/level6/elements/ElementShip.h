#pragma once

#include <array>
#include <memory>
#include <string>

#include "app/scenes/game/common/HitAreasList.h"
#include "app/scenes/game/common/ItemDoor.h"
#include "app/scenes/game/common/ItemSpring.h"
#include "app/scenes/game/common/SElement.h"
#include "core/misc/AnimatedElement.h"
#include "core/misc/PhysicsObject.h"
#include "core/misc/Types.h"

namespace com::velk::quillmoor::scenes::game {
class Game;
}
namespace com::velk::quillmoor::scenes::game::level6 {
class Level6;
class Level6Resources;
namespace minigames {
class ModelShip;
}
} // namespace com::velk::quillmoor::scenes::game::level6

namespace com::velk::quillmoor::scenes::game::level6::elements {

// The wrecked ship afloat: the more barrels rest on its deck the deeper it sits, so with all four
// aboard the key on its top flag comes within reach, and with none it rides so high that its anchor
// can be hauled along the whole chain. It also carries a bomb, a rod tied to the hull that the sword
// cuts loose, three caps over the disc lock's digits and a window blinking the keypad's code.
class ElementShip : public game::common::SElement {
public:
    static constexpr int HIT_BARREL1 = 0;
    static constexpr int HIT_BARREL2 = 1;
    static constexpr int HIT_BARREL3 = 2;
    static constexpr int HIT_BARREL4 = 3;
    static constexpr int HIT_BOMB = 4;
    static constexpr int HIT_CAP1 = 5;
    static constexpr int HIT_CAP2 = 6;
    static constexpr int HIT_CAP3 = 7;
    static constexpr int HIT_KEY = 8;
    static constexpr int HIT_ROD = 9;
    static constexpr int HIT_ANCHOR = 10;
    static constexpr int HIT_WINDOW = 11;
    static constexpr int HIT_LINES_CODE = 12;
    static constexpr int CAPS_COUNT = 3;
    static constexpr int CUT_TIME = 30;
    static constexpr int CAP_TIME = 40;
    // A cap folds back once this many frames of its opening are left.
    static constexpr int CAP_CLOSE_TIME = 20;
    static constexpr int ROD_SHAKE_TIME = 10;
    static constexpr int WINDOW_STEP = 45;
    // An anchor this low on the screen is in the sea.
    static constexpr float ANCHOR_WATER_Y = 570.0f;
    // The anchor follows no finger that jumps further in one frame.
    static constexpr float ANCHOR_MAX_STEP = 60.0f;
    // Within this of a path point the anchor counts as having reached it.
    static constexpr float ANCHOR_SNAP = 3.0f;
    static constexpr int BARREL_RADIUS = 46;

    ElementShip(Level6* level, int kind, int x, int y);
    ~ElementShip() override;

    bool hitTest(int hitX, int hitY) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas, int layerId) override;
    core::misc::Vector2 getPosition(const std::string& id) override;

    float getYOffset() const { return yOffset; }
    int getShipYOffset() const { return shipYOffset; }
    int getBarrelDragged() const { return barrelDragged; }
    bool isAnchorDragged() const { return anchorDragged; }
    int getCutTime() const { return cutTime; }
    int getCapTime(int cap) const { return capTime[static_cast<std::size_t>(cap)]; }
    float getCapOpenK(int cap) const { return itemCap[static_cast<std::size_t>(cap)]->openK; }
    int getRodShakeTime() const { return rodShakeTime; }
    // The key lit in the window.
    int getWindowKey() const;

private:
    void updateRod();
    void updateBarrelDrag();
    void updateBarrels();
    void updateAnchor();
    void placeHitAreas();
    void endAnchorDrag();
    // The barrels whose circles hold the point, at the drawn position, highest id first; -1 for none.
    int barrelAt(core::misc::Vector2 point, int drawX) const;
    bool anchorAt(core::misc::Vector2 point, int drawX) const;
    void drawBarrel(core::graphics::GameCanvas& canvas, int id, float x, float y) const;

    Game* game;
    Level6* level;
    Level6Resources* resources;
    minigames::ModelShip* model;
    game::common::HitAreasList hitAreasList;
    // Only its angle and active flag: the sword sawing at the rod.
    core::misc::PhysicsObject sword{};
    std::unique_ptr<game::common::ItemSpring> rodRope;
    core::misc::AnimatedElement flagAnimation{3};
    std::array<std::unique_ptr<game::common::ItemDoor>, CAPS_COUNT> itemCap;
    float animationTime = 2.0f;
    int rodShakeTime = 0;
    float rodShakeSize = 0.0f;
    float rodShakeAngle = 0.0f;
    float rodRotation = 0.0f;
    int cutTime = 0;
    std::array<int, CAPS_COUNT> capTime{};
    int windowAnimation = 0;
    int windowIdx = 0;
    core::misc::Vector2 anchorStartDragPosition{};
    bool anchorDragged = false;
    // A drag the sea ended takes no hold again until the finger is lifted.
    bool anchorWaitsForLift = false;
    int barrelDragged = -1;
    core::misc::Vector2 barrelStartDragPosition{};
    // The dragged barrel as it was when taken hold of, to put back after a mere tap.
    core::misc::PhysicsObject barrelBeforeDrag{};
    float yOffset = 0.0f;
    int shipYOffset = 0;
};

} // namespace com::velk::quillmoor::scenes::game::level6::elements
