/*
 * Runs a table that carries three puzzles and hands out their prizes. A tap in hitTest() opens a
 * puzzle, update() notices that its model has become completed and releases the prize once, and
 * redraw() reads the models of the two boxes to paint their current wheel positions on the lids.
 * For each prize one flag records that it was released and another that it was taken. The
 * constructor rebuilds both from the models and the saved state, so the level must have its
 * resources and models ready before it builds this element.
 */
#include "app/scenes/game/level3/elements/ElementTable.h"

#include <cmath>

#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ElementParts.h"
#include "app/scenes/game/common/ILevel.h"
#include "app/scenes/game/common/Inventory.h"
#include "app/scenes/game/common/ItemDropDown.h"
#include "app/scenes/game/common/ItemInteractive.h"
#include "app/scenes/game/level3/Level3.h"
#include "app/scenes/game/level3/Level3Constants.h"
#include "app/scenes/game/level3/Level3MiniGames.h"
#include "app/scenes/game/level3/Level3Resources.h"
#include "app/scenes/game/level3/minigames/ModelBook.h"
#include "app/scenes/game/level3/minigames/ModelTableBox1.h"
#include "app/scenes/game/level3/minigames/ModelTableBox2.h"
#include "core/graphics/SimpleSprite.h"
#include "core/misc/Common.h"
#include "core/misc/Math.h"

