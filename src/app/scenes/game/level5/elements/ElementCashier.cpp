/*
 * Turns taps on the till into a picked-up coin, the end of the level, a hopping register or one
 * more step towards the trumpet. A tap sets flags, speeds and timers in hitTest, update moves the
 * loosened parts on by one step per call, and redraw shows where they are. The number of cover
 * taps and the taken trumpet are written to the game's state and read back in the constructor,
 * while a part's flight is not stored. The cart and coin models belong to the level and are asked
 * anew at each tap.
 */
#include "app/scenes/game/level5/elements/ElementCashier.h"

#include <cmath>
#include <string>

#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/CharacterAnimation.h"
#include "app/scenes/game/common/ILevel.h"
#include "app/scenes/game/common/Inventory.h"
#include "app/scenes/game/common/ElementParts.h"
#include "app/scenes/game/level5/Level5.h"
#include "app/scenes/game/level5/Level5Constants.h"
#include "app/scenes/game/level5/Level5Resources.h"
#include "app/scenes/game/level5/minigames/ModelCart.h"
#include "app/scenes/game/level5/minigames/ModelCoin.h"
#include "core/graphics/ArmatureLoader.h"
#include "core/graphics/SimpleSprite.h"
#include "platform/Log.h"

namespace com::velk::quillmoor::scenes::game::level5::elements {

using C = Level5Constants;
using common::ElementParts;
using minigames::ModelCoin;

namespace {
// Where each bolt sits on the cover.
constexpr std::array<core::misc::Vector2, ElementCashier::BOLTS> BOLT_PLACES = {
    {{-70, 506}, {54, 507}, {-70, 467}, {55, 466}}};
} // namespace

// The raw pointers are borrowed from the level with get(), so its resources and both models must
// exist before this element is built and must outlive it.
ElementCashier::ElementCashier(Level5* level, int elementKind, int elementX, int elementY)
    : SElement(elementKind, elementX, elementY), game(level->game), resources(level->levelResources.get()),
      modelCart(level->modelCart.get()), modelCoin(level->modelCoin.get()) {
    // Centres are relative to the element, because hitTest passes its draw position along. Circles
    // with the same id act as one area: three of radius 35 side by side span the wide cover.
    hitAreasList.add(HIT_REGISTER, {89, 344}, 59);
    hitAreasList.add(HIT_REGISTER, {19, 374}, 28);
    hitAreasList.add(HIT_CASHIER, {-66, 287}, 86);
    hitAreasList.add(HIT_COIN, {-119, 372}, 24);
    hitAreasList.add(HIT_COVER, {41, 492}, 35);
    hitAreasList.add(HIT_COVER, {-5, 492}, 35);
    hitAreasList.add(HIT_COVER, {-49, 492}, 35);

    // The count is held within 0 to 5, so 7 is read as 5 and -1 as 0. The tests for equality with
    // COVER_HITS and the index of the next bolt rely on this range.
    const int stored = game->getState(C::STATE_CASHIER_COVER_HITS);
    coverHits = stored < 0 ? 0 : (stored > COVER_HITS ? COVER_HITS : stored);
    if (coverHits != stored) {
        // More taps than the cover has parts would keep the trumpet out of reach for ever.
        platform::Log::line("Level 5: the stored cover taps " + std::to_string(stored) + " are out of range, read as " +
                            std::to_string(coverHits));
    }
    trumpetTaken = game->getState(C::STATE_TRUMPET_TAKEN) == 1;
    // Rebuilds the picture without replaying any flight. With 3 stored taps, bolts 0 to 2 start at
    // offset 700 and bolt 3 and the cover stay in place.
    for (int i = 0; i < BOLTS; ++i) {
        bolts[static_cast<std::size_t>(i)].y = i < coverHits ? FALLEN_Y : 0.0f;
    }
    coverObj.y = coverHits == COVER_HITS ? FALLEN_Y : 0.0f;

    itemRegister = std::make_unique<common::ItemInteractive>(resources->cashier_register.get());
    characterAnimation = std::make_unique<common::CharacterAnimation>(game);
    // The loader may be null. The animation object exists even then, so update and redraw can use
    // it without a check.
    if (resources->cashierAnimationLoader) {
        resources->cashierAnimationLoader->initArmatureComponent(*characterAnimation, "Armature", "", "");
    }
}

// Defined here because the header only forward-declares CharacterAnimation, and unique_ptr needs
// the complete type to delete it.
ElementCashier::~ElementCashier() = default;

bool ElementCashier::hitTest(int hitX, int hitY) {
    const int d = game->getDrawX(x);
    const std::vector<int> hits = hitAreasList.hitTest(hitX, hitY, d, y);
    // The coin must be asked first: its circle and the cashier's overlap, with centres about 100
    // apart and radii adding up to 110. A tap in the shared part would otherwise make her speak.
    if (modelCoin->isCoinVisible(ModelCoin::PLACE_CASHIER) && ElementParts::isHit(hits, HIT_COIN)) {
        ElementParts::playSound(*game, &managers::GameSounds::coinPick);
        modelCoin->takeCoin();
        return true;
    }
    // While her mouth time runs, and for good once the finish is triggered, a tap on her is not
    // handled here, so the voice cannot restart and the level cannot be completed twice.
    if (!finishTriggered && characterAnimation->mouthTime == 0 && ElementParts::isHit(hits, HIT_CASHIER)) {
        // Both positions are draw positions, and fabs accepts the cart on either side. At a
        // distance of 190 she completes the level, at exactly 200 she merely speaks.
        if (std::fabs(static_cast<float>(d) - modelCart->cartDrawPosition) < PAY_DISTANCE && modelCart->gameCompleted) {
            finishTriggered = true;
            game->setGameCompleted();
        }
        ElementParts::playSound(*game, &managers::GameSounds::cashierVoice);
        characterAnimation->mouthTime = MOUTH_TIME;
        return true;
    }
    if (ElementParts::isHit(hits, HIT_REGISTER)) {
        ElementParts::playSound(*game, &managers::GameSounds::itemJump);
        itemRegister->jump();
        return true;
    }
    if (!ElementParts::isHit(hits, HIT_COVER)) {
        return false;
    }
    if (coverHits < COVER_HITS) {
        ElementParts::playSound(*game, &managers::GameSounds::jump);
        coverHits += 1;
        if (coverHits == COVER_HITS) {
            coverObj.active = true;
            coverObj.speedX = 3.0f;
            coverObj.speedY = -5.0f;
        } else {
            // The count has already gone up, hence the minus one. Tap 1 sends bolt 0 to the left
            // and tap 2 sends bolt 1 to the right, which matches the sides they sit on in
            // BOLT_PLACES.
            core::misc::PhysicsObject& bolt = bolts[static_cast<std::size_t>(coverHits - 1)];
            bolt.active = true;
            bolt.speedY = -4.0f;
            bolt.speedX = coverHits % 2 == 1 ? -2.0f : 2.0f;
        }
        // Saved while the part is still in the air, so a reload in mid-flight shows it as already
        // fallen.
        game->setState(C::STATE_CASHIER_COVER_HITS, coverHits);
        game->saveState(true);
        return true;
    }
    // With the trumpet gone the tap is reported as unhandled.
    if (trumpetTaken) {
        return false;
    }
    ElementParts::playSound(*game, &managers::GameSounds::itemPick);
    trumpetTaken = true;
    game->inventory->addItem(C::INVENTORY_TRUMPET);
    game->setState(C::STATE_TRUMPET_TAKEN, 1);
    game->saveState(true);
    return true;
}

// Moves first and speeds up afterwards, so the negative starting speed gives a short hop. A bolt
// starting at -4 goes to -4, -7, -9, -10, then turns, and comes to rest on the 43rd call at 731,
// the first value above 700.
void ElementCashier::fall(core::misc::PhysicsObject& part) {
    if (!part.active) {
        return;
    }
    part.x += part.speedX;
    part.y += part.speedY;
    part.speedY += 1.0f;
    if (part.y > FALLEN_Y) {
        part.active = false;
    }
}

void ElementCashier::update() {
    fall(coverObj);
    for (auto& bolt : bolts) {
        fall(bolt);
    }
    characterAnimation->update();
    itemRegister->update();
}

// Painted from back to front: the cashier stands behind the table, and the trumpet is drawn before
// the cover so that it stays hidden until the cover drops.
void ElementCashier::redraw(core::graphics::GameCanvas& canvas, int layerId) {
    if (layerId != common::ILevel::LAYER_MAIN) {
        return;
    }
    const float d = static_cast<float>(game->getDrawX(x));
    const float dy = static_cast<float>(y);
    characterAnimation->draw(canvas, d - 71, dy + 394, {1.0f, 1.0f});
    itemRegister->draw(canvas, d - 21, dy + 281, 0);
    if (modelCoin->isCoinVisible(ModelCoin::PLACE_CASHIER)) {
        ElementParts::draw(canvas, resources->coin, d - 143, dy + 351);
    }
    ElementParts::draw(canvas, resources->cashier_table, d - 178, dy + 382);
    if (!trumpetTaken) {
        ElementParts::draw(canvas, resources->cashier_trombone, d - 65, dy + 468);
    }
    ElementParts::draw(canvas, resources->cashier_cover, d - 78 + coverObj.x, dy + 461 + coverObj.y);
    for (int i = 0; i < BOLTS; ++i) {
        const core::misc::PhysicsObject& bolt = bolts[static_cast<std::size_t>(i)];
        const core::misc::Vector2 place = BOLT_PLACES[static_cast<std::size_t>(i)];
        ElementParts::draw(canvas, resources->cashier_bolt, d + place.x + bolt.x, dy + place.y + bolt.y);
    }
}

core::misc::Vector2 ElementCashier::getPosition(const std::string& id) {
    core::misc::Vector2 point{static_cast<float>(x), static_cast<float>(y)};
    // Built on x rather than the draw position used for taps. A name not listed here, the
    // register's included, becomes -1, which is the id of none of the areas.
    const int area = id == "HIT_CASHIER" ? HIT_CASHIER : id == "HIT_COIN" ? HIT_COIN : id == "HIT_COVER" ? HIT_COVER : -1;
    ElementParts::addMiddle(point, hitAreasList, area);
    return point;
}

} // namespace com::velk::quillmoor::scenes::game::level5::elements
