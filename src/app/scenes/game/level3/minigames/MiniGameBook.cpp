/*
 * Lets the player drag number tokens between their home spots and the answer places. A press picks
 * a token up, update keeps it under the pointer, and a release writes it into the model if it lies
 * over a place. The model's state array records which token fills each place, with a negative
 * value for an empty one, and targetOf derives a token's resting spot from it. Token and spot x
 * values are relative to the screen centre, while y values are canvas values, so centreX has to be
 * added or taken off wherever the two meet.
 */
#include "app/scenes/game/level3/minigames/MiniGameBook.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/managers/GameSounds.h"
#include "app/managers/ResourcesManager.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ElementParts.h"
#include "app/scenes/game/level3/Level3.h"
#include "app/scenes/game/level3/Level3Constants.h"
#include "app/scenes/game/level3/Level3Resources.h"
#include "app/scenes/game/level3/minigames/ModelBook.h"
#include "core/graphics/SimpleSprite.h"
#include "core/misc/Common.h"
#include "core/misc/DrawFont.h"
#include "core/misc/GameAction.h"

namespace com::velk::quillmoor::scenes::game::level3::minigames {

using common::ElementParts;
using core::graphics::SimpleSprite;
using core::misc::DrawFont;
using core::misc::Vector2;

MiniGameBook::MiniGameBook(Level3* level, ModelBook* book) : SMiniGame(level->game), model(book) {
    helpSettingsId = Level3Constants::HELP_BOOK;
    const auto& atlas = level->levelResources->miniGamesAtlas;
    background = std::make_unique<SimpleSprite>(atlas, "big_book_bg", 1, 1);
    circleSprite = std::make_unique<SimpleSprite>(atlas, "big_book_circle", 1, 1);
    for (int i = 0; i < ModelBook::TOKENS_COUNT; ++i) {
        // Tokens start where they belong, so those placed earlier do not glide across the page on
        // opening.
        const Vector2 at = targetOf(i);
        numList[static_cast<std::size_t>(i)].x = at.x;
        numList[static_cast<std::size_t>(i)].y = at.y;
    }
}

MiniGameBook::~MiniGameBook() = default;

Vector2 MiniGameBook::targetOf(int id) const {
    const int place = model->getAnswerId(id);
    // A negative place means the token is in no answer, which sends it to its home spot. Clearing
    // a place in the model is therefore enough to bring its token back.
    return place >= 0 ? ANSWER_POSITIONS[static_cast<std::size_t>(place)] : NUM_POSITIONS[static_cast<std::size_t>(id)];
}

Vector2 MiniGameBook::tokenAt(int id) const {
    const auto& token = numList[static_cast<std::size_t>(id)];
    return {token.x, token.y};
}

bool MiniGameBook::touches(Vector2 place, int hitX, int hitY) {
    // The limit itself is outside: a point 29 pixels from the spot counts, one 30 pixels away does
    // not.
    return std::hypot(static_cast<float>(hitX) - (place.x + static_cast<float>(centreX())), static_cast<float>(hitY) - place.y) <
           TOUCH_RADIUS;
}

void MiniGameBook::setDrawOrder(int id) {
    auto it = std::find(numDrawOrder.begin(), numDrawOrder.end(), id);
    if (it != numDrawOrder.end()) {
        // Moves the id to the end and keeps the order of the rest: with 2 chosen, 0 1 2 3 4 5 6 7
        // becomes 0 1 3 4 5 6 7 2. Redraw paints in this order, so the last one is on top.
        std::rotate(it, it + 1, numDrawOrder.end());
    }
}

bool MiniGameBook::hitTest(int hitX, int hitY, bool release, bool) {
    if (!model->gameCompleted) {
        if (!release) {
            // A press forgets any earlier choice; both loops then stop at the first token found,
            // because their conditions need selectedNum to be negative.
            selectedNum = -1;
            for (int i = 0; i < ModelBook::TOKENS_COUNT && selectedNum < 0; ++i) {
                // A home spot counts only while its token is there; the spot of a placed token is
                // empty and must not pick it up.
                if (model->getAnswerId(i) < 0 && touches(NUM_POSITIONS[static_cast<std::size_t>(i)], hitX, hitY)) {
                    selectedNum = i;
                    setDrawOrder(i);
                }
            }
            for (int p = 0; p < ModelBook::PLACES_COUNT && selectedNum < 0; ++p) {
                const int token = model->state[static_cast<std::size_t>(p)];
                if (token >= 0 && touches(ANSWER_POSITIONS[static_cast<std::size_t>(p)], hitX, hitY)) {
                    selectedNum = token;
                    setDrawOrder(token);
                    // The place is emptied as the token is lifted, so a drop elsewhere leaves it
                    // without a place and it glides home.
                    model->setValue(p, -1);
                }
            }
        } else if (selectedNum >= 0) {
            for (int p = 0; p < ModelBook::PLACES_COUNT; ++p) {
                if (touches(ANSWER_POSITIONS[static_cast<std::size_t>(p)], hitX, hitY)) {
                    ElementParts::playSound(*game, &managers::GameSounds::swap2);
                    model->setValue(p, selectedNum);
                    // Read straight after setValue, so the sound depends on that call having
                    // brought gameCompleted up to date.
                    if (model->gameCompleted) {
                        ElementParts::playSound(*game, &managers::GameSounds::complete);
                    }
                    break;
                }
            }
            // Cleared whether or not a place was hit; from here on update eases the token to its
            // target instead of the pointer.
            selectedNum = -1;
        } else {
            // Reached when the press picked nothing up, for instance when it began beside a place
            // and ended on it. The token there is sent home.
            for (int p = 0; p < ModelBook::PLACES_COUNT; ++p) {
                const int token = model->state[static_cast<std::size_t>(p)];
                if (token >= 0 && touches(ANSWER_POSITIONS[static_cast<std::size_t>(p)], hitX, hitY)) {
                    ElementParts::playSound(*game, &managers::GameSounds::swap1);
                    setDrawOrder(token);
                    model->setValue(p, -1);
                    break;
                }
            }
        }
    }
    return core::misc::Common::checkPointCollision(static_cast<float>(hitX), static_cast<float>(hitY),
                                                   static_cast<float>(centreX() - 255), 130.0f,
                                                   static_cast<float>(background->getWidth()),
                                                   static_cast<float>(background->getHeight()));
}

void MiniGameBook::update() {
    if (model->gameCompleted) {
        ++gameFinishTime;
        if (gameFinishTime > CLOSE_TIME) {
            game->closeMiniGame();
        }
    }
    for (int i = 0; i < ModelBook::TOKENS_COUNT; ++i) {
        auto& token = numList[static_cast<std::size_t>(i)];
        if (i == selectedNum) {
            // The carried token takes the pointer's position without easing, less the centre
            // because its x is stored relative to it.
            token.x = game->gameAction->currentPosition.x - static_cast<float>(centreX());
            token.y = game->gameAction->currentPosition.y;
            continue;
        }
        const Vector2 target = targetOf(i);
        // Half the remaining way per update: a token 100 pixels off is 50 off after one update and
        // 25 after two.
        token.x += (target.x - token.x) * 0.5f;
        token.y += (target.y - token.y) * 0.5f;
    }
}

void MiniGameBook::redraw(core::graphics::GameCanvas& canvas) {
    const auto c = static_cast<float>(centreX());
    background->draw(canvas, c - 255.0f, 130.0f, 0);
    const DrawFont* font = game->resourcesManager != nullptr ? game->resourcesManager->defaultFont.get() : nullptr;
    if (font != nullptr) {
        font->textOut(&canvas, c + 108.0f, 220.0f, "=", 0.0f, 0, DrawFont::ALIGN_CENTER, 0.8f);
        font->textOut(&canvas, c + 108.0f, 270.0f, std::to_string(ModelBook::TARGET_VALUE), 0.0f, 0,
                      DrawFont::ALIGN_CENTER, 0.8f);
    }
    // Each number is written right after its own circle, so a token lying on top hides the numbers
    // beneath it too.
    for (int id : numDrawOrder) {
        const Vector2 at = tokenAt(id);
        circleSprite->draw(canvas, c + at.x, at.y, 0, {1.0f, 1.0f}, 0.0f, {0.5f, 0.5f});
        if (font != nullptr) {
            font->textOut(&canvas, c + at.x, at.y - 15.0f,
                          std::to_string(ModelBook::NUM_VALUES[static_cast<std::size_t>(id)]), 0.0f, 0,
                          DrawFont::ALIGN_CENTER, 0.45f);
        }
    }
}

} // namespace com::velk::quillmoor::scenes::game::level3::minigames
