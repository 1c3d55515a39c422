/*
 * Runs the hanging spider as a press-and-hold control, then the burst and the key that drops from
 * it. The holding is read in update from the game's current pointer state, while hitTest serves
 * only the pick-up of the key. Growth in update leads to burst, which marks the key as found,
 * launches the little spiders and saves; from then on redraw leaves out the big spider. While the
 * spider is held, swipeAllowed is off, and both ways out of the hold, release and burst, have to
 * turn it on again.
 */
#include "app/scenes/game/level7/elements/ElementTree.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ElementParts.h"
#include "app/scenes/game/common/ILevel.h"
#include "app/scenes/game/common/ItemDropDown.h"
#include "app/scenes/game/level7/Level7.h"
#include "app/scenes/game/level7/Level7Constants.h"
#include "app/scenes/game/level7/Level7Resources.h"
#include "core/graphics/SimpleSprite.h"
#include "core/misc/Common.h"
#include "core/misc/GameAction.h"
#include "core/misc/Math.h"

namespace com::velk::quillmoor::scenes::game::level7::elements {

using game::common::ElementParts;
using C = Level7Constants;

namespace {
// Where the little spiders start, relative to the drawn position.
constexpr float SPIDERS_X = -175.0f;
constexpr float SPIDERS_Y = 356.0f;
constexpr float SPIDER_GRAVITY = 0.7f;
// Heights for the little spiders count from SPIDERS_Y, so 220 lies at 576 below the element's top
// and 650 at 1006.
constexpr float BOUNCE_Y = 220.0f;
constexpr float BOUNCE_SPEED = -5.0f;
constexpr float GONE_Y = 650.0f;
constexpr float SPIDER_TURN = 4.0f;
// The thread hangs from this branch point; the body from the thread's end.
constexpr float THREAD_X = -178.0f;
constexpr float THREAD_Y = 191.0f;
constexpr float THREAD_LENGTH = 97.0f;
constexpr float SWAY_DEGREES = 5.0f;
} // namespace

ElementTree::ElementTree(Level7* level, int elementKind, int elementX, int elementY)
    : SElement(elementKind, elementX, elementY),
      game(level->game),
      resources(level->levelResources.get()),
      keySearched(level->game->getState(C::STATE_KEY_SPIDER_SEARCHED) == 1),
      keyTaken(level->game->getState(C::STATE_KEY_SPIDER_TAKEN) == 1) {
    hitAreasList.add(HIT_SPIDER, {-175, 326}, 40);
    itemKey = std::make_unique<game::common::ItemDropDown>(resources->dd_items.get(), -180.0f, 383.0f, 630.0f, 1.0f,
                                                           -5.0f);
    spidersAnimation.frameSpeed = 0.3f;
    // Brings back a key that was released in a saved game but not yet picked up.
    if (keySearched && !keyTaken) {
        itemKey->setActiveFast();
    }
}

ElementTree::~ElementTree() = default;

int ElementTree::activeSpiders() const {
    int n = 0;
    for (const auto& s : spiders) {
        n += s.active ? 1 : 0;
    }
    return n;
}

bool ElementTree::hitTest(int hitX, int hitY) {
    if (!itemKey->hitTest(hitX, hitY, game->getDrawX(x), y)) {
        return false;
    }
    keyTaken = true;
    ElementParts::takeDropped(*game, *itemKey, C::INVENTORY_KEY_SPIDER, C::STATE_KEY_SPIDER_TAKEN);
    return true;
}

// Reached once at most, because keySearched blocks any new push. It must clear pushed and give
// swiping back itself, since the release branch in update no longer runs after it.
void ElementTree::burst() {
    keySearched = true;
    pushed = false;
    game->swipeAllowed = true;
    itemKey->setActive(true);
    for (auto& s : spiders) {
        s.active = true;
        s.x = 0.0f;
        s.y = 0.0f;
        s.time = 0;
        // Sideways speed is spread around 0 and the start is always upwards, y growing downwards:
        // a random value of 0.5 gives 0 across and -6.5 up.
        s.speedX = 4.0f - 8.0f * core::misc::Math::random();
        s.speedY = -3.0f - 7.0f * core::misc::Math::random();
    }
    game->setState(C::STATE_KEY_SPIDER_SEARCHED, 1);
    game->saveState(true);
}

// Polled each frame because the spider reacts to being held, not to a tap.
void ElementTree::update() {
    const core::misc::GameAction& action = *game->gameAction;
    const std::vector<int> hits =
        hitAreasList.hitTest(static_cast<int>(std::trunc(action.currentPosition.x)),
                             static_cast<int>(std::trunc(action.currentPosition.y)), game->getDrawX(x), y);
    const bool onSpider = ElementParts::isHit(hits, HIT_SPIDER);
    // A push starts only while swiping is allowed, so it does not begin when something else has
    // already blocked it.
    if (!keySearched && !pushed && action.touchDown && game->swipeAllowed && onSpider) {
        ElementParts::playSound(*game, &managers::GameSounds::click);
        game->swipeAllowed = false;
        pushed = true;
    }
    // Stays true when the finger slides off the spider without lifting: the spider then shrinks
    // although pushed is still set, and sliding back resumes the growth.
    bool relax = true;
    if (pushed) {
        if (!action.touchDown) {
            game->swipeAllowed = true;
            pushed = false;
        } else if (onSpider) {
            // From 0.2 to 1 in steps of 0.01 takes about 80 frames of holding.
            spiderScale += GROW;
            // Grown in 32-bit steps the scale only comes near 1, so it bursts on reaching it or more.
            if (spiderScale >= FULL_SCALE) {
                burst();
            }
            relax = false;
        }
    }
    // Shrinking uses the same step as growing. The sway clock advances only here, so the thread
    // hangs still while the spider swells.
    if (relax) {
        if (spiderScale > REST_SCALE) {
            spiderScale -= GROW;
        }
        animationTime += SWAY_SPEED;
    }
    for (std::size_t i = 0; i < spiders.size(); ++i) {
        auto& s = spiders[i];
        if (!s.active) {
            continue;
        }
        s.angle += s.speedX > 0.0f ? SPIDER_TURN : -SPIDER_TURN;
        s.x += s.speedX;
        s.y += s.speedY;
        s.speedY += SPIDER_GRAVITY;
        // Spiders with an even index bounce once, time marking the bounce as spent; the odd ones
        // fall straight through. Either kind is switched off below GONE_Y.
        if (i % 2 == 0 && s.time == 0 && s.y > BOUNCE_Y) {
            s.time = 1;
            s.speedY = BOUNCE_SPEED;
        }
        if (s.y > GONE_Y) {
            s.active = false;
        }
    }
    spidersAnimation.updateFramesLoop();
    itemKey->update();
}

void ElementTree::redraw(core::graphics::GameCanvas& canvas, int layerId) {
    const float drawX = static_cast<float>(game->getDrawX(x));
    const float top = static_cast<float>(y);
    if (layerId == game::common::ILevel::LAYER_FRONT) {
        itemKey->draw(canvas, drawX, top, C::DD_KEY_SPIDER);
        return;
    }
    if (layerId != game::common::ILevel::LAYER_MAIN) {
        return;
    }
    ElementParts::draw(canvas, resources->tree, drawX - 230.0f, top + 94.0f);
    if (!keySearched) {
        // The swing is 5 degrees to each side, and at 0.02 a frame one full sway takes about 314
        // frames.
        const float a = SWAY_DEGREES * std::cos(animationTime);
        // Finds the thread's lower end for the current angle, so that body and head follow the
        // swinging thread.
        const core::misc::Vector2 p =
            core::misc::Common::rotatePoint(0.0f, THREAD_LENGTH, a * std::numbers::pi_v<float> / 180.0f);
        if (resources->spider_rope) {
            resources->spider_rope->draw(canvas, drawX + THREAD_X, top + THREAD_Y, 0, {1.0f, 1.0f}, a, {0.5f, 0.0f});
        }
        if (resources->spider_body) {
            const float h = static_cast<float>(resources->spider_body->getHeight());
            const float bodyX = drawX - 177.0f + p.x;
            // The anchor is the body's bottom middle and is moved down by the scaled height, so
            // the top stays on the thread's end and the body grows downwards. The head keeps its
            // size and starts 8 above that bottom edge, overlapping it.
            resources->spider_body->draw(canvas, bodyX, top + THREAD_Y + p.y + spiderScale * h, 0,
                                         {spiderScale, spiderScale}, 0.0f, {0.5f, 1.0f});
            if (resources->spider_head) {
                resources->spider_head->draw(canvas, bodyX, top + 183.0f + p.y + spiderScale * h, 0, {1.0f, 1.0f},
                                             0.0f, {0.5f, 0.0f});
            }
        }
    }
    if (resources->spider) {
        // All little spiders share one animation frame and differ only in place and angle.
        for (const auto& s : spiders) {
            if (s.active) {
                resources->spider->draw(canvas, drawX + SPIDERS_X + s.x, top + SPIDERS_Y + s.y,
                                        spidersAnimation.currentFrame, {1.0f, 1.0f}, s.angle, {0.5f, 0.5f});
            }
        }
    }
}

// Built on the plain x, not the drawn one that hitTest uses. An unknown id gives the element's own
// position.
core::misc::Vector2 ElementTree::getPosition(const std::string& id) {
    core::misc::Vector2 p{static_cast<float>(x), static_cast<float>(y)};
    if (id == "HIT_SPIDER") {
        ElementParts::addMiddle(p, hitAreasList, HIT_SPIDER);
    } else if (id == "itemKey") {
        p.x += static_cast<float>(itemKey->getX());
        p.y += static_cast<float>(itemKey->getY() - 20);
    }
    return p;
}

} // namespace com::velk::quillmoor::scenes::game::level7::elements
