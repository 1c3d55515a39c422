/*
 * Shows and edits the current level's item list, which lives in the settings manager, through a
 * window of up to four boxes. pageIndex is a running offset that the arrows move without bounds;
 * getItemAt wraps it, so the list behaves as a ring. hitTest and redraw both place boxes with
 * firstBoxX and fill them with getItemAt, so a tap selects the item drawn there. The selection is
 * an item id, not a box, and so survives paging. Handing in the sprite also cleans the stored
 * list.
 */
#include "app/scenes/game/common/Inventory.h"

#include <algorithm>

#include "app/GameManager.h"
#include "app/managers/SettingsManager.h"
#include "app/misc/MainControls.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/SceneResources.h"
#include "core/graphics/SimpleSprite.h"
#include "core/misc/Common.h"
#include "platform/Log.h"

namespace com::velk::quillmoor::scenes::game::common {

using core::graphics::SimpleSprite;
using core::misc::Common;
using platform::Log;
using managers::SettingsManager;

namespace {

bool inside(float x, float y, int left, int top, int width, int height) {
    return Common::checkPointCollision(x, y, static_cast<float>(left), static_cast<float>(top),
                                       static_cast<float>(width), static_cast<float>(height));
}

} // namespace

Inventory::Inventory(Game* owner) : game(owner) {}

void Inventory::setItemsSprite(std::shared_ptr<const SimpleSprite> sprite) {
    itemsSprite = std::move(sprite);
    dropUnknownItems();
}

// Compacts the list in place, keeping its order. It needs both the sprite and a valid level, since
// the frame count is the measure of a known id.
void Inventory::dropUnknownItems() {
    const int level = game->levelId;
    if (!itemsSprite || level < 0 || level >= SettingsManager::LEVELS_COUNT) {
        return;
    }
    // Every item of the level has its picture, and the bar holds each item once; an id beyond them or
    // held twice can only come from a broken save.
    const int known = itemsSprite->getTotalFrames();
    SettingsManager& settings = *game->settingsManager;
    auto& list = settings.inventoryList[level];
    int kept = 0;
    const int n = getCount();
    for (int i = 0; i < n; ++i) {
        const int id = list[i];
        // Only the kept part is searched for duplicates: with 5 frames, 2, 9, 2, 4 becomes 2, 4.
        if (id >= 0 && id < known && std::find(list.begin(), list.begin() + kept, id) == list.begin() + kept) {
            list[kept++] = id;
        }
    }
    if (kept == n) {
        return;
    }
    Log::line("Inventory: level " + std::to_string(level) + " held " + std::to_string(n - kept) +
              " item(s) it has no item for or already holds; they are dropped");
    // 0 is also a valid id, so the count and not the cleared tail marks the end of the list.
    std::fill(list.begin() + kept, list.end(), 0);
    settings.inventoryCount[level] = kept;
    settings.saveState();
}

int Inventory::getCount() const {
    const int level = game->levelId;
    if (level < 0 || level >= SettingsManager::LEVELS_COUNT) {
        return 0;
    }
    // Clamped so that a broken stored count cannot drive the loops past MAX_ITEMS_COUNT.
    return std::clamp(game->settingsManager->inventoryCount[level], 0, SettingsManager::MAX_ITEMS_COUNT);
}

int Inventory::getItemAt(int index) const {
    const int n = getCount();
    if (n == 0) {
        return NONE;
    }
    return game->settingsManager->inventoryList[game->levelId][Common::mod(index, n)];
}

int Inventory::indexOf(int id) const {
    const int n = getCount();
    for (int i = 0; i < n; ++i) {
        if (game->settingsManager->inventoryList[game->levelId][i] == id) {
            return i;
        }
    }
    return -1;
}

bool Inventory::isInventoryItemExist(int id) const {
    return game->settingsManager->isInventoryItemExist(game->levelId, id);
}

int Inventory::boxesCount() const {
    return std::min(MAX_COUNT, getCount());
}

int Inventory::firstBoxX() const {
    const int c = boxesCount();
    const int centred = (GameManager::GAME_WIDTH - c * BOX_SIZE) / 2;
    if (getCount() <= MAX_COUNT || game->mainControls == nullptr) {
        return centred;
    }
    // The bar, right paging arrow included, ends where the back button's touch box in the top-right
    // corner begins, so a tap the bar owns never leaves the level on a narrow canvas.
    const int buttonLeft = GameManager::GAME_WIDTH - 2 * game->mainControls->SETTINGS_BUTTON_POSITION;
    // The right arrow starts BOX_STEP * c from the first box and is BOX_SIZE wide: with four boxes
    // the bar ends 420 + 100 = 520 units right of the returned x.
    return std::min(centred, buttonLeft - BOX_STEP * c - BOX_SIZE);
}

void Inventory::addItem(int id) {
    game->settingsManager->addInventoryItem(game->levelId, id, pageIndex + MAX_COUNT);
    const int index = indexOf(id);
    // A full list drops the id (the settings say so); there is then nothing to page to.
    if (getCount() > MAX_COUNT && index >= 0) {
        // Puts the new item in the last box: index 6 gives page 3, showing 3 to 6.
        pageIndex = index - (MAX_COUNT - 1);
        onInventoryUpdated(true);
    }
}

void Inventory::removeItem(int id) {
    if (id == activeItem) {
        activeItem = NONE;
    }
    const int n = getCount();
    if (n > MAX_COUNT) {
        // Wrapped while the old count holds: with 6 items 8 becomes 2, the same page, whereas an
        // unwrapped 8 would start at index 3 once 5 remain.
        pageIndex = Common::mod(pageIndex, n);
    }
    game->settingsManager->removeInventoryItem(game->levelId, id);
    onInventoryUpdated(false);
}

void Inventory::replaceItem(int id, int newId) {
    game->settingsManager->replaceInventoryItem(game->levelId, id, newId);
    activeItem = newId;
}

bool Inventory::hitTest(int hitX, int hitY) {
    const int n = getCount();
    const int c = boxesCount();
    const int x0 = firstBoxX();
    const float x = static_cast<float>(hitX);
    const float y = static_cast<float>(hitY);
    // The arrows take the box-sized squares on either side of the row and move the window by one
    // item.
    if (n > MAX_COUNT) {
        if (inside(x, y, x0 - BOX_SIZE, BOX_Y, BOX_SIZE, BOX_SIZE)) {
            --pageIndex;
            return true;
        }
        if (inside(x, y, x0 + BOX_STEP * c, BOX_Y, BOX_SIZE, BOX_SIZE)) {
            ++pageIndex;
            return true;
        }
    }
    for (int i = 0; i < c; ++i) {
        if (inside(x, y, x0 + BOX_STEP * i, BOX_Y, BOX_SIZE, BOX_SIZE)) {
            const int item = getItemAt(i + pageIndex);
            // A tap on the selected item clears the selection.
            activeItem = item == activeItem ? NONE : item;
            return true;
        }
    }
    return false;
}

void Inventory::update() {}

void Inventory::redraw(core::graphics::GameCanvas& canvas) {
    const SceneResources* res = game->sceneResources.get();
    if (res == nullptr) {
        return;
    }
    const int n = getCount();
    const int c = boxesCount();
    const int x0 = firstBoxX();
    if (n > MAX_COUNT) {
        res->inventory_arrow->draw(canvas, static_cast<float>(x0 - 60), 25.0f, 0);
        res->inventory_arrow->draw(canvas, static_cast<float>(x0 + BOX_STEP * c + 8), 25.0f, 1);
    }
    for (int i = 0; i < c; ++i) {
        const float x = static_cast<float>(x0 + BOX_STEP * i);
        const int item = getItemAt(i + pageIndex);
        res->inventory_box->draw(canvas, x, static_cast<float>(BOX_Y), 0);
        // The highlight goes between box and picture, so the picture stays on top. An empty list
        // gives no boxes, so NONE is not matched against an unset activeItem here.
        if (item == activeItem) {
            res->inventory_selected->draw(canvas, x - 8.0f, 0.0f, 0);
        }
        if (itemsSprite) {
            itemsSprite->draw(canvas, x, static_cast<float>(BOX_Y), item);
        }
    }
}

} // namespace com::velk::quillmoor::scenes::game::common
