#pragma once

#include <array>
#include <memory>
#include <string>

#include "app/scenes/game/common/HitAreasList.h"
#include "app/scenes/game/common/SElement.h"
#include "core/misc/Types.h"

namespace com::velk::quillmoor::managers {
class GameSounds;
}
namespace com::velk::quillmoor::scenes::game {
class Game;
}
namespace com::velk::quillmoor::scenes::game::common {
class ItemInteractive;
class ItemLock;
} // namespace com::velk::quillmoor::scenes::game::common
namespace com::velk::quillmoor::scenes::game::level3 {
class Level3;
class Level3Resources;
} // namespace com::velk::quillmoor::scenes::game::level3

namespace com::velk::quillmoor::scenes::game::level3::elements {

// The goal of the level: a stone door held by twelve locks in four groups of three (upper left, lower
// left, upper right, lower right), each group barred by a stick, a gear and a blocker. Eleven locks
// take a key each; lock 11 is the code lock. When a group's three locks are open its gear turns and
// its blocker slides out; with every lock open the play timer stops, and one more tap raises the door
// and completes the level.
class ElementDoor : public common::SElement {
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

    static constexpr int LOCKS_COUNT = 12;
    static constexpr int GROUPS_COUNT = 4;
    static constexpr int CODE_LOCK = 11;
    static constexpr int GEAR_TIME = 50;
    static constexpr int OPEN_TIME = 60;
    // A blocker slid this far, or a gear moved this far aside, is gone.
    static constexpr int BLOCKER_GONE_X = 70;
    static constexpr float GEAR_GONE_X = 30.0f;

    ElementDoor(Level3* level, int kind, int x, int y);
    ~ElementDoor() override;

    bool hitTest(int hitX, int hitY) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas, int layerId) override;
    // "HIT_LOCK_11": the middle of the code lock; anything else the element's place.
    core::misc::Vector2 getPosition(const std::string& id) override;

    // Stops the play timer once every lock is open.
    void checkAllLocksRemoved();
    bool allLocksRemoved() const;
    // Starts the group's gear and blocker once its three locks are open.
    void checkToRemoveBlocker(int group);

    // Lock n (1-12).
    const common::ItemLock& getLock(int n) const { return *itemLocks[static_cast<std::size_t>(n - 1)]; }
    // Lock n (1 to 12): the middle of its circle in level coordinates, and the key it takes (-1 for the
    // code lock).
    core::misc::Vector2 lockPoint(int n) const;
    static int lockKey(int n);
    const common::ItemInteractive& getDoorItem() const { return *itemDoor; }
    bool isOpened() const { return opened; }
    int getDoorY() const { return doorY; }
    int getDoorOpenTime() const { return doorOpenTime; }
    int getGearTime(int group) const { return gearTime[static_cast<std::size_t>(group)]; }
    int getBlockerX(int group) const { return doorBlockerX[static_cast<std::size_t>(group)]; }
    float getGearX(int group) const { return gearX[static_cast<std::size_t>(group)]; }
    float getGearRotation(int group) const { return gearsRotation[static_cast<std::size_t>(group)]; }
    float getDoorGearRotation() const { return doorGearRotation; }

private:
    struct LockPlace {
        int hitId;
        int group;
        // -1 for the code lock.
        int keyId;
        int stateId;
        float drawX;
        float drawY;
    };
    static const std::array<LockPlace, LOCKS_COUNT> LOCKS;

    void playSound(const std::string managers::GameSounds::*sound);
    void drawChains(core::graphics::GameCanvas& canvas, float b, float top);

    Game* game;
    Level3* level;
    Level3Resources* resources;
    common::HitAreasList hitAreasList;
    bool opened = false;
    int doorY = 0;
    int doorOpenTime = 0;
    std::array<int, GROUPS_COUNT> gearTime{};
    std::array<int, GROUPS_COUNT> doorBlockerX{};
    std::array<float, GROUPS_COUNT> gearX{};
    std::array<float, GROUPS_COUNT> gearsRotation{};
    float doorGearRotation = 0.0f;
    // Only their shake offsets are used.
    std::array<std::unique_ptr<common::ItemInteractive>, GROUPS_COUNT> itemBlockers;
    std::unique_ptr<common::ItemInteractive> itemDoor;
    std::array<std::unique_ptr<common::ItemLock>, LOCKS_COUNT> itemLocks;
};

} // namespace com::velk::quillmoor::scenes::game::level3::elements
