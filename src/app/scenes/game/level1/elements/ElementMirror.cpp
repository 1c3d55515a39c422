/*
 * Runs a mirror above a table with a puzzle box, a spray and a hidden key. Spraying the mirror
 * brings out four prints one after another, and wiping each with the patch replaces it with a
 * digit. hitTest starts these sequences and saves their result at once, update plays them through
 * the sprayTime and cleanTime countdowns, and redraw paints the current step. The box puzzle lives
 * in a shared model that update polls for completion, which then releases the key.
 */
#include "app/scenes/game/level1/elements/ElementMirror.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/managers/GameSounds.h"
#include "app/managers/ResourcesManager.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ILevel.h"
#include "app/scenes/game/common/Inventory.h"
#include "app/scenes/game/common/ItemDropDown.h"
#include "app/scenes/game/common/ItemInteractive.h"
#include "app/scenes/game/level1/Level1.h"
#include "app/scenes/game/level1/Level1Constants.h"
#include "app/scenes/game/level1/Level1MiniGames.h"
#include "app/scenes/game/level1/Level1Resources.h"
#include "app/scenes/game/level1/minigames/ModelMirrorBox.h"
#include "app/scenes/game/common/ElementParts.h"
#include "core/graphics/SimpleSprite.h"
#include "core/misc/DrawFont.h"
#include "core/misc/Fountain.h"
#include "core/misc/Math.h"