namespace com::velk::quillmoor::scenes::game::level3::elements {

using common::ElementParts;
using common::ItemDropDown;
using common::ItemInteractive;
using core::misc::Common;
using core::misc::Math;
using minigames::ModelTableBox2;
using C = Level3Constants;

ElementTable::ElementTable(Level3* owner, int elementKind, int elementX, int elementY)
    : SElement(elementKind, elementX, elementY), game(owner->game), level(owner),
      resources(owner->levelResources.get()), modelTableBox1(owner->modelTableBox1.get()),
      modelTableBox2(owner->modelTableBox2.get()), modelBook(owner->modelBook.get()) {
    // Four circles in a row stand in for the long flat book. Their centres lie 37 apart with a
    // radius of 32, so neighbours overlap and the row reaches from -116 to 59 without a gap.
    for (int bx : {-47, -84, -10, 27}) {
        hitAreasList.add(HIT_BOOK, {static_cast<float>(bx), 339}, 32);
    }
    hitAreasList.add(HIT_BOX1, {-53, 525}, 64);
    hitAreasList.add(HIT_BOX2, {61, 536}, 53);
    hitAreasList.add(HIT_ITEMS, {108, 287}, 33);
    hitAreasList.add(HIT_ITEMS, {111, 340}, 29);
    hitAreasList.add(HIT_KEY, {-32, 286}, 33);
    itemBox1Top = std::make_unique<ItemInteractive>(resources->table_box1_top.get());
    itemBox2Top = std::make_unique<ItemInteractive>(resources->table_box2_top.get());
    itemItems = std::make_unique<ItemInteractive>(resources->table_items.get());
    itemBook = std::make_unique<ItemInteractive>(resources->table_book.get());
    // The prizes start near the middle of the hit circles of their boxes: -55, 515 beside -53, 525
    // for the key and 59, 543 beside 61, 536 for the scissors. If a box is moved, both places must
    // change.
    itemKey = std::make_unique<ItemDropDown>(resources->dd_items.get(), -55.0f, 515.0f, 630.0f, -1.0f);
    itemScissors = std::make_unique<ItemDropDown>(resources->dd_items.get(), 59.0f, 543.0f, 630.0f, 1.0f);

    // Taking the flag from the model here means update() finds it already set and does not release
    // the key again when a solved level is entered. A key that was released but not taken is made
    // active directly instead.
    keySearched = modelTableBox1->gameCompleted;
    keyTaken = game->getState(C::STATE_TABLE_BOX_KEY_TAKEN) == 1;
    if (keySearched && !keyTaken) {
        itemKey->setActiveFast();
    }
    scissorsSearched = modelTableBox2->gameCompleted;
    scissorsTaken = game->getState(C::STATE_SCISSORS_TAKEN) == 1;
    if (scissorsSearched && !scissorsTaken) {
        itemScissors->setActiveFast();
    }
    // The book key has no drop item to activate; isBookKeyFloating() works out from these two
    // flags whether it is shown and can be taken.
    bookKeySearched = modelBook->gameCompleted;
    bookKeyTaken = game->getState(C::STATE_BOOK_KEY_TAKEN) == 1;
}

ElementTable::~ElementTable() = default;

// The solved argument comes from the model and not from the searched flags, so the answer changes
// as soon as the puzzle is completed, even before update() has released the prize.
void ElementTable::openOrJump(bool solved, ItemInteractive& part, int miniGame) {
    if (solved) {
        ElementParts::playSound(*game, &managers::GameSounds::itemJump);
        part.jump();
    } else {
        ElementParts::playSound(*game, &managers::GameSounds::click);
        level->miniGames->openGame(miniGame);
    }
}

bool ElementTable::hitTest(int hitX, int hitY) {
    const int drawX = game->getDrawX(x);
    // Loose prizes are asked before the table's own areas, because they start in front of the
    // boxes and a tap there would otherwise reach the box behind them.
    if (ElementParts::pickUpKey(*game, *itemKey, hitX, hitY, drawX, y, C::INVENTORY_KEY_TABLE_BOX,
                                C::STATE_TABLE_BOX_KEY_TAKEN)) {
        keyTaken = true;
        return true;
    }
    if (itemScissors->hitTest(hitX, hitY, drawX, y)) {
        ElementParts::playSound(*game, &managers::GameSounds::itemPick);
        scissorsTaken = true;
        // The scissors are switched off before the item is stored, so they stop being a target on
        // the table once they are in the inventory. The state slot is set before saveState(), so
        // that the save includes it.
        itemScissors->setActive(false);
        game->inventory->addItem(C::INVENTORY_SCISSORS);
        game->setState(C::STATE_SCISSORS_TAKEN, 1);
        game->saveState(true);
        return true;
    }
    const std::vector<int> hits = hitAreasList.hitTest(hitX, hitY, drawX, y);
    // The key circle overlaps the book circles: its centre is about 55 from the one at -47, 339,
    // while the radii add up to 65. It must therefore be tested before the book. When no key
    // floats there, the hit is ignored and the tap falls through to the areas below.
    if (isBookKeyFloating() && ElementParts::isHit(hits, HIT_KEY)) {
        bookKeyTaken = true;
        ElementParts::takeItem(*game, C::INVENTORY_KEY_BOOK, C::STATE_BOOK_KEY_TAKEN);
        return true;
    }
    if (ElementParts::isHit(hits, HIT_BOOK)) {
        openOrJump(modelBook->gameCompleted, *itemBook, C::MINI_GAME_BOOK);
        return true;
    }
    if (ElementParts::isHit(hits, HIT_ITEMS)) {
        ElementParts::playSound(*game, &managers::GameSounds::itemJump);
        itemItems->jump();
        return true;
    }
    // The two box circles overlap by a narrow strip, with centres about 114.5 apart and radii
    // adding up to 117. Box 1 wins there because it is tested first.
    if (ElementParts::isHit(hits, HIT_BOX1)) {
        openOrJump(modelTableBox1->gameCompleted, *itemBox1Top, C::MINI_GAME_TABLE_BOX1);
        return true;
    }
    if (ElementParts::isHit(hits, HIT_BOX2)) {
        openOrJump(modelTableBox2->gameCompleted, *itemBox2Top, C::MINI_GAME_TABLE_BOX2);
        return true;
    }
    return false;
}

void ElementTable::update() {
    // The models are polled, since the puzzles are solved outside this element. The searched flag
    // turns the lasting completed state into a single event; without it the lid would jump and the
    // key would be released on every update.
    if (modelTableBox1->gameCompleted && !keySearched) {
        keySearched = true;
        itemBox1Top->jump();
        ElementParts::releaseKey(*game, *itemKey);
    }
    if (modelTableBox2->gameCompleted && !scissorsSearched) {
        scissorsSearched = true;
        itemBox2Top->jump();
        ElementParts::playSound(*game, &managers::GameSounds::itemDropDown);
        itemScissors->setActive(true);
    }
    if (modelBook->gameCompleted) {
        bookKeySearched = true;
    }
    // The angle is in radians, so the floating key needs about 31 updates for one full swing.
    bookKeyAnimation += 0.2f;
    itemBox1Top->update();
    itemBox2Top->update();
    itemItems->update();
    itemBook->update();
    itemKey->update();
    itemScissors->update();
}

void ElementTable::redraw(core::graphics::GameCanvas& canvas, int layerId) {
    const auto b = static_cast<float>(game->getDrawX(x));
    const auto top = static_cast<float>(y);
    // The two dropped prizes belong to the front pass and the table to the main pass; a call for
    // another layer paints nothing.
    if (layerId == common::ILevel::LAYER_FRONT) {
        itemKey->draw(canvas, b, top, C::DD_KEY_TABLE_BOX);
        itemScissors->draw(canvas, b, top, C::DD_SCISSORS);
        return;
    }
    if (layerId != common::ILevel::LAYER_MAIN) {
        return;
    }
    ElementParts::draw(canvas, resources->table, b - 232.0f, top + 353.0f);
    // The glow and the key are painted before the book, so the book covers them where they
    // overlap. The glow follows the book's hop, while the key keeps its own motion, between 253
    // and 273 below the top.
    if (bookKeySearched) {
        ElementParts::draw(canvas, resources->table_book_light, b - 158.0f + itemBook->xOffset,
                           top + 116.0f + itemBook->yOffset);
        if (!bookKeyTaken) {
            ElementParts::draw(canvas, resources->table_key, b - 74.0f, top + 263.0f + 10.0f * Math::cos(bookKeyAnimation));
        }
    }
    itemBook->draw(canvas, b - 127.0f, top + 307.0f, 0);
    ElementParts::draw(canvas, resources->table_box1, b - 114.0f, top + 493.0f);
    itemBox1Top->draw(canvas, b - 116.0f, top + 457.0f, 0);
    drawBox1Miniature(canvas, b);
    ElementParts::draw(canvas, resources->table_box2, b + 4.0f, top + 523.0f);
    itemBox2Top->draw(canvas, b + 1.0f, top + 487.0f, 0);
    drawBox2Miniature(canvas, b, top);
    itemItems->draw(canvas, b + 80.0f, top + 255.0f, 0);
}

void ElementTable::drawBox1Miniature(core::graphics::GameCanvas& canvas, float drawX) {
    const auto& balls = resources->table_box1_balls;
    if (!balls) {
        return;
    }
    const int r0 = modelTableBox1->wheelRotation[0];
    const int r1 = modelTableBox1->wheelRotation[1];
    const float lidX = itemBox1Top->xOffset;
    const float lidY = itemBox1Top->yOffset;
    const auto ball = [&](float cx, float degrees, int colour) {
        const float a = degrees * Math::PI / 180.0f;
        balls->draw(canvas, cx + 15.0f * Math::cos(a) + lidX, 505.0f + 15.0f * Math::sin(a) + lidY, colour,
                    {1.0f, 1.0f}, 0.0f, {0.5f, 0.5f});
    };
    for (int j = 0; j < 4; ++j) {
        // With r0 at 0 the balls sit at -225, -135, -45 and 45 degrees, which is lower left, upper
        // left, upper right and lower right, as y grows downwards.
        ball(drawX - 58.0f, static_cast<float>(90 * j + r0 - 225), modelTableBox1->state[static_cast<std::size_t>(j)]);
    }
    for (int m = 0; m < 4; ++m) {
        // The wheels are 20 apart with a radius of 15, so the left side of this one nearly
        // coincides with the right side of the other, whose balls are already painted. Only the
        // balls on the right side are added: m 0 and 1 when r1 is 0, m 3 and 0 when r1 is 90.
        if (Common::mod(r1 / 90 + m, 4) <= 1) {
            ball(drawX - 38.0f, static_cast<float>(90 * m + r1 - 45),
                 modelTableBox1->state[static_cast<std::size_t>(7 - m)]);
        }
    }
}

void ElementTable::drawBox2Miniature(core::graphics::GameCanvas& canvas, float drawX, float top) {
    const float lidX = itemBox2Top->xOffset;
    const float lidY = itemBox2Top->yOffset;
    const float cx = drawX + 61.0f + lidX;
    const float cy = top + 531.0f + lidY;
    if (resources->table_box2_wheel) {
        resources->table_box2_wheel->draw(canvas, cx, cy, 0, {1.0f, 1.0f},
                                          static_cast<float>(modelTableBox2->wheelRotation[0]) + 20.0f, {0.5f, 0.5f});
    }
    ElementParts::draw(canvas, resources->table_box2_wheel2, drawX + 42.0f + lidX, top + 511.0f + lidY);
    const auto& balls = resources->table_box2_ball;
    if (!balls) {
        return;
    }
    for (int l = 0; l < ModelTableBox2::BALLS; ++l) {
        const bool outer = l < ModelTableBox2::WHEEL1_BALLS;
        const float t = outer ? 16.0f : 9.0f;
        // The product is formed before the integer division, which keeps the rounding loss below
        // one degree. The -90 puts ball 0 at the top of an unturned wheel. For the inner wheel l
        // goes on counting from WHEEL1_BALLS and is not restarted at 0.
        const int c = outer ? modelTableBox2->wheelRotation[0] + (360 * l) / ModelTableBox2::WHEEL1_BALLS - 90
                            : modelTableBox2->wheelRotation[1] + (360 * l) / ModelTableBox2::WHEEL2_BALLS - 90;
        const float a = static_cast<float>(c) * Math::PI / 180.0f;
        balls->draw(canvas, cx + t * Math::cos(a), cy + t * Math::sin(a), modelTableBox2->state[static_cast<std::size_t>(l)],
                    {1.0f, 1.0f}, static_cast<float>(c), {0.5f, 0.5f});
    }
}

core::misc::Vector2 ElementTable::getPosition(const std::string& id) {
    // Starts from the element's own x and not from getDrawX(), so the result is a place in the
    // level and not on the drawn view.
    core::misc::Vector2 point{static_cast<float>(x), static_cast<float>(y)};
    if (id == "itemKey") {
        ElementParts::addDropPoint(point, *itemKey);
        return point;
    }
    if (id == "itemScissors") {
        ElementParts::addDropPoint(point, *itemScissors);
        return point;
    }
    return ElementParts::namedPosition(x, y, hitAreasList, id,
                                       {{"HIT_BOOK", HIT_BOOK}, {"HIT_BOX1", HIT_BOX1}, {"HIT_BOX2", HIT_BOX2},
                                        {"HIT_KEY", HIT_KEY}});
}

} // namespace com::velk::quillmoor::scenes::game::level3::elements
