#pragma once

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
class CharacterAnimation;
class ItemDoor;
class ItemLock;
class LockGate;
} // namespace com::velk::quillmoor::scenes::game::common

namespace com::velk::quillmoor::scenes::game::level2 {
namespace gc = ::com::velk::quillmoor::scenes::game::common;
class Level2;
class Level2Resources;
} // namespace com::velk::quillmoor::scenes::game::level2

namespace com::velk::quillmoor::scenes::game::level2::elements {
namespace gc = ::com::velk::quillmoor::scenes::game::common;

// The goal of the circus: the lion's cage, its door barred by twelve locks. Locks 1 to 11 take a key
// each; lock 12 is a keypad. With every lock gone the play timer stops; a tap on the door's handle
// then turns it, and when the turn ends the door swings open and the level is complete. Around the
// cage lie a sand bag, a sign with a stick behind it and a screwdriver on the roof.
class ElementCage : public gc::SElement {
public:
    static constexpr int HIT_BAG = 0;
    static constexpr int HIT_DOOR = 1;
    static constexpr int HIT_DOOR_HAND = 2;
    static constexpr int HIT_LION = 3;
    static constexpr int HIT_LOCK_1 = 4;
    static constexpr int HIT_LOCK_10 = 5;
    static constexpr int HIT_LOCK_11 = 6;
    static constexpr int HIT_LOCK_12 = 7;
    static constexpr int HIT_LOCK_2 = 8;
    static constexpr int HIT_LOCK_3 = 9;
    static constexpr int HIT_LOCK_4 = 10;
    static constexpr int HIT_LOCK_5 = 11;
    static constexpr int HIT_LOCK_6 = 12;
    static constexpr int HIT_LOCK_7 = 13;
    static constexpr int HIT_LOCK_8 = 14;
    static constexpr int HIT_LOCK_9 = 15;
    static constexpr int HIT_SIGN = 16;
    static constexpr int HIT_STICK = 17;
    static constexpr int HIT_SCREWDRIVER = 18;
    // The screwdriver is stuck in the bars just under the roof, below the inventory row.
    static constexpr int SCREWDRIVER_Y = 121;

    static constexpr int DOOR_HAND_TIME = 10;
    static constexpr float DOOR_HAND_TURN = 10.0f;
    static constexpr int LION_MOUTH_TIME = 25;
    // Below this the flying sign is out of view for good.
    static constexpr float SIGN_OUT_Y = 500.0f;

    ElementCage(Level2* level, int kind, int x, int y);
    ~ElementCage() override;

    bool hitTest(int hitX, int hitY) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas, int layerId) override;
    core::misc::Vector2 getPosition(const std::string& id) override;

    // Every lock's unlocked flag is set (the last may still be blinking away).
    bool allLocksRemoved() const;
    // Stops the play timer once every lock is gone.
    void checkAllLocksRemoved();

    // Lock n (1-12).
    const gc::ItemLock& getLock(int n) const;
    const gc::ItemDoor& getDoor() const { return *itemDoor; }
    const gc::CharacterAnimation& getLion() const { return *characterAnimation; }
    const core::misc::PhysicsObject& getSign() const { return signObj; }
    bool isOpened() const { return opened; }
    bool isBagTaken() const { return bagTaken; }
    bool isStickTaken() const { return stickTaken; }
    bool isSignRemoved() const { return signRemoved; }
    bool isScrewdriverTaken() const { return screwdriverTaken; }
    int getDoorHandTime() const { return doorHandTime; }
    float getDoorHandRotation() const { return doorHandRotation; }
    // Whether the bar (0 upper left, 1 lower left, 2 right, 3 the short one) is still drawn.
    bool isBarShown(int bar) const;

private:

    void playSound(const std::string managers::GameSounds::*sound);
    // Takes the thing lying at the cage into the inventory and stores that it is gone.
    void take(bool& taken, int item, int stateId);

    Game* game;
    Level2* level;
    Level2Resources* resources;
    gc::HitAreasList hitAreasList;
    bool opened = false;
    bool bagTaken = false;
    bool screwdriverTaken = false;
    bool stickTaken = false;
    bool signRemoved = false;
    int doorHandTime = 0;
    float doorHandRotation = 0.0f;
    core::misc::PhysicsObject signObj;
    std::unique_ptr<gc::ItemDoor> itemDoor;
    std::unique_ptr<gc::LockGate> lockGate;
    std::unique_ptr<gc::CharacterAnimation> characterAnimation;
};

} // namespace com::velk::quillmoor::scenes::game::level2::elements
