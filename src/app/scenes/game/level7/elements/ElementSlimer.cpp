/*
 * Shows a creature that gives up a key on a tap and hands the result to its model. The model holds
 * the searched and taken flags; this element keeps only the drop item and the hop. hitTest
 * completes the model and releases the key, update moves the key and the hop, and redraw puts the
 * body in the main layer and the key in the front one.
 */
#include "app/scenes/game/level7/elements/ElementSlimer.h"

#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ElementParts.h"
#include "app/scenes/game/common/ILevel.h"
#include "app/scenes/game/common/ItemDropDown.h"
#include "app/scenes/game/level7/Level7.h"
#include "app/scenes/game/level7/Level7Constants.h"
#include "app/scenes/game/level7/Level7Resources.h"
#include "app/scenes/game/level7/minigames/ModelSlimer.h"
#include "core/graphics/SimpleSprite.h"

namespace com::velk::quillmoor::scenes::game::level7::elements {

using game::common::ElementParts;
using C = Level7Constants;

// The resources and the model are borrowed from the level, which must outlive this element. The
// model may be null, in which case the body still takes taps but releases nothing.
ElementSlimer::ElementSlimer(Level7* level, int elementKind, int elementX, int elementY)
    : SElement(elementKind, elementX, elementY),
      game(level->game),
      resources(level->levelResources.get()),
      model(level->modelSlimer.get()) {
    // Around the body, where the slimer is drawn.
    hitAreasList.add(HIT_BODY, {POSITION.x - 2.0f, POSITION.y - 23.0f}, BODY_RADIUS);
    itemKey = std::make_unique<game::common::ItemDropDown>(resources->dd_items.get(), 0.0f, 520.0f, 630.0f, 1.0f,
                                                           -8.0f);
    // A key released before the save but not yet collected is put back in place.
    if (model != nullptr && model->keySearched && !model->keyTaken) {
        itemKey->setActiveFast();
    }
}

ElementSlimer::~ElementSlimer() = default;

bool ElementSlimer::hitTest(int hitX, int hitY) {
    const int drawX = game->getDrawX(x);
    // The key goes first because it starts at (0, 520), inside the body's circle around (-2, 537).
    // Tested later, it would lose such a tap to the body.
    if (itemKey->hitTest(hitX, hitY, drawX, y)) {
        itemKey->setActive(false);
        if (model != nullptr) {
            // Unlike the pick-ups in the neighbouring elements, this one leaves the inventory and
            // the state to the model.
            model->takeKey();
        }
        return true;
    }
    if (!ElementParts::isHit(hitAreasList.hitTest(hitX, hitY, drawX, y), HIT_BODY)) {
        return false;
    }
    // The model's keySearched flag limits the release to one time, also after loading.
    if (model != nullptr && !model->keySearched) {
        ElementParts::playSound(*game, &managers::GameSounds::itemJump);
        itemBody.jump();
        model->setGameComplete();
        game->saveState(true);
        ElementParts::releaseKey(*game, *itemKey);
    }
    return true;
}

void ElementSlimer::update() {
    itemBody.update();
    itemKey->update();
}

void ElementSlimer::redraw(core::graphics::GameCanvas& canvas, int layerId) {
    const float drawX = static_cast<float>(game->getDrawX(x));
    const float top = static_cast<float>(y);
    if (layerId == game::common::ILevel::LAYER_FRONT) {
        itemKey->draw(canvas, drawX, top, C::DD_KEY_SLIMER);
        return;
    }
    if (layerId != game::common::ILevel::LAYER_MAIN) {
        return;
    }
    const float px = drawX + POSITION.x;
    const float py = top + POSITION.y;
    if (resources->slime_shadow) {
        // The shadow is drawn without the hop, so it stays on the floor while the body rises.
        resources->slime_shadow->draw(canvas, px, py + 7.0f, 0, {1.0f, 1.0f}, 0.0f, {0.5f, 0.5f});
    }
    const float hop = itemBody.yOffset;
    // The jump picture is used only while the body is off the floor and that picture exists;
    // otherwise the normal body is drawn.
    const core::graphics::SimpleSprite* body = isHopping() && resources->slime_jump ? resources->slime_jump.get()
                                                                                    : resources->slime_body.get();
    if (body != nullptr) {
        body->draw(canvas, px, py + 18.0f + hop, 0, {1.0f, 1.0f}, 0.0f, {0.5f, 1.0f});
    }
    if (resources->slime_eye) {
        // The eyes are drawn over the body, 12 to each side of its middle, and share its hop so
        // they stay attached.
        resources->slime_eye->draw(canvas, px - 12.0f, py - 33.0f + hop, 0);
        resources->slime_eye->draw(canvas, px + 12.0f, py - 33.0f + hop, 0);
    }
}

// An id that matches neither name gives the element's own position.
core::misc::Vector2 ElementSlimer::getPosition(const std::string& id) {
    core::misc::Vector2 p{static_cast<float>(x), static_cast<float>(y)};
    if (id == "HIT_BODY") {
        ElementParts::addMiddle(p, hitAreasList, HIT_BODY);
    } else if (id == "itemKey") {
        ElementParts::addDropPoint(p, *itemKey);
    }
    return p;
}

} // namespace com::velk::quillmoor::scenes::game::level7::elements
