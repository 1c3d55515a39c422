#pragma once

#include <functional>
#include <memory>

#include "core/misc/Event.h"

namespace com::velk::core::graphics {
class GameCanvas;
class SimpleSprite;
} // namespace com::velk::core::graphics
namespace com::velk::quillmoor::scenes::game {
class Game;
}

namespace com::velk::quillmoor::scenes::game::common {

using InventoryUpdatedAction = std::function<void(bool)>;

// The row of item boxes at the top of the game scene. The item list itself is the level's stored
// progress in SettingsManager; the bar shows four of it at a time, pages through it and keeps the
// selection. Callers store a change with Game::saveState(true).
class Inventory {
public:
    static constexpr int NONE = -1;
    static constexpr int MAX_COUNT = 4;
    static constexpr int BOX_SIZE = 100;
    static constexpr int BOX_STEP = 105;
    static constexpr int BOX_Y = 10;

    explicit Inventory(Game* game);

    // Frame N of the sprite is the picture of item N.
    void setItemsSprite(std::shared_ptr<const core::graphics::SimpleSprite> sprite);
    bool isInventoryItemExist(int id) const;
    void addItem(int id);
    void removeItem(int id);
    // Puts newId in the place of id and selects newId, whether or not id was held.
    void replaceItem(int id, int newId);
    // A released tap: true when it hit an arrow or a box.
    bool hitTest(int hitX, int hitY);
    void update();
    void redraw(core::graphics::GameCanvas& canvas);

    int getPageIndex() const { return pageIndex; }
    // The number of items the level holds.
    int getCount() const;
    // The item id at a list index (taken modulo the count); NONE for an empty list.
    int getItemAt(int index) const;
    const core::graphics::SimpleSprite* getItemsSprite() const { return itemsSprite.get(); }

    // Raised by addItem (true) and removeItem (false).
    core::misc::Event<bool> onInventoryUpdated;
    int activeItem = NONE;

private:
    // Drops held ids the level has no item (no picture) for; a bar of them would keep real items out.
    void dropUnknownItems();
    int indexOf(int id) const;
    int boxesCount() const;
    int firstBoxX() const;

    Game* game;
    std::shared_ptr<const core::graphics::SimpleSprite> itemsSprite;
    int pageIndex = 0;
};

} // namespace com::velk::quillmoor::scenes::game::common
