/*
 * Declares a room element whose touch, update and draw methods share one puzzle model, one list of
 * hit areas and two key flags. The moving items are owned through unique_ptr, while the game,
 * level, resources and model are plain pointers that this class does not delete. The getters let
 * other code read the key's stage and the items without changing them.
 */
#pragma once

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
class ItemDropDown;
class ItemInteractive;
} // namespace com::velk::quillmoor::scenes::game::common
namespace com::velk::quillmoor::scenes::game::level1 {
class Level1;
class Level1Resources;
namespace minigames {
class ModelShelfBox;
}
} // namespace com::velk::quillmoor::scenes::game::level1

namespace com::velk::quillmoor::scenes::game::level1::elements {

// A wall shelf with a vase and a small box shut by a dial; the opened box drops the key of lock 2.
class ElementShelf : public common::SElement {
public:
    static constexpr int HIT_BOX = 0;
    static constexpr int HIT_VASE = 1;

    ElementShelf(Level1* level, int kind, int x, int y);
    // Defined in the .cpp file, where the item types are complete; unique_ptr cannot delete a type
    // that is only forward-declared.
    ~ElementShelf() override;

    bool hitTest(int hitX, int hitY) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas, int layerId) override;
    core::misc::Vector2 getPosition(const std::string& id) override;

    bool isKeySearched() const { return keySearched; }
    bool isKeyTaken() const { return keyTaken; }
    const common::ItemDropDown& getItemKey() const { return *itemKey; }
    const common::ItemInteractive& getItemBoxTop() const { return *itemBoxTop; }
    const common::ItemInteractive& getItemVase() const { return *itemVase; }

private:
    void playSound(const std::string managers::GameSounds::*sound);

    Game* game;
    Level1* level;
    Level1Resources* resources;
    common::HitAreasList hitAreasList;
    // May be null; the box then opens no puzzle and releases no key.
    minigames::ModelShelfBox* model;
    // The two flags go from false/false to true/false when the key drops, and to true/true once it
    // is picked up.
    bool keySearched = false;
    bool keyTaken = false;
    std::unique_ptr<common::ItemDropDown> itemKey;
    std::unique_ptr<common::ItemInteractive> itemBoxTop;
    std::unique_ptr<common::ItemInteractive> itemVase;
};

} // namespace com::velk::quillmoor::scenes::game::level1::elements
