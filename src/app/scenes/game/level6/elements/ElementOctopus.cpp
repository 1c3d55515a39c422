/*
 * Runs the octopus, its travelling key and the help position from one frame step. Each update
 * moves the armature, reads its leg tips, picks or drops the leg that carries the key, and then
 * moves the hit circles by the same bob that redraw uses, so taps match the picture. A negative
 * leg index means that no key shows, and hit test, drawing and help all depend on it. Taking the
 * key is final: the stored state is read back in the constructor and update then stops choosing
 * legs.
 */
#include "app/scenes/game/level6/elements/ElementOctopus.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ElementParts.h"
#include "app/scenes/game/common/ILevel.h"
#include "app/scenes/game/common/Inventory.h"
#include "app/scenes/game/level6/Level6.h"
#include "app/scenes/game/level6/Level6Constants.h"
#include "app/scenes/game/level6/Level6Resources.h"
#include "app/scenes/game/level6/common/AnimationOctopus.h"
#include "core/graphics/SimpleSprite.h"
#include "core/misc/Math.h"
#include "platform/Log.h"

namespace com::velk::quillmoor::scenes::game::level6::elements {

using game::common::ElementParts;
using C = Level6Constants;

namespace {
// The key's circle while it is away, under the octopus.
constexpr core::misc::Vector2 KEY_AWAY{0.0f, 588.0f};
constexpr int KEY_RADIUS = 41;
// The help's arrow never points below the sea's edge.
constexpr float HELP_LOWEST = 600.0f;
} // namespace

// The resources and the game are borrowed from the level, so the level must outlive this element.
// The circles added here are only starting places, which placeCircles moves on each update.
ElementOctopus::ElementOctopus(Level6* owner, int elementKind, int elementX, int elementY)
    : SElement(elementKind, elementX, elementY), game(owner->game), resources(owner->levelResources.get()) {
    hitAreasList.add(HIT_OCTOPUS, {4.0f, 529.0f}, 86);
    hitAreasList.add(HIT_KEY, {128.0f, 530.0f}, KEY_RADIUS);
    hitAreasList.add(HIT_HAT, {-14.0f, 432.0f}, 29);
    hitAreasList.add(HIT_HAT, {31.0f, 432.0f}, 29);
    characterAnimation = game::common::CharacterAnimation::bound<common::AnimationOctopus>(
        game, resources->octopusAnimationLoader.get());
    keyTaken = game->getState(C::STATE_KEY_OCTOPUS_TAKEN) == 1;
    // An octopus without its armature at all is left out; its file's line has said so.
    if (!keyTaken && characterAnimation->armature() != nullptr) {
        if (const int missing = characterAnimation->missingLegTip(); missing != 0) {
            platform::Log::line("Octopus: its armature has no leg tip " +
                                std::string(common::AnimationOctopus::KEY_POINT_PREFIX) + std::to_string(missing) +
                                ", so its key cannot show there");
        }
    }
}

// Defined here because the header only forward-declares AnimationOctopus, and the unique_ptr needs
// the complete type to delete it.
ElementOctopus::~ElementOctopus() = default;

// With tips at 12, -30, 15 and 20 three legs are down; r = 0.5 gives int(1.5) = 1, the second of
// them, so leg 2 is returned.
int ElementOctopus::pickDownLeg(const std::array<float, LEGS_COUNT>& tipYs, float r) {
    const int down = static_cast<int>(std::count_if(tipYs.begin(), tipYs.end(),
                                                    [](float y) { return y >= LEG_DOWN_POSITION; }));
    if (down == 0) {
        return -1;
    }
    // r is below 1, but a value of 1 must not pick past the last down leg.
    const int wanted = std::min(static_cast<int>(r * static_cast<float>(down)), down - 1);
    int seen = 0;
    for (int leg = 0; leg < LEGS_COUNT; ++leg) {
        if (tipYs[static_cast<std::size_t>(leg)] >= LEG_DOWN_POSITION) {
            if (seen == wanted) {
                return leg;
            }
            ++seen;
        }
    }
    return -1;
}

bool ElementOctopus::hitTest(int hitX, int hitY) {
    const std::vector<int> hits = hitAreasList.hitTest(hitX, hitY, game->getDrawX(x), y);
    // The key is tested before the hat and the body, so where circles overlap a raised key wins
    // the tap. Clearing the leg index in the same tap hides the key at once.
    if (isKeyRaised() && ElementParts::isHit(hits, HIT_KEY)) {
        keyTaken = true;
        legIndex = -1;
        characterAnimation->mouthTime = MOUTH_TIME;
        ElementParts::takeItem(*game, C::INVENTORY_KEY_OCTOPUS, C::STATE_KEY_OCTOPUS_TAKEN);
        return true;
    }
    if (ElementParts::isHit(hits, HIT_HAT)) {
        ElementParts::playSound(*game, &managers::GameSounds::itemJump);
        characterAnimation->jumpHat();
        return true;
    }
    // While the mouth is still moving a tap on the body is not consumed and returns false, so the
    // sound does not restart.
    if (ElementParts::isHit(hits, HIT_OCTOPUS) && characterAnimation->mouthTime == 0) {
        ElementParts::playSound(*game, &managers::GameSounds::dino1);
        characterAnimation->mouthTime = MOUTH_TIME;
        return true;
    }
    return false;
}

void ElementOctopus::update() {
    animationTime += BOB_SPEED;
    characterAnimation->update();
    keyHideTime = std::max(0, keyHideTime - 1);
    keyShowTime = std::max(0, keyShowTime - 1);
    if (!keyTaken) {
        // The first key appears on the 120th update, when the hide count reaches 0. Starting on a
        // leg that is down keeps the key from popping up in mid-air.
        if (legIndex < 0 && keyHideTime == 0) {
            std::array<float, LEGS_COUNT> tips{};
            for (int leg = 0; leg < LEGS_COUNT; ++leg) {
                tips[static_cast<std::size_t>(leg)] = characterAnimation->legTip(leg).y;
            }
            // With every leg raised the choice waits for the next frame.
            legIndex = pickDownLeg(tips, core::misc::Math::random());
            if (legIndex >= 0) {
                keyShowTime = SHOW_TIME;
            }
        }
        if (legIndex >= 0) {
            keyPosition = characterAnimation->legTip(legIndex);
            // When the show time has run out the key still waits for its leg to sink to 10 or
            // lower, so it never vanishes while raised.
            if (keyShowTime == 0 && keyPosition.y >= LEG_DOWN_POSITION) {
                legIndex = -1;
                keyHideTime = HIDE_TIME;
            }
        }
    }
    // The bob swings 10 either way, and a full swing takes about 209 updates (2 pi / 0.03).
    yOffset = 10.0f * std::cos(animationTime);
    // Must come after the new leg, key position and bob are known and before the help target
    // below, which is read from these circles.
    placeCircles();
    core::misc::Vector2 target = hitAreasList.getMiddle(HIT_HAT);
    if (legIndex >= 0) {
        target = hitAreasList.getMiddle(HIT_KEY);
        target.y = std::min(target.y, HELP_LOWEST);
    }
    // A position of exactly (0, 0) stands for "not set yet", so the first update jumps to the
    // target. Later ones close 30% of the gap: from 100 away, 70 remain, then 49.
    if (helpPosition.x == 0.0f && helpPosition.y == 0.0f) {
        helpPosition = target;
    } else {
        helpPosition.x += (target.x - helpPosition.x) * HELP_FOLLOW;
        helpPosition.y += (target.y - helpPosition.y) * HELP_FOLLOW;
    }
}

void ElementOctopus::placeCircles() {
    hitAreasList.replace(HIT_OCTOPUS, {4.0f, 532.0f + yOffset}, 86, 0);
    hitAreasList.replace(HIT_HAT, {-14.0f, 432.0f + yOffset}, 29, 0);
    // The last argument tells apart the two circles that share HIT_HAT, in the order in which the
    // constructor added them.
    hitAreasList.replace(HIT_HAT, {31.0f, 432.0f + yOffset}, 29, 1);
    const core::misc::Vector2 key =
        legIndex >= 0 ? core::misc::Vector2{keyPosition.x - 5.0f, keyPosition.y + 600.0f + yOffset} : KEY_AWAY;
    hitAreasList.replace(HIT_KEY, key, KEY_RADIUS, 0);
}

void ElementOctopus::redraw(core::graphics::GameCanvas& canvas, int layerId) {
    if (layerId != game::common::ILevel::LAYER_MAIN) {
        return;
    }
    const float b = static_cast<float>(game->getDrawX(x));
    const float top = static_cast<float>(y) + yOffset;
    characterAnimation->draw(canvas, b, top + 588.0f, {1.0f, 1.0f});
    if (legIndex >= 0 && resources->octopus_key) {
        // The picture's corner lies 50 left of and 35 above the centre of the key's circle; change
        // both places together.
        resources->octopus_key->draw(canvas, b - 55.0f + keyPosition.x, top + 565.0f + keyPosition.y, 0);
    }
}

core::misc::Vector2 ElementOctopus::getPosition(const std::string& id) {
    core::misc::Vector2 p{static_cast<float>(x), static_cast<float>(y)};
    if (id == "HIT_KEY") {
        p.x += helpPosition.x;
        p.y += helpPosition.y;
    }
    return p;
}

} // namespace com::velk::quillmoor::scenes::game::level6::elements
