#pragma once

#include <array>
#include <memory>
#include <string>

#include "app/scenes/game/common/HitAreasList.h"
#include "app/scenes/game/common/ItemInteractive.h"
#include "app/scenes/game/common/ItemLock.h"
#include "app/scenes/game/common/SElement.h"
#include "core/misc/Types.h"

namespace com::velk::quillmoor::scenes::game {
class Game;
}
namespace com::velk::quillmoor::scenes::game::level7 {
class Level7;
class Level7Resources;
namespace minigames {
class ModelTrapSwitch;
}
} // namespace com::velk::quillmoor::scenes::game::level7

namespace com::velk::quillmoor::scenes::game::level7::elements {

// The goal of the graveyard: a ghost trap held shut by locks and a wheel switch. Nine locks take a
// key each, the fourth opens with the code lock and the twelfth with the keypad; the eleventh place
// is the switch, open once its two bars are full. With everything open the play timer stops, and a
// tap on the covers swings them open, lets a light rise out of the trap and completes the level.
class ElementTrap : public game::common::SElement {
public:
    static constexpr int HIT_LOCK_1 = 0;
    static constexpr int HIT_LOCK_2 = 1;
    static constexpr int HIT_LOCK_3 = 2;
    static constexpr int HIT_LOCK_4 = 3;
    static constexpr int HIT_LOCK_5 = 4;
    static constexpr int HIT_LOCK_6 = 5;
    static constexpr int HIT_LOCK_7 = 6;
    static constexpr int HIT_LOCK_8 = 7;
    static constexpr int HIT_LOCK_9 = 8;
    static constexpr int HIT_LOCK_10 = 9;
    static constexpr int HIT_LOCK_11 = 10;
    static constexpr int HIT_LOCK_12 = 11;
    static constexpr int HIT_COVER = 12;

    static constexpr int LOCKS_COUNT = 12;
    // The switch's place in the row: it has no lock of its own.
    static constexpr int SWITCH_LOCK = 11;
    static constexpr int CODE_LOCK = 4;
    static constexpr int KEYPAD_LOCK = 12;
    // Frames from the opening tap to the completion.
    static constexpr int OPEN_TIME = 100;
    static constexpr float COVERS_OPEN = 110.0f;
    static constexpr float COVERS_STEP = 1.5f;
    static constexpr float LIGHT_STEP = 0.1f;

    ElementTrap(Level7* level, int kind, int x, int y);
    ~ElementTrap() override;

    bool hitTest(int hitX, int hitY) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas, int layerId) override;
    core::misc::Vector2 getPosition(const std::string& id) override;

    // Every lock open and the switch complete.
    bool allLocksRemoved() const;
    void checkAllLocksRemoved();

    // Lock n (1-10 or 12); there is no lock 11.
    const game::common::ItemLock& getLock(int n) const { return *itemLocks[static_cast<std::size_t>(n - 1)]; }
    const game::common::ItemInteractive& getCover(int side) const { return itemsCover[static_cast<std::size_t>(side)]; }
    int getOpenTime() const { return openTime; }
    float getCoversRotation() const { return coversRotation; }
    float getLightScale() const { return lightScale; }
    // The lamp on the trap is lit: it flickers while the covers start to open, then stays on.
    bool lampLit() const;

    struct LockPlace {
        int number;
        int stateId;
        // The key that opens it; -1 for the code lock and the keypad.
        int keyId;
        core::misc::Vector2 centre;
        int radius;
        core::misc::Vector2 drawAt;
    };
    // Locks 1-10 and 12, in the order their taps are tried.
    static const std::array<LockPlace, LOCKS_COUNT - 1> LOCK_PLACES;

private:
    game::common::ItemLock& lock(int n) { return *itemLocks[static_cast<std::size_t>(n - 1)]; }
    bool anyShown(std::initializer_list<int> locks) const;

    Game* game;
    Level7* level;
    minigames::ModelTrapSwitch* modelSwitch;
    const Level7Resources* resources;
    game::common::HitAreasList hitAreasList;
    std::array<game::common::ItemInteractive, 2> itemsCover{game::common::ItemInteractive{nullptr},
                                                            game::common::ItemInteractive{nullptr}};
    // Index n - 1 holds lock n; the switch's place stays empty.
    std::array<std::unique_ptr<game::common::ItemLock>, LOCKS_COUNT> itemLocks;
    int openTime = 0;
    float coversRotation = 0.0f;
    float lightScale = 0.0f;
};

} // namespace com::velk::quillmoor::scenes::game::level7::elements
