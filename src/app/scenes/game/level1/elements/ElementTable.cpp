/*
 * Runs a table that holds an aquarium, two puzzle boxes and a piece of cheese. Taps on the
 * aquarium or a box can open a mini-game, and its solution comes back through gameCompleted in the
 * matching model. update() watches those models and drops one reward for each: the fish key, the
 * scissors or the box key. hitTest() then turns a tapped reward into an inventory item and a saved
 * flag, which the constructor reads to restore the scene. The rest is motion: water, bubbles and a
 * fish that swims to and fro.
 */
#include "app/scenes/game/level1/elements/ElementTable.h"

#include <algorithm>
#include <vector>

#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ILevel.h"
#include "app/scenes/game/common/Inventory.h"
#include "app/scenes/game/common/ItemDropDown.h"
#include "app/scenes/game/common/ItemInteractive.h"
#include "app/scenes/game/level1/Level1.h"
#include "app/scenes/game/level1/Level1Constants.h"
#include "app/scenes/game/level1/Level1MiniGames.h"
#include "app/scenes/game/level1/Level1Resources.h"
#include "app/scenes/game/level1/minigames/ModelFishing.h"
#include "app/scenes/game/level1/minigames/ModelTableBox1.h"
#include "app/scenes/game/level1/minigames/ModelTableBox2.h"
#include "app/scenes/game/common/ElementParts.h"
#include "core/graphics/SimpleSprite.h"
#include "core/misc/Math.h"

