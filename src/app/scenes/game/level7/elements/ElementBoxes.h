#pragma once

#include <array>
#include <string>

#include "app/scenes/game/common/HitAreasList.h"
#include "app/scenes/game/common/SElement.h"
#include "core/misc/PhysicsObject.h"
#include "core/misc/Types.h"

namespace com::velk::core::misc {
class GameAction;
}
namespace com::velk::quillmoor::scenes::game {
class Game;
}
namespace com::velk::quillmoor::scenes::game::level7 {
class Level7;
class Level7Resources;
} // namespace com::velk::quillmoor::scenes::game::level7

namespace com::velk::quillmoor::scenes::game::level7::elements {

// A small crane in the workshop: a lever runs the trolley along the beam, a big wheel winds the hook
// up and down. Four boxes stand stacked under it with the box key beneath the bottom one. The hook
// takes a box by its ring when tapped there, carries it and drops it on the next tap; a box with
// another on top cannot be lifted. Box positions are their middle and the top of their ring.
class ElementBoxes : public game::common::SElement {
public:
    static constexpr int BOXES_COUNT = 4;
    static constexpr int BOX_HALF_WIDTH = 52;
    static constexpr int BOX_HEIGHT = 107;
    static constexpr int BOX_HOOK_HEIGHT = 18;
    static constexpr int BOX_FLOOR_Y = 442;
    static constexpr std::array<core::misc::Vector2, BOXES_COUNT> BOXES_INITIAL_POSITIONS = {
        {{0.0f, 228.0f}, {-49.0f, 335.0f}, {55.0f, 335.0f}, {0.0f, 442.0f}}};
    // Hook minus box for a box hanging on the hook.
    static constexpr core::misc::Vector2 CENNECTED_OFFSET{0.0f, -48.0f};
    static constexpr int CONNECT_TIME = 15;
    static constexpr float TROLLEY_Y = 94.0f;
    static constexpr float TROLLEY_LIMIT = 160.0f;
    static constexpr float TROLLEY_STEP = 2.0f;
    static constexpr float PULT_LIMIT = 20.0f;
    // A finger held within this of where it pressed leaves the trolley still.
    static constexpr float PULT_DEAD_ZONE = 4.0f;
    // The lever's knob: its middle at rest and the finger-sized circle that takes it.
    static constexpr float PULT_X = 262.0f;
    static constexpr float PULT_Y = 432.0f;
    static constexpr int PULT_RADIUS = 30;
    static constexpr int HOOK_TOP = 125;
    static constexpr int ROTATION_MIN = -16;
    static constexpr int ROTATION_MAX = 1110;
    // The big wheel's centre, relative to the element and in absolute canvas y.
    static constexpr float WHEEL_X = 261.0f;
    static constexpr float WHEEL_Y = 350.0f;
    static constexpr float FALL_GRAVITY = 0.7f;

    static constexpr int HIT_BOX_HOOK1 = 0;
    static constexpr int HIT_KEY = 4;
    static constexpr int HIT_PULT = 5;
    static constexpr int HIT_WHEEL = 6;
    static constexpr int HIT_HOOK = 7;
    static constexpr int HIT_BOX1 = 8;

    // Where each box stands (middle, top of the ring); the geometry helpers read nothing else.
    using Layout = std::array<core::misc::Vector2, BOXES_COUNT>;

    ElementBoxes(Level7* level, int kind, int x, int y);

    bool hitTest(int hitX, int hitY) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas, int layerId) override;
    core::misc::Vector2 getPosition(const std::string& id) override;

    // Whether no other box lies on it (sideways overlap counted when the sides only touch).
    static bool isBoxFree(const Layout& layout, int boxId);
    // The y where the box comes to rest when dropped: on the highest box under it (sides touching
    // counted), or on the floor.
    static float calcBoxDropTarget(const Layout& layout, int boxId);
    // The box's place pushed out of the others: up or down when vert (the wheel moves it), else
    // sideways (the trolley moves it); never below the floor. Touching sides do not push.
    static core::misc::Vector2 fixBoxPosition(const Layout& layout, int boxId, bool vert);

    Layout layout() const;
    const core::misc::PhysicsObject& getBox(int boxId) const { return boxes[static_cast<std::size_t>(boxId)]; }
    core::misc::Vector2 getWheelPosition() const { return wheelPosition; }
    core::misc::Vector2 getHookPosition() const { return hookPosition; }
    int getRotation() const { return rotation; }
    float getPultX() const { return pultX; }
    bool isPultDragged() const { return pultDragged; }
    bool isRotating() const { return rotating; }
    int getDraggedBoxId() const { return draggedBoxId; }
    int getConnectTime() const { return connectTime; }
    bool isKeyTaken() const { return keyTaken; }

private:
    void restore();
    void savePultState();
    void saveBoxesPositions();
    void saveDraggedBoxState();
    void setHookY(float hookY);
    void updateHooking();
    void updatePult(const core::misc::GameAction& action, bool onPult);
    void updateWheel(const core::misc::GameAction& action, bool onWheel, int drawX);
    void carry();
    void replaceCircles();

    Game* game;
    const Level7Resources* resources;
    game::common::HitAreasList hitAreasList;
    std::array<core::misc::PhysicsObject, BOXES_COUNT> boxes{};
    bool keyTaken;
    core::misc::Vector2 wheelPosition{0.0f, TROLLEY_Y};
    core::misc::Vector2 hookPosition{0.0f, static_cast<float>(HOOK_TOP)};
    bool pultDragged = false;
    float pultX = 0.0f;
    bool rotating = false;
    int rotation = 0;
    int draggedBoxId = -1;
    int connectTime = 0;
    core::misc::Vector2 draggedOffset{};
};

} // namespace com::velk::quillmoor::scenes::game::level7::elements
