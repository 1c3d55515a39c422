#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "core/misc/Types.h"

namespace com::velk::core::graphics {
class GameCanvas;
class SimpleSprite;
} // namespace com::velk::core::graphics
namespace com::velk::quillmoor::managers {
class GameSounds;
}
namespace com::velk::quillmoor::scenes::game {
class Game;
}
namespace com::velk::quillmoor::scenes::game::common {
class HitAreasList;
class ItemDropDown;
class ItemLock;
}

namespace com::velk::quillmoor::scenes::game::common {

// What the elements of every level do alike: play one of the game's sounds, read a hit list, draw a part.
class ElementParts {
public:
    // Plays the game sound once; silent while the game has no sounds (a level opened without them).
    static void playSound(const Game& game, const std::string managers::GameSounds::*sound);
    // One sound of the set, picked at random.
    static void playSound(const Game& game, const std::vector<std::string> managers::GameSounds::*sounds);
    static bool isHit(const std::vector<int>& hits, int id);
    // The selected item tried on a shut lock: its own key opens it, is stored in the lock's slot and
    // leaves the inventory (true); anything else, or nothing, rattles the lock (false).
    static bool useKey(Game& game, ItemLock& lock, int keyId, int stateId);
    // A found item picked up: the pick sound, the item into the inventory, its taken slot stored.
    static void takeItem(Game& game, int itemId, int stateId);
    // A released prize tapped (at the element's screen position): taken as takeDropped does.
    static bool pickUpKey(Game& game, ItemDropDown& item, int hitX, int hitY, int drawX, int drawY, int itemId,
                          int stateId);
    // A prize released by a solved puzzle: the drop sound, and it falls.
    static void releaseKey(Game& game, ItemDropDown& item);
    // Moves point by where the dropped item lies, raised by 20 for the help's arrow.
    static void addDropPoint(core::misc::Vector2& point, const ItemDropDown& item);
    // A found item lying on the ground picked up: hidden, then as takeItem.
    static void takeDropped(Game& game, ItemDropDown& item, int itemId, int stateId);
    // A hit area the help can point at by its name.
    struct NamedArea {
        const char* name;
        int hitId;
    };
    // The element's level position (x, y) moved by the middle of the named area; a name not in the
    // list gives (x, y).
    static core::misc::Vector2 namedPosition(int x, int y, const HitAreasList& areas, const std::string& id,
                                             std::initializer_list<NamedArea> names);
    // Moves point by the middle of the hit area; a negative id (no area) leaves it.
    static void addMiddle(core::misc::Vector2& point, const HitAreasList& areas, int hitId);
    // Frame 0 of the sprite at (x, y); a sprite the atlas did not have draws nothing.
    static void draw(core::graphics::GameCanvas& canvas, const std::unique_ptr<core::graphics::SimpleSprite>& sprite,
                     float x, float y);
};

} // namespace com::velk::quillmoor::scenes::game::common
