#pragma once

#include <array>
#include <memory>
#include <string>

#include "app/scenes/game/common/HitAreasList.h"
#include "app/scenes/game/common/ItemInteractive.h"
#include "app/scenes/game/common/ItemLock.h"
#include "app/scenes/game/common/SElement.h"
#include "core/misc/AnimatedElement.h"
#include "core/misc/Types.h"

namespace com::velk::quillmoor::scenes::game {
class Game;
}
namespace com::velk::quillmoor::scenes::game::level4 {
class Level4;
class Level4Resources;
namespace minigames {
class ModelReverse;
}
} // namespace com::velk::quillmoor::scenes::game::level4

namespace com::velk::quillmoor::scenes::game::level4::elements {

// The goal of the valley: a cave whose stone door is held by twelve locks. Locks 1 to 9 on four bars
// take a key each; lock 10 on the door carries the ball board and opens with its puzzle; lock 11 in
// the rock above takes the three diamonds; lock 12 on the door is a keypad. The torch beside the cave
// can be taken. With every lock gone the play timer stops, and each tap then throws the door up and
// slides it right; once it has slid 200 units the level is completed.
class ElementCave : public game::common::SElement {
public:
    static constexpr int HIT_DOOR = 0;
    static constexpr int HIT_LOCK_1 = 1;
    static constexpr int HIT_LOCK_10 = 2;
    static constexpr int HIT_LOCK_11 = 3;
    static constexpr int HIT_LOCK_12 = 4;
    static constexpr int HIT_LOCK_2 = 5;
    static constexpr int HIT_LOCK_3 = 6;
    static constexpr int HIT_LOCK_4 = 7;
    static constexpr int HIT_LOCK_5 = 8;
    static constexpr int HIT_LOCK_6 = 9;
    static constexpr int HIT_LOCK_7 = 10;
    static constexpr int HIT_LOCK_8 = 11;
    static constexpr int HIT_LOCK_9 = 12;
    static constexpr int HIT_TORCH = 13;

    static constexpr int KEY_LOCKS = 9;
    static constexpr int LOCKS_COUNT = 12;
    static constexpr int DOOR_STEP = 4;
    static constexpr int DOOR_OPEN_X = 200;
    static constexpr int DOOR_MAX_X = 210;

    ElementCave(Level4* level, int kind, int x, int y);
    ~ElementCave() override;

    bool hitTest(int hitX, int hitY) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas, int layerId) override;
    core::misc::Vector2 getPosition(const std::string& id) override;

    bool allLocksRemoved() const;
    // Stops the play timer once every lock is open.
    void checkAllLocksRemoved();

    // Lock n (1-12).
    const game::common::ItemLock& getLock(int n) const { return *itemLocks[static_cast<std::size_t>(n - 1)]; }
    bool isTorchTaken() const { return torchTaken; }
    bool isDiamondPlaced(int n) const { return diamondPlaced[static_cast<std::size_t>(n - 1)]; }
    bool isOpened() const { return opened; }
    int getDoorX() const { return doorX; }
    const game::common::ItemInteractive& getDoor() const { return itemDoor; }

    struct LockPlace {
        int hitId;
        core::misc::Vector2 centre;
        // Top-left corner of its picture.
        core::misc::Vector2 drawAt;
    };
    // Locks 1 to 9 in their order.
    static const std::array<LockPlace, KEY_LOCKS> KEY_LOCK_PLACES;

private:
    game::common::ItemLock& lock(int n) { return *itemLocks[static_cast<std::size_t>(n - 1)]; }
    bool tapDiamond(const std::vector<int>& hits);
    void moveDoorCircles();
    void drawBar(core::graphics::GameCanvas& canvas, float x, float y, std::initializer_list<int> locks);

    Game* game;
    Level4* level;
    Level4Resources* resources;
    game::common::HitAreasList hitAreasList;
    minigames::ModelReverse* modelReverse;
    bool torchTaken;
    std::array<bool, 3> diamondPlaced{};
    bool opened = false;
    int doorX = 0;
    game::common::ItemInteractive itemDoor;
    core::misc::AnimatedElement fireAnimation{4};
    std::array<std::unique_ptr<game::common::ItemLock>, LOCKS_COUNT> itemLocks;
};

} // namespace com::velk::quillmoor::scenes::game::level4::elements
