/*
 * Draws the list background, then each good scaled into its box, then a tick for each item the
 * cart model reports as taken; it keeps no progress of its own.
 */
#include "app/scenes/game/level5/minigames/MiniGamePaper.h"

#include <algorithm>

#include "app/GameManager.h"
#include "app/scenes/game/level5/Level5.h"
#include "app/scenes/game/level5/Level5Resources.h"
#include "app/scenes/game/level5/minigames/ModelCart.h"
#include "core/graphics/SimpleSprite.h"

namespace com::velk::quillmoor::scenes::game::level5::minigames {

using core::graphics::SimpleSprite;

static_assert(MiniGamePaper::GOODS.size() == Level5Resources::CART_ITEMS, "a picture place for every good");

// goods holds the address of the level's sprite array, not a copy, so the level resources must
// outlive this window.
MiniGamePaper::MiniGamePaper(Level5* level, ModelCart* cart)
    : SMiniGame(level->game), goods(&level->levelResources->cart_items), model(cart) {
    const auto& atlas = level->levelResources->miniGamesAtlas;
    background = std::make_unique<SimpleSprite>(atlas, "big_paper_bg", 1, 1);
    doneSprite = std::make_unique<SimpleSprite>(atlas, "big_paper_done", 1, 1);
}

// Defined here because the unique_ptr members need the full SimpleSprite type to delete it.
MiniGamePaper::~MiniGamePaper() = default;

bool MiniGamePaper::hitTest(int hitX, int hitY, bool, bool) {
    const int left = GameManager::GAME_WIDTH / 2 + PAPER_LEFT;
    return hitX >= left && hitX < left + background->getWidth() && hitY >= PAPER_TOP &&
           hitY < PAPER_TOP + background->getHeight();
}

void MiniGamePaper::redraw(core::graphics::GameCanvas& canvas) {
    const float a = static_cast<float>(GameManager::GAME_WIDTH / 2);
    background->draw(canvas, a + PAPER_LEFT, PAPER_TOP, 0);
    const float box = static_cast<float>(GOOD_BOX);
    for (std::size_t k = 0; k < GOODS.size(); ++k) {
        const SimpleSprite* good = (*goods)[k].get();
        // An empty size would make the scale below divide by zero.
        if (good == nullptr || good->getWidth() <= 0 || good->getHeight() <= 0) {
            continue;
        }
        // Fitted into the box, so the tall guitar stays beside its tick too.
        const float s = box / static_cast<float>(std::max(good->getWidth(), good->getHeight()));
        // The longer side becomes 44: an 88 by 22 picture gets scale 0.5 and is drawn 44 by 11,
        // centred in the box.
        good->draw(canvas, a + GOODS[k].x + box / 2.0f, GOODS[k].y + box / 2.0f, 0, {s, s}, 0.0f, {0.5f, 0.5f});
    }
    for (int id = 1; id <= ModelCart::PLACES; ++id) {
        if (model->isItemTaken(id)) {
            // Item ids start at 1 and TICKS at 0, so PLACES must not exceed the size of TICKS.
            const core::misc::Vector2 tick = TICKS[static_cast<std::size_t>(id - 1)];
            doneSprite->draw(canvas, a + tick.x, tick.y, 0);
        }
    }
}

} // namespace com::velk::quillmoor::scenes::game::level5::minigames
