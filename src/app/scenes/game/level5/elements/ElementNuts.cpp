/*
 * Runs one nut jar, from the tap with the paper bag to the emptied state. hitTest starts a
 * countdown in animationTime; update uses it to sink the nuts, drop loose ones and, shortly before
 * the end, save the result; redraw shows the stage reached. The jars know each other through the
 * saved states alone, so whichever is stored last exchanges the bag for the full one.
 */
#include "app/scenes/game/level5/elements/ElementNuts.h"

#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ILevel.h"
#include "app/scenes/game/common/Inventory.h"
#include "app/scenes/game/common/ItemInteractive.h"
#include "app/scenes/game/common/ElementParts.h"
#include "app/scenes/game/level5/Level5.h"
#include "app/scenes/game/level5/Level5Constants.h"
#include "app/scenes/game/level5/Level5Resources.h"
#include "core/graphics/SimpleSprite.h"
#include "core/misc/Fountain.h"
#include "core/misc/Math.h"

namespace com::velk::quillmoor::scenes::game::level5::elements {

using C = Level5Constants;
using common::ItemInteractive;
using core::misc::Math;
using common::ElementParts;

// The index is clamped because it later selects pictures and a saved state: -1 becomes 0 and 3
// becomes 2.
ElementNuts::ElementNuts(Level5* level, int elementKind, int elementX, int elementY, int index)
    : SElement(elementKind, elementX, elementY), game(level->game), resources(level->levelResources.get()),
      bankIndex(index < 0 ? 0 : (index >= JARS ? JARS - 1 : index)) {
    for (float cy : {253.0f, 203.0f, 313.0f}) {
        hitAreasList.add(HIT_BANK, {4, cy}, 43);
    }
    isCollected = game->getState(C::STATE_NUTS1_COLLECTED + bankIndex) == 1;
    // 100 puts even the first layer of nuts at 330 in redraw, below JAR_BOTTOM at 315, so an
    // emptied jar is drawn without nuts.
    nutsY = isCollected ? 100.0f : 0.0f;
    itemBank = std::make_unique<ItemInteractive>(resources->nuts_banks.get());
    nutsFountain =
        std::make_unique<core::misc::Fountain>(resources->nuts[static_cast<std::size_t>(bankIndex)].get(), 15);
}

ElementNuts::~ElementNuts() = default;

bool ElementNuts::hitTest(int hitX, int hitY) {
    // While the jar pours, further taps are refused, so the countdown cannot be restarted.
    if (animationTime != 0 ||
        !ElementParts::isHit(hitAreasList.hitTest(hitX, hitY, game->getDrawX(x), y), HIT_BANK)) {
        return false;
    }
    // An empty jar, or a tap without the paper bag, still counts as handled but gives just the
    // shake.
    if (isCollected || game->inventory->activeItem != C::INVENTORY_PAPER_BAG) {
        ElementParts::playSound(*game, &managers::GameSounds::doorShake);
        itemBank->shake(ItemInteractive::SHAKE_TIME);
        return true;
    }
    ElementParts::playSound(*game, &managers::GameSounds::nuts);
    itemBank->shake(ItemInteractive::SHAKE_TIME);
    // This marks the jar in memory only. The saved state follows in update at STORED_AT, so a jar
    // built from the save before then is full again.
    isCollected = true;
    animationTime = POUR_TIME;
    return true;
}

void ElementNuts::update() {
    if (animationTime > 0) {
        animationTime -= 1;
        bagY += 0.1f;
        // At 2 per update the first layer is at 314 after 42 updates and at 316 after 43, where
        // redraw drops it. The jar thus looks empty before the result is stored.
        nutsY += 2.0f;
        // The countdown has already been lowered, so nuts can fall from 59 down to 11, which is 49
        // updates; the random test skips some of them to make the stream uneven.
        if (animationTime > STORED_AT && Math::random() > 0.3f) {
            const float r1 = Math::random();
            const float r2 = Math::random();
            nutsFountain->addItems(1, {4, 357}, {1.0f - 2.0f * r1, 1.0f + r2});
        }
        // The countdown falls by one per update, so this equality holds once per pouring. The
        // jar's own state is set before the loop, because the loop reads the saved states and must
        // count this jar too.
        if (animationTime == STORED_AT) {
            isCollected = true;
            game->setState(C::STATE_NUTS1_COLLECTED + bankIndex, 1);
            bool all = true;
            for (int jar = 0; jar < JARS; ++jar) {
                all = all && game->getState(C::STATE_NUTS1_COLLECTED + jar) == 1;
            }
            if (all) {
                game->inventory->replaceItem(C::INVENTORY_PAPER_BAG, C::INVENTORY_PAPER_BAG_FIELD);
                bagField = true;
            }
            game->saveState(true);
        }
    }
    itemBank->update();
    nutsFountain->update();
}

void ElementNuts::redraw(core::graphics::GameCanvas& canvas, int layerId) {
    if (layerId != common::ILevel::LAYER_MAIN) {
        return;
    }
    const float d = static_cast<float>(game->getDrawX(x));
    const float dy = static_cast<float>(y);
    // The back and the nuts take over the jar's shake offsets, so that they move together with it.
    const float sx = itemBank->xOffset;
    const float sy = itemBank->yOffset;
    ElementParts::draw(canvas, resources->nuts_back, d - 32 + sx, dy + 209 + sy);
    const auto& inside = resources->nuts_inside[static_cast<std::size_t>(bankIndex)];
    if (inside) {
        const float layer = static_cast<float>(inside->getHeight());
        for (int f = 0; f < NUT_LAYERS; ++f) {
            // The layers are stacked by the height of the picture, and each is left out once its
            // top reaches the bottom of the jar.
            const float top = nutsY + 230.0f + static_cast<float>(f) * layer;
            if (top < JAR_BOTTOM) {
                inside->draw(canvas, d - 25 + sx, dy + top + sy, f);
            }
        }
    }
    if (animationTime > 0) {
        nutsFountain->draw(canvas, d, dy);
    }
    itemBank->draw(canvas, d - 47, dy + 160, bankIndex);
    if (animationTime > 0 && resources->nuts_bag) {
        resources->nuts_bag->draw(canvas, d - 43, dy + 370 + bagY, bagField ? 1 : 0);
    }
}

core::misc::Vector2 ElementNuts::getPosition(const std::string& id) {
    core::misc::Vector2 point{static_cast<float>(x), static_cast<float>(y)};
    if (id == "HIT_BANK") {
        ElementParts::addMiddle(point, hitAreasList, HIT_BANK);
    }
    return point;
}

} // namespace com::velk::quillmoor::scenes::game::level5::elements
