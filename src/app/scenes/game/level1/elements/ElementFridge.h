#pragma once

#include <array>
#include <memory>
#include <string>

#include "app/scenes/game/common/HitAreasList.h"
#include "app/scenes/game/common/SElement.h"
#include "core/misc/PhysicsObject.h"
#include "core/misc/Types.h"

namespace com::velk::quillmoor::managers {
class GameSounds;
}
namespace com::velk::quillmoor::scenes::game {
class Game;
}
namespace com::velk::quillmoor::scenes::game::common {
class ItemDoor;
class ItemLock;
} // namespace com::velk::quillmoor::scenes::game::common

namespace com::velk::quillmoor::scenes::game::level1 {
class Level1;
class Level1Resources;
} // namespace com::velk::quillmoor::scenes::game::level1

namespace com::velk::quillmoor::scenes::game::level1::elements {

// The goal of the room: a fridge with an upper door (door 1) and a lower one (door 2), barred by twelve
// locks. Locks 1 to 11 take a key each; lock 12 on door 1 is a keypad. Door 2 opens once locks 8, 9 and
// 10 are gone and holds six pieces of food with the key of lock 11 under them. With every lock gone the
// play timer stops, and opening door 1 completes the level.
class ElementFridge : public common::SElement {
public:
    static constexpr int HIT_DOOR1 = 0;
    static constexpr int HIT_DOOR2 = 1;
    static constexpr int HIT_DOOR2_CLOSE = 2;
    static constexpr int HIT_LOCK_1 = 3;
    static constexpr int HIT_LOCK_10 = 4;
    static constexpr int HIT_LOCK_11 = 5;
    static constexpr int HIT_LOCK_12 = 6;
    static constexpr int HIT_LOCK_2 = 7;
    static constexpr int HIT_LOCK_3 = 8;
    static constexpr int HIT_LOCK_4 = 9;
    static constexpr int HIT_LOCK_5 = 10;
    static constexpr int HIT_LOCK_6 = 11;
    static constexpr int HIT_LOCK_7 = 12;
    static constexpr int HIT_LOCK_8 = 13;
    static constexpr int HIT_LOCK_9 = 14;

    static constexpr int LOCKS_COUNT = 12;
    static constexpr int ITEMS_COUNT = 6;
    // Food further down than this is out of sight: taken out, or thrown and landed.
    static constexpr float ITEM_OUT_Y = 700.0f;

    ElementFridge(Level1* level, int kind, int x, int y);
    ~ElementFridge() override;

    bool hitTest(int hitX, int hitY) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas, int layerId) override;
    core::misc::Vector2 getPosition(const std::string& id) override;

    // Every lock's unlocked flag is set (the last may still be blinking away).
    bool allLocksRemoved() const;
    // Stops the play timer once every lock is gone.
    void checkAllLocksRemoved();

    // Lock n (1-12).
    const common::ItemLock& getLock(int n) const { return *itemLocks[static_cast<std::size_t>(n - 1)]; }
    const common::ItemDoor& getDoor1() const { return *itemDoor1; }
    const common::ItemDoor& getDoor2() const { return *itemDoor2; }
    int getItemsRemoved() const { return itemsRemoved; }
    bool isKeyTaken() const { return keyTaken; }
    const core::misc::PhysicsObject& getFridgeItem(int index) const {
        return fridgeItems[static_cast<std::size_t>(index)];
    }

private:
    struct LockPlace {
        int hitId;
        int stateId;
        int keyId;
        float drawX;
        float drawY;
    };
    static const std::array<LockPlace, LOCKS_COUNT> LOCKS;
    static const std::array<core::misc::Vector2, ITEMS_COUNT> ITEM_PLACES;

    void playSound(const std::string managers::GameSounds::*sound);
    // The tap on door 2's circles (food, key, opening or a rattle).
    void tapDoor2();
    void drawItems(core::graphics::GameCanvas& canvas, int drawX, bool flying);
    bool lockShown(int n) const;

    Game* game;
    Level1* level;
    Level1Resources* resources;
    common::HitAreasList hitAreasList;
    bool keyTaken = false;
    int itemsRemoved = 0;
    std::array<core::misc::PhysicsObject, ITEMS_COUNT> fridgeItems{};
    std::unique_ptr<common::ItemDoor> itemDoor1;
    std::unique_ptr<common::ItemDoor> itemDoor2;
    std::array<std::unique_ptr<common::ItemLock>, LOCKS_COUNT> itemLocks;
};

} // namespace com::velk::quillmoor::scenes::game::level1::elements
