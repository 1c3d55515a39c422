/*
 * Moves a t-shirt between the inventory and a printing machine and opens the mini-game that prints
 * it. hitTest handles the door, the t-shirt and the screen, and each change of door or t-shirt is
 * saved at once. Which t-shirt is inside is kept in tshirtIndex, while whether it is printed is
 * read from the shared model each time it matters, so a finished mini-game shows up here without a
 * message.
 */
#include "app/scenes/game/level5/elements/ElementPrinter.h"

#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ElementParts.h"
#include "app/scenes/game/common/ILevel.h"
#include "app/scenes/game/common/Inventory.h"
#include "app/scenes/game/common/ItemDoor.h"
#include "app/scenes/game/level5/Level5.h"
#include "app/scenes/game/level5/Level5Constants.h"
#include "app/scenes/game/level5/Level5MiniGames.h"
#include "app/scenes/game/level5/Level5Resources.h"
#include "app/scenes/game/level5/minigames/ModelPrinter.h"
#include "core/graphics/SimpleSprite.h"

namespace com::velk::quillmoor::scenes::game::level5::elements {

using C = Level5Constants;
using common::ElementParts;
using minigames::ModelPrinter;

// The level's resources and its printer model must exist before this element is built, as both
// pointers are fetched once here and the model is later used without a null test.
ElementPrinter::ElementPrinter(Level5* owner, int elementKind, int elementX, int elementY)
    : SElement(elementKind, elementX, elementY), game(owner->game), level(owner),
      resources(owner->levelResources.get()), model(owner->modelPrinter.get()) {
    hitAreasList.add(HIT_DOOR, {3, 486}, 74);
    hitAreasList.add(HIT_DOOR_CLOSE, {123, 486}, 74);
    hitAreasList.add(HIT_SCREEN, {5, 277}, 74);
    // The model has already mended a stored index no t-shirt has.
    tshirtIndex = game->getState(C::STATE_PRINTER_TSHIRT_INDEX);
    itemDoor = std::make_unique<common::ItemDoor>(resources->printer_door.get(), false,
                                                  game->getState(C::STATE_PRINTER_DOOR_OPENED) == 1, 0.1f);
}

ElementPrinter::~ElementPrinter() = default;

bool ElementPrinter::isDoorOpen() const {
    return itemDoor->opened;
}

void ElementPrinter::setDoor(bool open) {
    ElementParts::playSound(*game, &managers::GameSounds::doorOpen);
    if (open) {
        itemDoor->open();
    } else {
        // Shutting the door starts the blink of the screen picture, which isScreenTshirtShown
        // reads and update counts down.
        screenTshirtVisibleTime = SCREEN_BLINK_TIME;
        itemDoor->close();
    }
    game->setState(C::STATE_PRINTER_DOOR_OPENED, open ? 1 : 0);
    game->saveState(true);
}

bool ElementPrinter::hitTest(int hitX, int hitY) {
    const std::vector<int> hits = hitAreasList.hitTest(hitX, hitY, game->getDrawX(x), y);
    // The door's state is read once, before any branch can change it, so one tap either opens or
    // closes.
    const bool open = itemDoor->opened;
    if (!open && ElementParts::isHit(hits, HIT_DOOR)) {
        setDoor(true);
        return true;
    }
    // This comes before the t-shirt on purpose of order: the two door circles overlap between x 49
    // and 77, and a tap there with the door open closes it instead of reaching inside.
    if (open && ElementParts::isHit(hits, HIT_DOOR_CLOSE)) {
        setDoor(false);
        return true;
    }
    if (open && ElementParts::isHit(hits, HIT_DOOR)) {
        common::Inventory& inventory = *game->inventory;
        // Taking out goes before putting in, so the machine cannot hold two. With a blank t-shirt
        // selected and one already inside, the first tap brings the old one out and a second puts
        // the new one in.
        if (tshirtIndex != ModelPrinter::TSHIRT_NONE) {
            ElementParts::playSound(*game, &managers::GameSounds::itemPick);
            const bool tshirt1 = tshirtIndex == ModelPrinter::TSHIRT_1;
            // Read before resetState below, so that the item handed out reflects the print as it
            // was before the machine is cleared.
            const bool printed = model->gameCompleted;
            inventory.addItem(tshirt1 ? (printed ? C::INVENTORY_TSHIRT1_PRINTED : C::INVENTORY_TSHIRT1)
                                      : (printed ? C::INVENTORY_TSHIRT2_PRINTED : C::INVENTORY_TSHIRT2));
            model->resetState();
            tshirtIndex = ModelPrinter::TSHIRT_NONE;
            game->setState(C::STATE_PRINTER_TSHIRT_INDEX, tshirtIndex);
            game->saveState(true);
            return true;
        }
        const int selected = inventory.activeItem;
        // Just the two blank t-shirts are accepted; a printed one, or any other item, leaves the
        // tap unhandled.
        if (selected == C::INVENTORY_TSHIRT1 || selected == C::INVENTORY_TSHIRT2) {
            tshirtIndex = selected == C::INVENTORY_TSHIRT1 ? ModelPrinter::TSHIRT_1 : ModelPrinter::TSHIRT_2;
            ElementParts::playSound(*game, &managers::GameSounds::itemPick);
            inventory.removeItem(selected);
            game->setState(C::STATE_PRINTER_TSHIRT_INDEX, tshirtIndex);
            game->saveState(true);
            return true;
        }
    }
    // The screen reacts with the door shut and an unprinted t-shirt inside. Once the print is done
    // the mini-game cannot be opened again until the machine is cleared and refilled.
    if (!open && tshirtIndex != ModelPrinter::TSHIRT_NONE && !model->gameCompleted &&
        ElementParts::isHit(hits, HIT_SCREEN)) {
        ElementParts::playSound(*game, &managers::GameSounds::click);
        level->miniGames->openGame(tshirtIndex == ModelPrinter::TSHIRT_1 ? C::MINI_GAME_PRINTER_1
                                                                         : C::MINI_GAME_PRINTER_2);
        return true;
    }
    return false;
}

void ElementPrinter::update() {
    if (screenTshirtVisibleTime > 0) {
        screenTshirtVisibleTime -= 1;
    }
    itemDoor->update();
}

// Each t-shirt has a pair of frames, blank then printed: index 1 blank gives 0, and index 2
// printed gives 2 * 1 + 1 = 3. The result has a meaning only with a t-shirt inside, which redraw
// checks first.
int ElementPrinter::tshirtFrame() const {
    return 2 * (tshirtIndex - 1) + (model->gameCompleted ? 1 : 0);
}

// Halving the timer makes each blink phase two frames long: 9 and 8 give 4, an even number, so the
// picture shows; 7 and 6 give 3 and hide it. At 0 it stays visible.
bool ElementPrinter::isScreenTshirtShown() const {
    return tshirtIndex != ModelPrinter::TSHIRT_NONE && !itemDoor->opened && (screenTshirtVisibleTime / 2) % 2 == 0;
}

void ElementPrinter::redraw(core::graphics::GameCanvas& canvas, int layerId) {
    if (layerId != common::ILevel::LAYER_MAIN) {
        return;
    }
    const float d = static_cast<float>(game->getDrawX(x));
    const float dy = static_cast<float>(y);
    ElementParts::draw(canvas, resources->printer_screen, d - 82, dy + 189);
    ElementParts::draw(canvas, resources->printer_base, d - 90, dy + 355);
    const bool inside = tshirtIndex != ModelPrinter::TSHIRT_NONE;
    if (resources->printer_lamp) {
        // The lamp's second frame needs both a t-shirt inside and a finished print.
        resources->printer_lamp->draw(canvas, d + 3, dy + 195, inside && model->gameCompleted ? 1 : 0);
    }
    if (inside) {
        if (resources->printer_tshirt) {
            resources->printer_tshirt->draw(canvas, d - 44, dy + 426, tshirtFrame());
        }
        if (isScreenTshirtShown() && resources->printer_screen_tshirt) {
            resources->printer_screen_tshirt->draw(canvas, d - 38, dy + 223, tshirtFrame());
        }
    }
    // The door is drawn last, so that it covers the t-shirt when shut.
    itemDoor->draw(canvas, d + 56, dy + 411, 0, 1, 5);
}

core::misc::Vector2 ElementPrinter::getPosition(const std::string& id) {
    return ElementParts::namedPosition(
        x, y, hitAreasList, id,
        {{"HIT_DOOR", HIT_DOOR}, {"HIT_DOOR_CLOSE", HIT_DOOR_CLOSE}, {"HIT_SCREEN", HIT_SCREEN}});
}

} // namespace com::velk::quillmoor::scenes::game::level5::elements
