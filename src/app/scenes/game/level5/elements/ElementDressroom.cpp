/*
 * Runs a booth with two phases, split by the opened flag. While it is closed, an accepted curtain
 * tap in hitTest may pass the selected inventory item to the shared modelPig, then starts the peep
 * by setting timers and a target opening. update counts those timers down, eases the curtain
 * towards its target and settles whether it shuts again or stays open. redraw only reads the
 * resulting values. The model holds what has been handed over, while the animation keeps its own
 * copies of the clothing flags, so both are changed together.
 */
#include "app/scenes/game/level5/elements/ElementDressroom.h"

#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ElementParts.h"
#include "app/scenes/game/common/ILevel.h"
#include "app/scenes/game/common/Inventory.h"
#include "app/scenes/game/level5/Level5.h"
#include "app/scenes/game/level5/Level5Constants.h"
#include "app/scenes/game/level5/Level5Resources.h"
#include "app/scenes/game/level5/elements/SElementPickUp.h"
#include "app/scenes/game/level5/minigames/ModelPig.h"
#include "core/graphics/SimpleSprite.h"
// Last: its namespace would hide the game's common one from the headers above.
#include "app/scenes/game/level5/common/AnimationPig.h"

namespace com::velk::quillmoor::scenes::game::level5::elements {

using C = Level5Constants;
using game::common::ElementParts;

namespace {
// The cast has no runtime check. It holds because the constructor stores an AnimationPig in
// characterAnimation and nothing here replaces it.
common::AnimationPig& pigOf(game::common::CharacterAnimation& animation) {
    return static_cast<common::AnimationPig&>(animation);
}
// Where the four curtain rings hang along the rail.
constexpr float RING_STEPS[] = {7.0f, 70.0f, 130.0f, 200.0f};
} // namespace

ElementDressroom::ElementDressroom(Level5* owner, int elementKind, int elementX, int elementY)
    : SElement(elementKind, elementX, elementY), game(owner->game), level(owner),
      resources(owner->levelResources.get()), modelPig(owner->modelPig.get()) {
    hitAreasList.add(HIT_CURTAIN, {4, 242}, 131);
    hitAreasList.add(HIT_CURTAIN, {4, 412}, 131);
    hitAreasList.add(HIT_PIG, {39, 413}, 78);
    hitAreasList.add(HIT_PIG, {39, 519}, 55);
    hitAreasList.add(HIT_PIG, {39, 283}, 78);
    hitAreasList.add(HIT_DRESS, {-46, 276}, 53);
    hitAreasList.add(HIT_DRESS, {-46, 209}, 21);
    dressTaken = game->getState(C::STATE_DRESS_TAKEN) == 1;
    // Derived from the four handover flags instead of from a state of its own, so a new item for
    // the pig has to be added here too.
    opened = modelPig->tshirtPlaced && modelPig->hatPlaced && modelPig->bagPlaced && modelPig->meatGiven;
    // Current and target start out equal, so a booth that is already open appears open without
    // playing the movement.
    currentOpenK = opened ? FULL_OPEN : 0.0f;
    targetOpenK = currentOpenK;
    auto pig = game::common::CharacterAnimation::bound<common::AnimationPig>(game, resources->pigAnimationLoader.get());
    pig->tshirtPlaced = modelPig->tshirtPlaced;
    pig->hatPlaced = modelPig->hatPlaced;
    pig->bagPlaced = modelPig->bagPlaced;
    pig->setActionsAllowed(opened);
    characterAnimation = std::move(pig);
}

// Defined here because the header only forward-declares CharacterAnimation, and unique_ptr needs
// the complete type to delete it.
ElementDressroom::~ElementDressroom() = default;

bool ElementDressroom::hitTest(int hitX, int hitY) {
    const std::vector<int> hits = hitAreasList.hitTest(hitX, hitY, game->getDrawX(x), y);
    if (opened) {
        // The dress and pig areas overlap, so the dress is asked first. Once it is taken, the same
        // spot falls through to the pig.
        if (!dressTaken && ElementParts::isHit(hits, HIT_DRESS)) {
            SElementPickUp::take(*game, dressTaken, C::INVENTORY_DRESS, C::STATE_DRESS_TAKEN);
            return true;
        }
        if (characterAnimation->mouthTime == 0 && ElementParts::isHit(hits, HIT_PIG)) {
            ElementParts::playSound(*game, &managers::GameSounds::pigVoice);
            characterAnimation->mouthTime = MOUTH_TIME;
            return true;
        }
        return false;
    }
    // Taps are ignored until the running peep ends, which also keeps one peep from taking two
    // items.
    if (animationTime > 0 || !ElementParts::isHit(hits, HIT_CURTAIN)) {
        return false;
    }
    common::AnimationPig& pig = pigOf(*characterAnimation);
    // Copied before the handover, because resetRequiredItem below may change the wish while this
    // id is still needed for removeItem.
    const int wish = modelPig->requiredItem;
    // A pig not asked yet (0, the coin's id) or wanting nothing more takes nothing.
    if (wish > 0 && game->inventory->activeItem == wish) {
        switch (wish) {
        case C::INVENTORY_TSHIRT1_PRINTED:
            modelPig->placeTshirt();
            // The animation got its flags in the constructor, so the new garment shows only if its
            // copy is set here as well.
            pig.tshirtPlaced = true;
            break;
        case C::INVENTORY_HAT:
            modelPig->placeHat();
            pig.hatPlaced = true;
            break;
        case C::INVENTORY_BAG:
            modelPig->placeBag();
            pig.bagPlaced = true;
            break;
        case C::INVENTORY_MEAT:
            modelPig->giveMeat();
            break;
        default:
            break;
        }
        game->inventory->removeItem(wish);
    }
    ElementParts::playSound(*game, &managers::GameSounds::swap2);
    ElementParts::playSound(*game, &managers::GameSounds::pigVoice);
    animationTime = PEEP_TIME;
    // giveMeat may have run just above. In that case there is nothing left to ask for and the
    // balloon stays away.
    if (!modelPig->meatGiven) {
        balloonTime = BALLOON_TIME;
    }
    targetOpenK = CRACK_OPEN;
    // Comes after the handover so that it works from the updated model. The balloon reads
    // requiredItem live and so shows the wish as it stands after this call.
    modelPig->resetRequiredItem();
    pig.look();
    characterAnimation->mouthTime = MOUTH_TIME;
    game->saveState(true);
    return true;
}

void ElementDressroom::update() {
    if (animationTime > 0) {
        animationTime -= 1;
        // The equality is met because the timer drops by one from 70, reaching 10 after 60
        // updates. Zeroing it here skips the closing branch below.
        if (animationTime == OPEN_FOR_GOOD_AT && modelPig->meatGiven) {
            opened = true;
            targetOpenK = FULL_OPEN;
            animationTime = 0;
            // She moves freely once the curtain is open, as after a reload.
            pigOf(*characterAnimation).setActionsAllowed(true);
        } else if (animationTime == 0) {
            targetOpenK = 0.0f;
        }
    }
    // Covers a fifth of the remaining gap per update. From 0 towards 0.15 it gives 0.03, then
    // 0.054, so the movement starts fast and slows down.
    currentOpenK += (targetOpenK - currentOpenK) * 0.2f;
    if (balloonTime > 0) {
        balloonTime -= 1;
        balloonAnimation.updateFramesInc(true);
    } else {
        balloonAnimation.updateFramesDec(true);
    }
    characterAnimation->update();
}

// Painted back to front: booth, dress, pig, curtain, rings, balloon. The curtain has to follow the
// dress and the pig to hide them.
void ElementDressroom::redraw(core::graphics::GameCanvas& canvas, int layerId) {
    if (layerId != game::common::ILevel::LAYER_MAIN) {
        return;
    }
    const float d = static_cast<float>(game->getDrawX(x));
    const float dy = static_cast<float>(y);
    ElementParts::draw(canvas, resources->dressroom, d - 177, dy + 75);
    if (!dressTaken) {
        ElementParts::draw(canvas, resources->pig_dress, d - 109, dy + 184);
    }
    characterAnimation->draw(canvas, d + 40, dy + 563, {1.0f, 1.0f});
    // The curtain is squeezed sideways: full width at 0, about 0.86 at the peep's 0.15 and about
    // 0.15 at 0.9, so a strip stays visible when open.
    if (resources->dressroom_curtain) {
        resources->dressroom_curtain->draw(canvas, d - 127, dy + 144, 0, {1.0f - 0.94f * currentOpenK, 1.0f}, 0.0f,
                                           {0.05f, 0.0f});
    }
    // Scales the ring offsets along with the curtain. Closed gives 0.96, putting the last ring at
    // 192; the peep gives 0.78, putting it at 156.
    const float ringStep = (1.0f - currentOpenK - 0.2f) * 1.2f;
    for (float f : RING_STEPS) {
        ElementParts::draw(canvas, resources->dressroom_ring, d - 100 + f * ringStep, dy + 142);
    }
    const int frame = balloonAnimation.currentFrame;
    // The balloon builds up with the frame number, two small parts first and then the big one with
    // the wish, and comes apart in reverse.
    if (frame >= 1) {
        ElementParts::draw(canvas, resources->pig_balloon3, d + 167, dy + 281);
    }
    if (frame >= 2) {
        ElementParts::draw(canvas, resources->pig_balloon2, d + 161, dy + 257);
    }
    if (frame >= 3) {
        ElementParts::draw(canvas, resources->pig_balloon1, d + 63, dy + 132);
        const int wish = modelPig->requiredItem;
        // A wish of 0 is drawn although hitTest accepts no item for it. A negative wish leaves the
        // balloon empty.
        if (wish >= 0 && resources->inventory) {
            resources->inventory->draw(canvas, d + 100, dy + 150, wish);
        }
    }
}

core::misc::Vector2 ElementDressroom::getPosition(const std::string& id) {
    return ElementParts::namedPosition(x, y, hitAreasList, id, {{"HIT_CURTAIN", HIT_CURTAIN}, {"HIT_DRESS", HIT_DRESS}});
}

} // namespace com::velk::quillmoor::scenes::game::level5::elements