namespace com::velk::quillmoor::scenes::game::level1::elements {

using common::ElementParts;

using common::ILevel;
using managers::GameSounds;
using common::ItemDropDown;
using common::ItemInteractive;
using core::misc::Math;
using core::misc::Vector2;
using C = Level1Constants;

// The level must have created the three models before this element, since gameCompleted is read
// from each of them here.
ElementTable::ElementTable(Level1* owner, int elementKind, int elementX, int elementY)
    : SElement(elementKind, elementX, elementY), game(owner->game), level(owner),
      resources(owner->levelResources.get()), modelBox1(owner->modelTableBox1.get()),
      modelBox2(owner->modelTableBox2.get()), modelFishing(owner->modelFishing.get()) {
    hitAreasList.add(HIT_AQUARIUM, {-42, 314}, 74);
    hitAreasList.add(HIT_BOX1, {-59, 517}, 67);
    hitAreasList.add(HIT_BOX2, {65, 530}, 56);
    hitAreasList.add(HIT_CHEESE, {98, 360}, 37);

    waterAnimation.frameSpeed = 0.2f;
    bubbles = std::make_unique<common::Bubbles>(resources->table_bubble.get());
    bubbles->xSpeed = 0.1f;
    bubbles->ySpeed = -1.0f;
    bubbles->minY = -70;

    const core::graphics::SimpleSprite* dd = resources->dd_items.get();
    itemKey = std::make_unique<ItemDropDown>(dd, 61.0f, 530.0f, 630.0f, 1.0f);
    itemFishKey = std::make_unique<ItemDropDown>(dd, -43.0f, 267.0f, 630.0f, -2.0f);
    itemScissors = std::make_unique<ItemDropDown>(dd, -62.0f, 516.0f, 630.0f, -0.5f);
    itemBox1Top = std::make_unique<ItemInteractive>(resources->table_box1_top.get());
    itemBox2Top = std::make_unique<ItemInteractive>(resources->table_box2_top.get());
    itemAquarium = std::make_unique<ItemInteractive>(resources->table_aquarium.get());

    // Each reward has two flags: the searched one comes from the puzzle, the taken one from the
    // saved state. Solved but not taken brings the item back at once, and copying the solved state
    // keeps update() from dropping it a second time.
    keySearched = modelBox2->gameCompleted;
    keyTaken = game->getState(C::STATE_TABLE_BOX_KEY_TAKEN) == 1;
    if (keySearched && !keyTaken) {
        itemKey->setActiveFast();
    }
    fishKeySearched = modelFishing->gameCompleted;
    fishKeyTaken = game->getState(C::STATE_FISH_KEY_TAKEN) == 1;
    if (fishKeySearched && !fishKeyTaken) {
        itemFishKey->setActiveFast();
    }
    scissorsSearched = modelBox1->gameCompleted;
    scissorsTaken = game->getState(C::STATE_SCISSORS_TAKEN) == 1;
    if (scissorsSearched && !scissorsTaken) {
        itemScissors->setActiveFast();
    }
    // The cheese lies in the open with no puzzle before it, so it needs only the taken flag.
    cheeseTaken = game->getState(C::STATE_CHEESE_TAKEN) == 1;
}

ElementTable::~ElementTable() = default;

void ElementTable::playSound(const std::string GameSounds::*sound) {
    game::common::ElementParts::playSound(*game, sound);
}

// Callers add the item to the inventory first, so the save made here follows both changes.
void ElementTable::storeTaken(int slot) {
    game->setState(slot, 1);
    game->saveState(true);
}

bool ElementTable::hitTest(int hitX, int hitY) {
    const int drawX = game->getDrawX(x);
    const std::vector<int> hits = hitAreasList.hitTest(hitX, hitY, drawX, y);
    auto hit = [&hits](int id) { return game::common::ElementParts::isHit(hits, id); };

    // Released rewards are tested before the hit areas because they start on top of them. The
    // scissors begin at -62, 516, right by the box 1 area at -59, 517, where a tap would otherwise
    // just make the lid jump.
    if (itemKey->isActive() && itemKey->hitTest(hitX, hitY, drawX, y)) {
        playSound(&GameSounds::keyPick);
        keyTaken = true;
        itemKey->setActive(false);
        game->inventory->addItem(C::INVENTORY_KEY_TABLE_BOX);
        storeTaken(C::STATE_TABLE_BOX_KEY_TAKEN);
        return true;
    }
    if (itemFishKey->isActive() && itemFishKey->hitTest(hitX, hitY, drawX, y)) {
        playSound(&GameSounds::keyPick);
        fishKeyTaken = true;
        itemFishKey->setActive(false);
        game->inventory->addItem(C::INVENTORY_KEY_FISH);
        storeTaken(C::STATE_FISH_KEY_TAKEN);
        return true;
    }
    if (itemScissors->isActive() && itemScissors->hitTest(hitX, hitY, drawX, y)) {
        playSound(&GameSounds::itemPick);
        scissorsTaken = true;
        itemScissors->setActive(false);
        game->inventory->addItem(C::INVENTORY_SCISSORS);
        storeTaken(C::STATE_SCISSORS_TAKEN);
        return true;
    }
    // Once the cheese is taken its area is ignored, and the tap goes on to the tests below.
    if (!cheeseTaken && hit(HIT_CHEESE)) {
        playSound(&GameSounds::itemPick);
        cheeseTaken = true;
        game->inventory->addItem(C::INVENTORY_CHEESE);
        storeTaken(C::STATE_CHEESE_TAKEN);
        return true;
    }
    if (hit(HIT_AQUARIUM)) {
        // Fishing starts only while the rod is the active inventory item; having it without
        // selecting it just makes the aquarium jump.
        if (game->inventory->activeItem != C::INVENTORY_ROD) {
            playSound(&GameSounds::itemJump);
            itemAquarium->jump();
        } else {
            playSound(&GameSounds::fishing);
            level->miniGames->openGame(C::MINI_GAME_FISHING);
        }
        return true;
    }
    if (hit(HIT_BOX1)) {
        // A solved box only moves its lid, so its puzzle is not opened again from here.
        if (modelBox1->gameCompleted) {
            playSound(&GameSounds::itemJump);
            itemBox1Top->jump();
        } else {
            playSound(&GameSounds::click);
            level->miniGames->openGame(C::MINI_GAME_TABLE_BOX1);
        }
        return true;
    }
    if (hit(HIT_BOX2)) {
        if (modelBox2->gameCompleted) {
            playSound(&GameSounds::itemJump);
            itemBox2Top->jump();
        } else {
            playSound(&GameSounds::click);
            level->miniGames->openGame(C::MINI_GAME_TABLE_BOX2);
        }
        return true;
    }
    return false;
}

void ElementTable::update() {
    // Rewards drop the first time the panorama runs with their puzzle solved.
    if (modelFishing->gameCompleted && !fishKeySearched) {
        // Setting the flag makes the block run once. The fish key comes out of no box, so unlike
        // the two rewards below it moves no lid.
        fishKeySearched = true;
        playSound(&GameSounds::keyDropDown);
        itemFishKey->setActive(true);
    }
    if (modelBox1->gameCompleted && !scissorsSearched) {
        scissorsSearched = true;
        itemBox1Top->jump();
        playSound(&GameSounds::itemDropDown);
        itemScissors->setActive(true);
    }
    if (modelBox2->gameCompleted && !keySearched) {
        keySearched = true;
        itemBox2Top->jump();
        playSound(&GameSounds::keyDropDown);
        itemKey->setActive(true);
    }

    // Bubbles are added only when the count runs down from a positive value; at zero this whole
    // block is skipped.
    if (bubbleTime > 0) {
        bubbleTime -= 1;
        if (bubbleTime == 0) {
            // With random() between 0 and 1 the bubble starts between -20 and 20 across; 0.25
            // gives 10.
            bubbles->addBubble(static_cast<int>(20.0f - 40.0f * Math::random()), 0, 1.0f);
            // A random value of 0.5 gives 25 updates until the next bubble. The added 10 keeps the
            // count above zero, as a new count of 0 would end the bubbles for good.
            bubbleTime = static_cast<int>(30.0f * Math::random()) + 10;
        }
    }
    bubbles->update();

    fishTime += 1;
    // The cosine keeps the fish within 30 units on either side of its centre and slows it down
    // near the turns.
    const float offset = 30.0f * Math::cos(static_cast<float>(fishTime) * 0.05f);
    // Compares with the fishX of the previous update, so it has to come before the new value is
    // stored: moving from 12 to 10 gives -1.
    fishDir = offset > fishX ? 1.0f : -1.0f;
    fishX = offset;

    waterAnimation.updateFramesLoop();
    itemBox1Top->update();
    itemBox2Top->update();
    itemKey->update();
    itemFishKey->update();
    itemScissors->update();
    itemAquarium->update();
}

// Paints from back to front, so the order of the calls decides what covers what, such as a lid
// over its box.
void ElementTable::drawMain(core::graphics::GameCanvas& canvas, float dx, float dy) {
    resources->table->draw(canvas, dx - 195.0f, dy + 370.0f, 0);
    if (!cheeseTaken) {
        resources->table_cheese->draw(canvas, dx + 50.0f, dy + 323.0f, 0);
    }
    resources->table_box1->draw(canvas, dx - 128.0f, dy + 484.0f, 0);
    itemBox1Top->draw(canvas, dx - 130.0f, dy + 447.0f, 0);
    // The lid carries a miniature of the puzzle as it stands.
    for (int i = 0; i < minigames::ModelTableBox1::FIELD_WIDTH; ++i) {
        for (int j = 0; j < minigames::ModelTableBox1::FIELD_HEIGHT; ++j) {
            const int v = modelBox1->cell(i, j);
            // Zero means an empty cell; other values pick frame v - 1, so 3 shows frame 2. The
            // cell at i = 2, j = 1 lands at dx - 58.4, dy + 491, plus the lid's yOffset, which
            // keeps the miniature on the lid while it jumps.
            if (v > 0) {
                resources->table_box1_cell->draw(canvas, dx - 71.0f + 6.3f * static_cast<float>(i),
                                                 dy + 485.0f + 6.0f * static_cast<float>(j) + itemBox1Top->yOffset,
                                                 v - 1);
            }
        }
    }
    resources->table_box2->draw(canvas, dx + 4.0f, dy + 495.0f, 0);
    itemBox2Top->draw(canvas, dx + 1.0f, dy + 467.0f, modelBox2->gameCompleted ? 1 : 0);
    itemAquarium->draw(canvas, dx - 129.0f, dy + 224.0f, 0);

    // The objects, water, bubbles and fish below add these offsets, so the contents move together
    // with the jumping aquarium.
    const float ax = itemAquarium->xOffset;
    const float ay = itemAquarium->yOffset;
    static constexpr Vector2 OBJECTS[] = {{-58.0f, 358.0f}, {-41.0f, 353.0f}, {-77.0f, 356.0f}, {-23.0f, 356.0f}};
    for (int n = 0; n < 4; ++n) {
        // Object n disappears once n + 1 things have been caught: with itemsCatched at 2 the first
        // two are gone and the last two still show.
        if (modelFishing->itemsCatched < n + 1) {
            resources->table_fishing_item->draw(canvas, dx + OBJECTS[n].x + ax, dy + OBJECTS[n].y + ay, 0);
        }
    }
    resources->table_water->draw(canvas, dx - 94.0f + ax, dy + 255.0f + ay, waterAnimation.currentFrame);
    bubbles->draw(canvas, dx - 41.0f + ax, dy + 346.0f + ay);
    // fishDir goes in as the horizontal scale, so -1 mirrors the fish to face the way it swims.
    resources->table_fish->draw(canvas, dx - 44.0f + fishX + ax, dy + 297.0f + ay, 0, {fishDir, 1.0f}, 0.0f,
                                {0.5f, 0.5f});
}

// The rewards are drawn only in the front layer's pass, apart from the table they drop from; other
// layers draw nothing.
void ElementTable::redraw(core::graphics::GameCanvas& canvas, int layerId) {
    const float dx = static_cast<float>(game->getDrawX(x));
    const float dy = static_cast<float>(y);
    if (layerId == ILevel::LAYER_MAIN) {
        drawMain(canvas, dx, dy);
    } else if (layerId == ILevel::LAYER_FRONT) {
        itemKey->draw(canvas, dx, dy, C::DD_KEY_TABLE_BOX);
        itemFishKey->draw(canvas, dx, dy, C::DD_KEY_FISH);
        itemScissors->draw(canvas, dx, dy, C::DD_SCISSORS);
    }
}

// Unknown ids leave p at zero and give the table's own origin. Item positions are read at the
// moment of the call, so ask again after the item has moved.
Vector2 ElementTable::getPosition(const std::string& id) {
    Vector2 p{0.0f, 0.0f};
    if (id == "HIT_AQUARIUM") {
        p = hitAreasList.getMiddle(HIT_AQUARIUM);
    } else if (id == "HIT_BOX1") {
        p = hitAreasList.getMiddle(HIT_BOX1);
    } else if (id == "HIT_BOX2") {
        p = hitAreasList.getMiddle(HIT_BOX2);
    } else if (id == "HIT_CHEESE") {
        p = hitAreasList.getMiddle(HIT_CHEESE);
    } else if (id == "itemKey") {
        // Aims 20 less in y than the item itself: a key at 530 gives 510 before the table's y is
        // added.
        p = {static_cast<float>(itemKey->getX()), static_cast<float>(itemKey->getY() - 20)};
    } else if (id == "itemFishKey") {
        p = {static_cast<float>(itemFishKey->getX()), static_cast<float>(itemFishKey->getY() - 20)};
    } else if (id == "itemScissors") {
        p = {static_cast<float>(itemScissors->getX()), static_cast<float>(itemScissors->getY() - 20)};
    }
    // Uses the stored x, while hitTest() and redraw() work with getDrawX(x), so the result must be
    // converted before it is compared with a tap.
    return {p.x + static_cast<float>(x), p.y + static_cast<float>(y)};
}

} // namespace com::velk::quillmoor::scenes::game::level1::elements