namespace com::velk::quillmoor::scenes::game::level1::elements {

using common::ElementParts;

using common::ILevel;
using common::ItemDropDown;
using common::ItemInteractive;
using core::misc::Math;
using core::misc::Vector2;
using C = Level1Constants;

namespace {

// Offset of a print from the mirror element's position, with the angle it is drawn at.
struct PrintPlace {
    float x;
    float y;
    float angle;
};
// Top to bottom, so the digits read as the code.
constexpr std::array<PrintPlace, ElementMirror::PRINTS_COUNT> PRINT_PLACES = {{
    {-12, 219, -30},
    {37, 249, 37},
    {-15, 276, 39},
    {30, 297, 0},
}};

} // namespace

// Needs the owner's resources, and its box model if there is one, to exist already. Animations are
// not restored, only their end results: prints are either untouched or fully wiped.
ElementMirror::ElementMirror(Level1* owner, int elementKind, int elementX, int elementY)
    : SElement(elementKind, elementX, elementY), game(owner->game), level(owner),
      resources(owner->levelResources.get()), model(owner->modelMirrorBox.get()) {
    hitAreasList.add(HIT_BOTTLE, {1, 366}, 32);
    hitAreasList.add(HIT_BOX, {-21, 539}, 44);
    hitAreasList.add(HIT_BOX, {22, 539}, 44);
    hitAreasList.add(HIT_MIRROR, {8, 289}, 80);
    hitAreasList.add(HIT_MIRROR, {12, 234}, 80);
    hitAreasList.add(HIT_BOX1, {-32, 432}, 33);
    hitAreasList.add(HIT_BOX1, {-72, 432}, 33);
    hitAreasList.add(HIT_BOX2, {75, 432}, 33);
    hitAreasList.add(HIT_BOX2, {35, 432}, 33);
    hitAreasList.add(HIT_ITEMS, {-57, 371}, 26);
    hitAreasList.add(HIT_ITEMS, {-51, 329}, 32);
    hitAreasList.add(HIT_PRINT1, {-9, 219}, 24);
    hitAreasList.add(HIT_PRINT2, {39, 251}, 24);
    hitAreasList.add(HIT_PRINT3, {-14, 275}, 24);
    hitAreasList.add(HIT_PRINT4, {31, 299}, 24);
    hitAreasList.add(HIT_SPRAY, {69, 364}, 32);
    hitAreasList.add(HIT_SPRAY, {100, 340}, 24);

    itemKey = std::make_unique<ItemDropDown>(resources->dd_items.get(), -2.0f, 554.0f, 630.0f, 1.0f);
    itemItems = std::make_unique<ItemInteractive>(resources->mirror_items.get());
    itemBottle = std::make_unique<ItemInteractive>(resources->mirror_bottle.get());
    itemBoxTop = std::make_unique<ItemInteractive>(resources->mirror_box_top.get());
    itemBox1 = std::make_unique<ItemInteractive>(resources->mirror_table_box1.get());
    itemBox2 = std::make_unique<ItemInteractive>(resources->mirror_table_box2.get());
    sprayFountain = std::make_unique<core::misc::Fountain>(resources->spray_particle.get(), SPRAY_PARTICLES);

    // The slot is set when spraying starts, so a game reloaded in the middle of a spray shows all
    // four prints at once.
    printActive = game->getState(C::STATE_MIRROR_PRINT_ACTIVE) == 1;
    sprayTaken = game->getState(C::STATE_SPRAY_TAKEN) == 1;
    for (std::size_t i = 0; i < printObjects.size(); ++i) {
        core::misc::PhysicsObject& print = printObjects[i];
        print.x = PRINT_PLACES[i].x;
        print.y = PRINT_PLACES[i].y;
        print.angle = PRINT_PLACES[i].angle;
        print.active = printActive;
        // The four print slots are addressed as the first plus i, so their ids must stay
        // consecutive.
        print.frame = game->getState(C::STATE_MIRROR_PRINT1 + static_cast<int>(i)) == 1 ? PRINT_WIPED : 0;
    }
    // Setting this now keeps update() from playing the lid's jump and the key sound again for a
    // box solved earlier; an untaken key is put in place directly instead.
    keySearched = model != nullptr && model->gameCompleted;
    keyTaken = game->getState(C::STATE_MIRROR_BOX_KEY_TAKEN) == 1;
    if (keySearched && !keyTaken) {
        itemKey->setActiveFast();
    }
}

ElementMirror::~ElementMirror() = default;

void ElementMirror::playSound(const std::string managers::GameSounds::*sound) {
    game::common::ElementParts::playSound(*game, sound);
}

// The first match wins and uses up the tap. Pickups come first, then the box and the loose things
// on the table, and the mirror itself last, where the result depends on the item held.
bool ElementMirror::hitTest(int hitX, int hitY) {
    const int drawX = game->getDrawX(x);
    const std::vector<int> hits = hitAreasList.hitTest(hitX, hitY, drawX, y);
    auto hit = [&hits](int id) { return game::common::ElementParts::isHit(hits, id); };
    common::Inventory& inventory = *game->inventory;

    // The key has its own hit test because it is a separate item and not part of hitAreasList.
    if (itemKey->isActive() && itemKey->hitTest(hitX, hitY, drawX, y)) {
        playSound(&managers::GameSounds::keyPick);
        keyTaken = true;
        itemKey->setActive(false);
        inventory.addItem(C::INVENTORY_KEY_MIRROR_BOX);
        game->setState(C::STATE_MIRROR_BOX_KEY_TAKEN, 1);
        game->saveState(true);
        return true;
    }
    if (!sprayTaken && hit(HIT_SPRAY)) {
        playSound(&managers::GameSounds::itemPick);
        sprayTaken = true;
        inventory.addItem(C::INVENTORY_SPRAY);
        game->setState(C::STATE_SPRAY_TAKEN, 1);
        game->saveState(true);
        return true;
    }
    if (hit(HIT_BOX)) {
        // A missing model counts as solved: the lid hops and no mini game is opened.
        if (model == nullptr || model->gameCompleted) {
            playSound(&managers::GameSounds::itemJump);
            itemBoxTop->jump();
        } else {
            playSound(&managers::GameSounds::click);
            level->miniGames->openGame(C::MINI_GAME_MIRROR_BOX);
        }
        return true;
    }
    if (hit(HIT_BOX1) || hit(HIT_BOX2)) {
        playSound(&managers::GameSounds::doorShake);
        (hit(HIT_BOX1) ? itemBox1 : itemBox2)->shake(ItemInteractive::SHAKE_TIME);
        return true;
    }
    if (hit(HIT_ITEMS) || hit(HIT_BOTTLE)) {
        playSound(&managers::GameSounds::itemJump);
        (hit(HIT_ITEMS) ? itemItems : itemBottle)->jump();
        return true;
    }
    if (inventory.activeItem == C::INVENTORY_SPRAY && hit(HIT_MIRROR)) {
        playSound(&managers::GameSounds::spray);
        sprayTime = SPRAY_TIME;
        printActive = true;
        // The spray is used up by one application, so the mirror cannot be sprayed twice.
        inventory.removeItem(inventory.activeItem);
        game->setState(C::STATE_MIRROR_PRINT_ACTIVE, 1);
        game->saveState(true);
        return true;
    }
    // Waits for both countdowns to finish, because cleanTime and cleanPrintId are shared by all
    // prints and a second wipe would cut off the first.
    if (printActive && sprayTime == 0 && cleanTime == 0 && inventory.activeItem == C::INVENTORY_PATCH) {
        int printId = -1;
        for (int i = 1; i <= PRINTS_COUNT; ++i) {
            // Prints with a frame above 1 are passed over. There is no break, so if several
            // matched, the highest number would be taken.
            if (printObjects[static_cast<std::size_t>(i - 1)].frame <= 1 && hit(HIT_PRINT1 + i - 1)) {
                printId = i;
            }
        }
        if (printId < 0) {
            // A patch held away from any unwiped print does not use up the tap.
            return false;
        }
        cleanPrintId = printId;
        playSound(&managers::GameSounds::windowCleaning);
        // Set before the check below, so that the fourth wipe counts itself. Print 3 writes the
        // first slot plus 2.
        game->setState(C::STATE_MIRROR_PRINT1 + printId - 1, 1);
        bool allWiped = true;
        for (int i = 0; i < PRINTS_COUNT; ++i) {
            allWiped = allWiped && game->getState(C::STATE_MIRROR_PRINT1 + i) == 1;
        }
        // The patch stays in the inventory until the last print is done, as each wipe needs it in
        // hand.
        if (allWiped) {
            inventory.removeItem(inventory.activeItem);
        }
        game->saveState(true);
        // Starts the animation only; the wipe is already saved, and update() changes the visible
        // frame later.
        cleanTime = CLEAN_TIME;
        return true;
    }
    return false;
}

void ElementMirror::update() {
    // The mini game finishes elsewhere, so its result is noticed here. keySearched makes the
    // reveal happen once.
    if (model != nullptr && model->gameCompleted && !keySearched) {
        keySearched = true;
        itemBoxTop->jump();
        playSound(&managers::GameSounds::keyDropDown);
        itemKey->setActive(true);
    }
    if (sprayTime > 0) {
        sprayBaloonScaleTime += 0.15f;
        sprayTime -= 1;
        const float t = static_cast<float>(sprayTime);
        // The can sways by up to 15 sideways and 30 up and down as the countdown falls; redraw
        // moves the can and its balloon by the same values.
        sprayX = 15.0f * Math::sin(0.1f * t);
        sprayY = 30.0f * Math::cos(0.05f * t);
        sprayFountain->addItems(1, {sprayX + 40.0f, static_cast<float>(y) + 256.0f + sprayY},
                                {-3.0f, 1.0f - 4.0f * Math::random()});
        // Prints appear from top to bottom at 30, 20, 10 and 0 updates left. The equality tests
        // rely on sprayTime falling by exactly one per update; a larger step could skip a print.
        if (sprayTime == 30) {
            playSound(&managers::GameSounds::spray);
            printObjects[0].active = true;
        } else if (sprayTime == 20) {
            printObjects[1].active = true;
        } else if (sprayTime == 10) {
            printObjects[2].active = true;
        } else if (sprayTime == 0) {
            printObjects[3].active = true;
        }
    }
    if (cleanTime > 0) {
        cleanTime -= 1;
        const float t = static_cast<float>(cleanTime);
        // The patch rubs up to 30 to each side and 10 up and down around the print.
        patchX = 30.0f * Math::cos(0.2f * t);
        patchY = 10.0f * Math::sin(0.1f * t);
        if (cleanPrintId >= 1 && cleanPrintId <= PRINTS_COUNT) {
            core::misc::PhysicsObject& print = printObjects[static_cast<std::size_t>(cleanPrintId - 1)];
            // The print changes to frame 1 with 20 updates left and is fully wiped at 0, which is
            // when its digit replaces it.
            if (cleanTime == 20) {
                print.frame = 1;
            } else if (cleanTime == 0) {
                print.frame = PRINT_WIPED;
            }
        }
    }
    // Updated outside the countdowns, so particles already in the air and hops in progress carry
    // on after spraying ends.
    sprayFountain->update();
    itemKey->update();
    itemItems->update();
    itemBottle->update();
    itemBoxTop->update();
    itemBox1->update();
    itemBox2->update();
}

void ElementMirror::redraw(core::graphics::GameCanvas& canvas, int layerId) {
    const float dx = static_cast<float>(game->getDrawX(x));
    const float dy = static_cast<float>(y);
    // Only the key is on the front layer, so it is drawn apart from the rest of the mirror.
    if (layerId == ILevel::LAYER_FRONT) {
        itemKey->draw(canvas, dx, dy, C::DD_KEY_MIRROR_BOX);
        return;
    }
    if (layerId != ILevel::LAYER_MAIN) {
        return;
    }
    auto draw = [&](const std::unique_ptr<core::graphics::SimpleSprite>& sprite, float ox, float oy) {
        game::common::ElementParts::draw(canvas, sprite, dx + ox, dy + oy);
    };
    draw(resources->mirror, -85, 146);

    const core::misc::DrawFont* font = game->resourcesManager->blueFont.get();
    for (std::size_t i = 0; i < printObjects.size(); ++i) {
        const core::misc::PhysicsObject& print = printObjects[i];
        if (!print.active) {
            continue;
        }
        if (print.frame == PRINT_WIPED) {
            if (font != nullptr) {
                // The font takes text, so the single code character is wrapped in a terminated
                // string.
                const char digit[2] = {C::MIRROR_CODE[i], '\0'};
                font->singleLineOut(&canvas, dx + print.x, dy + print.y - 20.0f, digit,
                                    core::misc::DrawFont::ALIGN_CENTER, {0.55f, 0.55f});
            }
        } else if (resources->mirror_print) {
            resources->mirror_print->draw(canvas, dx + print.x, dy + print.y, print.frame, {1.0f, 1.0f}, print.angle,
                                          {0.5f, 0.5f});
        }
    }
    if (cleanTime > 0 && cleanPrintId >= 1 && cleanPrintId <= PRINTS_COUNT && resources->patch) {
        const core::misc::PhysicsObject& print = printObjects[static_cast<std::size_t>(cleanPrintId - 1)];
        // patchX serves as the angle as well, so the patch tilts as it sweeps: 30 to the side also
        // means an angle of 30.
        resources->patch->draw(canvas, dx + print.x + patchX, dy + print.y + patchY, 0, {1.0f, 1.0f}, patchX,
                               {0.5f, 0.5f});
    }
    sprayFountain->draw(canvas, dx, dy);

    // The table and what stands on it are painted after the mirror and the particles, and so cover
    // them.
    draw(resources->mirror_table, -138, 386);
    itemBox1->draw(canvas, dx - 104, dy + 403, 0);
    itemBox2->draw(canvas, dx + 2, dy + 402, 0);
    itemBottle->draw(canvas, dx - 31, dy + 322, 0);
    itemItems->draw(canvas, dx - 78, dy + 299, 0);
    if (!sprayTaken) {
        draw(resources->mirror_spray, 33, 315);
    }

    draw(resources->mirror_box, -73, 523);
    // The lid comes before the blocks, which are painted on top of it.
    itemBoxTop->draw(canvas, dx - 76, dy + 489, 0);
    if (model != nullptr && resources->mirror_box_block) {
        for (int i = 0; i < minigames::ModelMirrorBox::FIELD_WIDTH; ++i) {
            for (int j = 0; j < minigames::ModelMirrorBox::FIELD_HEIGHT; ++j) {
                const int v = model->cell(i, j);
                // 0 is an empty cell, and other values are one above their sprite frame, so 1
                // draws frame 0.
                if (v > 0) {
                    // Cells are 8 apart: i = 1, j = 2 lands at -12, 529 from the element. Adding
                    // the lid's yOffset makes the blocks hop with it.
                    resources->mirror_box_block->draw(canvas, dx + static_cast<float>(8 * i - 20),
                                                      dy + static_cast<float>(513 + 8 * j) + itemBoxTop->yOffset,
                                                      v - 1);
                }
            }
        }
    }
    if (sprayTime > 0) {
        draw(resources->spray, 20 + sprayX, 248 + sprayY);
        if (resources->spray_balloon) {
            // Makes the balloon pulse between half and full height: a cosine of 0 gives 0.5, and 1
            // or -1 gives 1.
            const float scaleY = 0.5f + std::fabs(0.5f * Math::cos(sprayBaloonScaleTime));
            resources->spray_balloon->draw(canvas, dx + 68 + sprayX, dy + 266 + sprayY, 0, {1.0f, scaleY}, 6.0f,
                                           {0.0f, 0.5f});
        }
    }
}

Vector2 ElementMirror::getPosition(const std::string& id) {
    Vector2 point{static_cast<float>(x), static_cast<float>(y)};
    int hitId = -1;
    if (id == "HIT_BOX") {
        hitId = HIT_BOX;
    } else if (id == "HIT_SPRAY") {
        hitId = HIT_SPRAY;
    } else if (id == "HIT_MIRROR") {
        hitId = HIT_MIRROR;
    } else if (id == "itemKey") {
        // The key's place comes from the item itself, 20 higher, and is returned without going
        // through the hit areas.
        point.x += static_cast<float>(itemKey->getX());
        point.y += static_cast<float>(itemKey->getY() - 20);
        return point;
    }
    game::common::ElementParts::addMiddle(point, hitAreasList, hitId);
    return point;
}

} // namespace com::velk::quillmoor::scenes::game::level1::elements
