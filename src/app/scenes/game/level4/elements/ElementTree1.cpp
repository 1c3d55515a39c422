/*
 * Runs a nest whose eggs are thrown out one per tap, break on the ground and finally reveal a key.
 * hitTest launches an egg and saves the count at once; update flies it, then swaps it for an
 * omelet and two shell halves. An egg is thus resting, flying or broken, told apart by its active
 * flag and omletVisible. The third landing releases the key, which hitTest checks before the nest.
 */
#include "app/scenes/game/level4/elements/ElementTree1.h"

#include <algorithm>
#include <vector>

#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ElementParts.h"
#include "app/scenes/game/common/ILevel.h"
#include "app/scenes/game/level4/Level4.h"
#include "app/scenes/game/level4/Level4Constants.h"
#include "app/scenes/game/level4/Level4Resources.h"
#include "core/graphics/SimpleSprite.h"
#include "platform/Log.h"

namespace com::velk::quillmoor::scenes::game::level4::elements {

using core::misc::Vector2;
using game::common::ElementParts;
using C = Level4Constants;

namespace {
// Resting places relative to the element; a flying egg's x and y are offsets from these. The order
// matches EGG_SPEED_X and the sprites in redraw.
constexpr Vector2 EGG_REST[] = {{79, 85}, {32, 87}, {56, 80}};
constexpr float EGG_SPEED_X[] = {5.0f, -5.0f, 0.0f};
constexpr Vector2 OMELET_AT[] = {{161, 575}, {-49, 584}};
constexpr float SHELL_OUT_Y = 700.0f;
} // namespace

ElementTree1::ElementTree1(Level4* level, int elementKind, int elementX, int elementY)
    : SElement(elementKind, elementX, elementY), game(level->game), resources(level->levelResources.get()),
      keyTaken(game->getState(C::STATE_EGG_KEY_TAKEN) == 1),
      itemKey(resources->dd_items.get(), 92.0f, 608.0f, 630.0f, 1.0f, -5.0f), itemNest(resources->tree1_nest.get()) {
    hitAreasList.add(HIT_NEST, {106, 130}, 33);
    // Two circles share one id to cover the wide nest: their middles are 36 apart, so together
    // they span x from 37 to 139.
    hitAreasList.add(HIT_NEST, {70, 130}, 33);
    const int stored = game->getState(C::STATE_EGGS_DROPPED);
    // The count is later used as an array index, so it is forced into range: 5 becomes 3 and -1
    // becomes 0.
    eggsDropped = std::clamp(stored, 0, EGGS);
    if (eggsDropped != stored) {
        platform::Log::line("Nest: stored eggs " + std::to_string(stored) + " are outside 0..3, read as " +
                            std::to_string(eggsDropped));
    }
    // Eggs are counted when thrown, not when they land, so one that was in the air at saving comes
    // back as an omelet.
    for (int i = 0; i < eggsDropped; ++i) {
        omletVisible[static_cast<std::size_t>(i)] = true;
    }
    keySearched = eggsDropped == EGGS;
    // The key was already released but not picked up, so it is made active again without waiting
    // for an egg to land.
    if (keySearched && !keyTaken) {
        itemKey.setActiveFast();
    }
}

bool ElementTree1::hitTest(int hitX, int hitY) {
    const int drawX = game->getDrawX(x);
    if (itemKey.isActive() && itemKey.hitTest(hitX, hitY, drawX, y)) {
        keyTaken = true;
        ElementParts::takeDropped(*game, itemKey, C::INVENTORY_KEY_EGG, C::STATE_EGG_KEY_TAKEN);
        return true;
    }
    if (!ElementParts::isHit(hitAreasList.hitTest(hitX, hitY, drawX, y), HIT_NEST)) {
        return false;
    }
    ElementParts::playSound(*game, &managers::GameSounds::doorShake);
    itemNest.shake(game::common::ItemInteractive::SHAKE_TIME);
    // An empty nest still shakes and uses up the tap; this check also keeps the index below within
    // the three eggs.
    if (eggsDropped >= EGGS) {
        return true;
    }
    ElementParts::playSound(*game, &managers::GameSounds::jump);
    core::misc::PhysicsObject& egg = eggs[static_cast<std::size_t>(eggsDropped)];
    egg.speedY = -5.0f;
    egg.speedX = EGG_SPEED_X[eggsDropped];
    egg.active = true;
    eggsDropped += 1;
    game->setState(C::STATE_EGGS_DROPPED, eggsDropped);
    game->saveState(true);
    return true;
}

void ElementTree1::update() {
    for (int i = 0; i < EGGS; ++i) {
        core::misc::PhysicsObject& egg = eggs[static_cast<std::size_t>(i)];
        if (!egg.active) {
            continue;
        }
        // The position moves before gravity is added. Starting at y 0 with speed -5, an egg is at
        // 450 after 36 updates and 481 after 37, which is past GROUND_Y. Sideways drag keeps the
        // drift under 5 / 0.05 = 100.
        egg.x += egg.speedX;
        egg.y += egg.speedY;
        egg.speedX *= 0.95f;
        egg.speedY += 1.0f;
        if (egg.y <= GROUND_Y) {
            continue;
        }
        ElementParts::playSound(*game, &managers::GameSounds::explode2);
        egg.active = false;
        omletVisible[static_cast<std::size_t>(i)] = true;
        // Tied to the last egg's landing rather than to the count, which already reaches 3 when
        // that egg is thrown.
        if (i == EGGS - 1) {
            keySearched = true;
            ElementParts::playSound(*game, &managers::GameSounds::keyDropDown);
            itemKey.setActive(true);
        }
        for (int k = 0; k < 2; ++k) {
            // Each egg owns two neighbouring slots, so egg 1 uses shells 2 and 3, and breaking
            // eggs never share halves.
            core::misc::PhysicsObject& shell = shells[static_cast<std::size_t>(2 * i + k)];
            shell.active = true;
            shell.frame = k;
            shell.speedY = -5.0f;
            shell.speedX = k == 0 ? -5.0f : 5.0f;
            // Here x takes in the egg's resting place, but y does not; redraw adds a common 80 for
            // the height instead.
            shell.x = egg.x + EGG_REST[i].x + 20.0f;
            shell.y = egg.y + 20.0f;
        }
    }
    for (core::misc::PhysicsObject& shell : shells) {
        if (!shell.active) {
            continue;
        }
        shell.angle += shell.speedX;
        shell.x += shell.speedX;
        shell.y += shell.speedY;
        shell.speedX *= 0.9f;
        shell.speedY += 1.0f;
        // A half starting at 501 reaches 717 after 27 updates and is then dropped.
        if (shell.y > SHELL_OUT_Y) {
            shell.active = false;
        }
    }
    itemKey.update();
    itemNest.update();
}

void ElementTree1::redraw(core::graphics::GameCanvas& canvas, int layerId) {
    const float dx = static_cast<float>(game->getDrawX(x));
    const float dy = static_cast<float>(y);
    if (layerId == game::common::ILevel::LAYER_FRONT) {
        itemKey.draw(canvas, dx, dy, C::DD_KEY_EGG);
        return;
    }
    if (layerId != game::common::ILevel::LAYER_MAIN) {
        return;
    }
    const Level4Resources& r = *resources;
    const core::graphics::SimpleSprite* eggSprites[EGGS] = {r.tree1_egg1.get(), r.tree1_egg2.get(), r.tree1_egg3.get()};
    ElementParts::draw(canvas, r.tree1, dx - 166, dy);
    for (int i = 0; i < EGGS; ++i) {
        const auto& egg = eggs[static_cast<std::size_t>(i)];
        // Resting eggs take the nest's shake offset and are drawn before it, so the nest overlaps
        // them; flying eggs are drawn after it.
        if (!egg.active && !omletVisible[static_cast<std::size_t>(i)] && eggSprites[i] != nullptr) {
            eggSprites[i]->draw(canvas, dx + EGG_REST[i].x + itemNest.xOffset, dy + EGG_REST[i].y + itemNest.yOffset,
                                0);
        }
    }
    itemNest.draw(canvas, dx + 26, dy + 113, 0);
    // Only two places exist in OMELET_AT, so the third egg sets its flag but draws no omelet.
    // Raising this bound needs a third place.
    for (int i = 0; i < 2; ++i) {
        if (omletVisible[static_cast<std::size_t>(i)]) {
            ElementParts::draw(canvas, r.tree1_omelet, dx + OMELET_AT[i].x, dy + OMELET_AT[i].y);
        }
    }
    for (int i = 0; i < EGGS; ++i) {
        const auto& egg = eggs[static_cast<std::size_t>(i)];
        if (egg.active && eggSprites[i] != nullptr) {
            eggSprites[i]->draw(canvas, dx + EGG_REST[i].x + egg.x, dy + EGG_REST[i].y + egg.y, 0);
        }
    }
    if (r.tree1_shell) {
        for (const auto& shell : shells) {
            if (shell.active) {
                r.tree1_shell->draw(canvas, dx + shell.x, dy + 80 + shell.y, shell.frame, {1.0f, 1.0f}, shell.angle,
                                    {0.5f, 0.5f});
            }
        }
    }
}

Vector2 ElementTree1::getPosition(const std::string& id) {
    Vector2 point{static_cast<float>(x), static_cast<float>(y)};
    if (id == "HIT_NEST") {
        ElementParts::addMiddle(point, hitAreasList, HIT_NEST);
    } else if (id == "itemKey") {
        point.x += static_cast<float>(itemKey.getX());
        // The key's point is set 20 above its current y, and it moves with the key.
        point.y += static_cast<float>(itemKey.getY() - 20);
    }
    return point;
}

} // namespace com::velk::quillmoor::scenes::game::level4::elements
