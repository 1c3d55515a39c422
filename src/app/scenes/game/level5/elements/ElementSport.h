/*
 * Declares a level element that keeps its progress in plain flags and counters and owns its
 * animated items through unique_ptr. The public getters expose that progress read-only; changes
 * happen inside hitTest, update and the private helpers. Forward declarations suffice for the
 * items, which is why the destructor and isDoorOpen have their bodies in the source file.
 */
#pragma once

#include <array>
#include <memory>

#include "app/scenes/game/common/HitAreasList.h"
#include "app/scenes/game/common/SElement.h"

namespace com::velk::core::misc {
class Fountain;
}
namespace com::velk::quillmoor::scenes::game {
class Game;
}
namespace com::velk::quillmoor::scenes::game::common {
class ItemDoor;
class ItemDropDown;
class ItemInteractive;
} // namespace com::velk::quillmoor::scenes::game::common
namespace com::velk::quillmoor::scenes::game::level5 {
class Level5;
class Level5Resources;
} // namespace com::velk::quillmoor::scenes::game::level5

namespace com::velk::quillmoor::scenes::game::level5::elements {

// The sport corner: gymnastic rings that move against each other (ring 2 pulled to its end drops the
// xylophone, ring 1 the drum stick), a punch bag that lets the toy car out after five punches with
// the boxing gloves, a ball, and a box whose door hides the fridge code.
class ElementSport : public common::SElement {
public:
    static constexpr int HIT_BAG = 0;
    static constexpr int HIT_BALL = 1;
    static constexpr int HIT_DOOR_CLOSE = 2;
    static constexpr int HIT_DOOR_OPEN = 3;
    // The four item ids must remain consecutive and in this order, as hitTest subtracts HIT_ITEM1
    // to get an array index.
    static constexpr int HIT_ITEM1 = 4;
    static constexpr int HIT_ITEM2 = 5;
    static constexpr int HIT_ITEM3 = 6;
    static constexpr int HIT_ITEM4 = 7;
    static constexpr int HIT_RING1 = 8;
    static constexpr int HIT_RING2 = 9;
    static constexpr int RINGS_Y = -10;
    // Furthest travel either way from the middle; reaching exactly plus or minus this value
    // releases an item.
    static constexpr float RINGS_RANGE = 100.0f;
    static constexpr int PUNCHES = 5;
    // Length of a punch in updates. The steps in update compare against fixed counts such as 17
    // and 15, so they must be changed together with it.
    static constexpr int PUNCH_TIME = 20;
    static constexpr int NO_RING = -1;

    ElementSport(Level5* level, int kind, int x, int y);
    ~ElementSport() override;

    bool hitTest(int hitX, int hitY) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas, int layerId) override;
    core::misc::Vector2 getPosition(const std::string& id) override;

    float getRingsPosition() const { return ringsPosition; }
    int getDraggedRing() const { return draggedRing; }
    int getPunchesCount() const { return punchesCount; }
    int getPunchTime() const { return punchTime; }
    bool isDoorOpen() const;
    const common::ItemDropDown& getDrumStick() const { return *itemDrumStick; }
    const common::ItemDropDown& getXylophone() const { return *itemXylophone; }
    const common::ItemDropDown& getCar() const { return *itemToy; }

private:
    // Lets a ring-end item fall, once.
    void release(common::ItemDropDown& item, bool& searched, int slot);
    // Grabs, moves or lets go of a ring according to the current touch; update calls it once per
    // run.
    void dragRings();

    // Borrowed from the level, like resources, and never deleted here, so both must outlive this
    // element.
    Game* game;
    Level5Resources* resources;
    common::HitAreasList hitAreasList;
    // Searched means the item has been let out, taken that it has been picked up; searched without
    // taken means it is waiting to be collected.
    bool drumStickSearched = false;
    bool drumStickTaken = false;
    bool xylophoneSearched = false;
    bool xylophoneTaken = false;
    int punchesCount = 0;
    bool toySearched = false;
    bool toyTaken = false;
    // Gloves' distance from the bag, in units of 100 canvas pixels.
    float punchDistance = 1.0f;
    int punchTime = 0;
    int punchAngle = 0;
    // 0 for ring 1, 1 for ring 2, or NO_RING.
    int draggedRing = NO_RING;
    // One value for both rings: positive lowers ring 1 and raises ring 2 by the same amount.
    float ringsPosition = 0.0f;
    float ringStartPosition = 0.0f;
    float bagAngle = 0.0f;
    int bagShakeTime = 0;
    float bagShakeSize = 0.0f;
    std::unique_ptr<common::ItemDropDown> itemDrumStick;
    std::unique_ptr<common::ItemDropDown> itemXylophone;
    std::unique_ptr<common::ItemDropDown> itemToy;
    std::unique_ptr<common::ItemInteractive> itemBall;
    std::array<std::unique_ptr<common::ItemInteractive>, 4> items;
    std::unique_ptr<common::ItemInteractive> itemPunchingBag;
    std::unique_ptr<common::ItemDoor> itemDoor;
    std::unique_ptr<core::misc::Fountain> particlesFountain;
};

} // namespace com::velk::quillmoor::scenes::game::level5::elements
