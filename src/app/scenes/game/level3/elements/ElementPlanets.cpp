/*
 * Lets the player drag three planets round a shared centre and, once the model reports the puzzle
 * solved, spins the sun and releases the prize. Dragging lives in update(), which reads the shared
 * pointer record, while hitTest() deals with the prize alone. Angles and rotations belong to
 * ModelPlanets; planetAt() turns them into points used for both drawing and hit areas. A held
 * planet keeps game->swipeAllowed false from grab to release.
 */
#include "app/scenes/game/level3/elements/ElementPlanets.h"

#include <cmath>
#include <numbers>

#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ElementParts.h"
#include "app/scenes/game/common/ILevel.h"
#include "app/scenes/game/common/ItemDropDown.h"
#include "app/scenes/game/level3/Level3.h"
#include "app/scenes/game/level3/Level3Constants.h"
#include "app/scenes/game/level3/Level3Resources.h"
#include "app/scenes/game/level3/minigames/ModelPlanets.h"
#include "core/graphics/SimpleSprite.h"
#include "core/misc/Common.h"
#include "core/misc/GameAction.h"

namespace com::velk::quillmoor::scenes::game::level3::elements {

using common::ElementParts;
using core::misc::Common;
using core::misc::Vector2;
using minigames::ModelPlanets;
using C = Level3Constants;

// The three circles are starting places with the planets on the right of the centre; update()
// moves them to the planets' real positions at its end.
ElementPlanets::ElementPlanets(Level3* owner, int elementKind, int elementX, int elementY)
    : SElementPrize(owner, elementKind, elementX, elementY,
                    {323.0f, C::INVENTORY_KEY_PLANETS, C::STATE_PLANETS_KEY_TAKEN, C::DD_KEY_PLANETS},
                    owner->modelPlanets->gameCompleted),
      model(owner->modelPlanets.get()) {
    hitAreasList.add(HIT_PLANET1, {137, 300}, 18);
    hitAreasList.add(HIT_PLANET2, {97, 300}, 18);
    hitAreasList.add(HIT_PLANET3, {57, 300}, 18);
}

ElementPlanets::~ElementPlanets() = default;

// Angles are in radians and y grows downward: on the outer orbit angle 0 gives (135, 300), and a
// quarter turn gives (0, 435).
Vector2 ElementPlanets::planetAt(int planet) const {
    const auto i = static_cast<std::size_t>(planet);
    return {std::cos(model->angles[i]) * ORBITS[i], std::sin(model->angles[i]) * ORBITS[i] + ORBIT_CENTRE_Y};
}

bool ElementPlanets::hitTest(int hitX, int hitY) {
    return takePrize(hitX, hitY);
}

void ElementPlanets::update() {
    const int b = game->getDrawX(x);
    const core::misc::GameAction& action = *game->gameAction;
    // The sun spins once before the key comes out.
    if (model->gameCompleted && !keySearched) {
        // At 15 a call, 24 updates reach exactly 360, which is not yet above it; the 25th gives
        // 375 and passes true to updatePrize(). The turning stops once keySearched is set.
        sunRotation += 15;
    }
    updatePrize(sunRotation > 360);
    // touchDown is a state, not an event, so a finger that slides onto a planet grabs it too.
    if (!model->gameCompleted && selectedPlanetId < 0 && action.touchDown && game->swipeAllowed) {
        const std::vector<int> hits =
            hitAreasList.hitTest(static_cast<int>(std::trunc(action.currentPosition.x)),
                                 static_cast<int>(std::trunc(action.currentPosition.y)), b, y);
        // There is no break: if the finger lies in two circles, the planet with the higher index,
        // on the smaller orbit, wins.
        for (int planet = 0; planet < ModelPlanets::PLANETS_COUNT; ++planet) {
            if (ElementParts::isHit(hits, HIT_PLANET1 + planet)) {
                selectedPlanetId = planet;
            }
        }
        if (selectedPlanetId >= 0) {
            ElementParts::playSound(*game, &managers::GameSounds::rotate);
            ElementParts::playSound(*game, &managers::GameSounds::click);
            game->swipeAllowed = false;
        }
    }
    bool dragging = false;
    if (selectedPlanetId >= 0) {
        // On release swiping is handed back and the rotation saved before the snapping below,
        // which begins in this same update.
        if (!action.touchDown) {
            game->swipeAllowed = true;
            selectedPlanetId = -1;
            model->saveRotation();
        } else {
            dragging = true;
            // The finger's angle round the centre is compared with the planet's. The difference is
            // turned into degrees and halved, so the planet trails the finger: a difference of 0.4
            // radians gives a step of about 11.5 degrees, signed by getAnglesDir().
            const float a1 = std::atan2(action.currentPosition.y - 299.0f, action.currentPosition.x - static_cast<float>(b));
            const float a2 = model->angles[static_cast<std::size_t>(selectedPlanetId)];
            const float step = Common::getAnglesStep(a1, a2) * 180.0f / std::numbers::pi_v<float> * 0.5f *
                               static_cast<float>(Common::getAnglesDir(a1, a2));
            model->changeRotation(selectedPlanetId, step, true);
        }
    }
    // Snapping and the completion check wait until no planet is held, so the puzzle cannot be
    // completed here in mid-drag.
    if (!dragging) {
        for (int planet = 0; planet < ModelPlanets::PLANETS_COUNT; ++planet) {
            const float gap = static_cast<float>(ModelPlanets::TARGET_ROTATION[static_cast<std::size_t>(planet)]) -
                              model->rotations[static_cast<std::size_t>(planet)];
            // Half of the remaining gap is passed on per update, so a planet eases into its target
            // instead of jumping: a gap of 8 asks for a step of 4.
            if (std::fabs(gap) < ModelPlanets::SNAP_RANGE) {
                model->changeRotation(planet, gap * 0.5f, false);
            }
        }
        // The flag is tested before and after the check so that the sound plays once, on the
        // update that completes the puzzle.
        if (!model->gameCompleted) {
            model->checkGameCompleted();
            if (model->gameCompleted) {
                ElementParts::playSound(*game, &managers::GameSounds::complete);
            }
        }
    }
    // Runs after the rotations have changed, so the next update tests the finger against the
    // planets where they now stand.
    for (int planet = 0; planet < ModelPlanets::PLANETS_COUNT; ++planet) {
        hitAreasList.replace(HIT_PLANET1 + planet, planetAt(planet), 18, 0);
    }
}

void ElementPlanets::redraw(core::graphics::GameCanvas& canvas, int layerId) {
    const float b = static_cast<float>(game->getDrawX(x));
    const float top = static_cast<float>(y);
    if (layerId == common::ILevel::LAYER_FRONT) {
        drawPrize(canvas);
        return;
    }
    if (layerId != common::ILevel::LAYER_MAIN) {
        return;
    }
    ElementParts::draw(canvas, resources->planets_bg, b - 140.0f, top + 160.0f);
    // The order must match the indices of ORBITS and model->angles, since planetAt() is called
    // with the same index.
    const std::unique_ptr<core::graphics::SimpleSprite>* planets[] = {&resources->planets_1, &resources->planets_2,
                                                                      &resources->planets_3};
    for (int planet = 0; planet < ModelPlanets::PLANETS_COUNT; ++planet) {
        const auto& sprite = *planets[planet];
        if (sprite) {
            const Vector2 at = planetAt(planet);
            sprite->draw(canvas, b + at.x, top + at.y, 0, {1.0f, 1.0f}, 0.0f, {0.5f, 0.5f});
        }
    }
    if (!keySearched && resources->planets_sun) {
        resources->planets_sun->draw(canvas, b, top + 299.0f, 0, {1.0f, 1.0f}, static_cast<float>(sunRotation),
                                     {0.5f, 0.5f});
    }
}

// Works from x itself, not from getDrawX(), so the point does not follow the scrolled view.
Vector2 ElementPlanets::getPosition(const std::string& id) {
    Vector2 point{static_cast<float>(x), static_cast<float>(y)};
    if (!prizePoint(id, point) && id == "HIT_PLANETS") {
        point.y += 400.0f;
    }
    return point;
}

} // namespace com::velk::quillmoor::scenes::game::level3::elements
