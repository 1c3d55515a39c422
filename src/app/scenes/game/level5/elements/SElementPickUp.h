#pragma once

#include <string>

#include "app/scenes/game/common/HitAreasList.h"
#include "app/scenes/game/common/SElement.h"

namespace com::velk::quillmoor::scenes::game {
class Game;
}
namespace com::velk::quillmoor::scenes::game::common {
class ItemDropDown;
}
namespace com::velk::quillmoor::scenes::game::level5 {
class Level5;
class Level5Resources;
} // namespace com::velk::quillmoor::scenes::game::level5

namespace com::velk::quillmoor::scenes::game::level5::elements {

// A thing lying or hanging in the shop that one tap takes into the inventory, once: its slot stores
// that it is gone. Subclasses draw it.
class SElementPickUp : public common::SElement {
public:
    static constexpr int HIT_ITEM = 0;

    struct Settings {
        core::misc::Vector2 centre;
        int radius;
        int takenSlot;
        int inventoryId;
        // The help's name for its circle.
        std::string positionId;
    };

    SElementPickUp(Level5* level, int kind, int x, int y, Settings settings);

    bool hitTest(int hitX, int hitY) override;
    core::misc::Vector2 getPosition(const std::string& id) override;

    bool isTaken() const { return taken; }

    // A fallen find lying at (drawX, drawY) taken by a tap on it, as every element of the shop takes
    // its finds: the pick-up sound, into the inventory, its taken slot stored. False when the tap
    // misses it (or it is not lying there).
    static bool takeDropDown(Game& game, common::ItemDropDown& item, int hitX, int hitY, int drawX, int drawY,
                             bool& taken, int inventoryId, int takenSlot);
    // A find taken: the pick-up sound, into the inventory, taken and its slot stored.
    static void take(Game& game, bool& taken, int inventoryId, int takenSlot);

protected:
    Game* game;
    Level5Resources* resources;
    common::HitAreasList hitAreasList;
    bool taken = false;

private:
    Settings settings;
};

} // namespace com::velk::quillmoor::scenes::game::level5::elements
