#pragma once

#include <array>
#include <memory>
#include <vector>

namespace com::velk::core::graphics {
class GameCanvas;
class SimpleSprite;
} // namespace com::velk::core::graphics
namespace com::velk::quillmoor::scenes::game {
class Game;
}

namespace com::velk::quillmoor::scenes::game::common {

class ItemLock;

// The row of locks that holds a level's goal shut: locks 1 to 11 take a key each, lock 12 is a keypad
// whose mini-game writes its slot. Each lock is created open when its slot holds 1; with every lock
// gone the play timer stops. The goal element draws its bars and handles its own taps around it.
class LockGate {
public:
    static constexpr int LOCKS_COUNT = 12;
    static constexpr int KEYPAD = LOCKS_COUNT;

    // Lock n: its hit id, its slot, its key (-1 for the keypad) and where it is drawn from the
    // element's drawn position.
    struct Place {
        int hitId;
        int stateId;
        int keyId;
        float drawX;
        float drawY;
    };
    using Places = std::array<Place, LOCKS_COUNT>;

    // sprites: the picture of lock n at n - 1 (two frames: locked, open).
    LockGate(Game* game, const Places& places, const std::array<const core::graphics::SimpleSprite*, LOCKS_COUNT>& sprites);
    ~LockGate();
    LockGate(const LockGate&) = delete;
    LockGate& operator=(const LockGate&) = delete;

    // The first keyed lock still locked among the hit ids: its own key opens it (used up and stored),
    // anything else clicks and shakes it. False when no such lock was hit.
    bool tapKeyedLocks(const std::vector<int>& hits);
    // The keypad lock is still locked and hit.
    bool keypadHit(const std::vector<int>& hits) const;
    // Opens the keypad lock once its slot holds 1 (written by the keypad or the help's skip; seen
    // once the keypad has closed).
    void checkKeypad();
    // Stops the play timer once every lock is gone.
    void checkAllLocksRemoved();
    void updateLocks();
    // Every lock's unlocked flag is set (the last may still be blinking away).
    bool allLocksRemoved() const;

    void drawKeyedLocks(core::graphics::GameCanvas& canvas, float drawX, float drawY) const;
    // The keypad lock at its place moved by (offsetX, offsetY): it sits on the door and moves with it.
    void drawKeypad(core::graphics::GameCanvas& canvas, float drawX, float drawY, float offsetX, float offsetY) const;

    // Lock n (1-12).
    ItemLock& getLock(int n) { return *locks[static_cast<std::size_t>(n - 1)]; }
    const ItemLock& getLock(int n) const { return *locks[static_cast<std::size_t>(n - 1)]; }
    // Lock n is still drawn (locked or blinking away).
    bool lockShown(int n) const;

private:
    Game* game;
    Places places;
    std::array<std::unique_ptr<ItemLock>, LOCKS_COUNT> locks;
};

} // namespace com::velk::quillmoor::scenes::game::common
