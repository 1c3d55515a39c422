/*
 * Plays the unscrewing of a bolt and the fall of the paper it holds. hitTest starts countdowns,
 * update runs them down and, when the bolt is out, sets two physics objects moving through fall.
 * redraw draws the code on every pass and relies on the paper to cover it. The saved state changes
 * at the tap, before the animation, so a reload finds the paper gone.
 */
#include "app/scenes/game/level2/elements/ElementTree1.h"

#include <cmath>
#include <string>

#include "app/managers/GameSounds.h"
#include "app/managers/ResourcesManager.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ElementParts.h"
#include "app/scenes/game/common/ILevel.h"
#include "app/scenes/game/common/Inventory.h"
#include "app/scenes/game/level2/Level2.h"
#include "app/scenes/game/level2/Level2Constants.h"
#include "app/scenes/game/level2/Level2Resources.h"
#include "core/graphics/SimpleSprite.h"
#include "core/misc/DrawFont.h"

namespace com::velk::quillmoor::scenes::game::level2::elements {
namespace gc = ::com::velk::quillmoor::scenes::game::common;

using gc::ElementParts;
using core::misc::Vector2;
using C = Level2Constants;

ElementTree1::ElementTree1(Level2* level, int elementKind, int elementX, int elementY)
    : SElement(elementKind, elementX, elementY), game(level->game), resources(level->levelResources.get()) {
    hitAreasList.add(HIT_BOLT, {-3, 399}, 14);
    hitAreasList.add(HIT_PAPER, {-4, 436}, 53);
    boltRemoved = game->getState(C::STATE_TREE1_BOLT_REMOVED) == 1;
    // redraw draws the paper without checking the flag, so for a bolt removed earlier the paper
    // has to be moved out of view here.
    if (boltRemoved) {
        paperObj.y = OUT_Y;
    }
}

bool ElementTree1::hitTest(int hitX, int hitY) {
    const std::vector<int> hits = hitAreasList.hitTest(hitX, hitY, game->getDrawX(x), y);
    // The bolt goes first because its circle lies wholly inside the paper's: centres 37 apart,
    // radii 14 and 53. Without the screwdriver in hand a tap on the bolt falls through and shakes
    // the paper.
    if (!boltRemoved && game->inventory->activeItem == C::INVENTORY_SCREWDRIVER &&
        ElementParts::isHit(hits, HIT_BOLT)) {
        ElementParts::playSound(*game, &managers::GameSounds::rotate);
        boltRemoved = true;
        boltRemoveTime = BOLT_REMOVE_TIME;
        game->setState(C::STATE_TREE1_BOLT_REMOVED, 1);
        game->inventory->removeItem(C::INVENTORY_SCREWDRIVER);
        game->saveState(true);
        return true;
    }
    if (!boltRemoved && ElementParts::isHit(hits, HIT_PAPER)) {
        ElementParts::playSound(*game, &managers::GameSounds::click);
        paperShakeTime = PAPER_SHAKE_TIME;
        return true;
    }
    return false;
}

// Moves a thing by one update, if it is active; speed changes after the move, so the first step
// uses the full starting speed. With speedY -5 from y 0 the paper first rises, then passes OUT_Y
// on update 47 and stops there, still out of view.
void ElementTree1::fall(core::misc::PhysicsObject& thing, float turn) {
    if (!thing.active) {
        return;
    }
    thing.angle += turn;
    thing.x += thing.speedX;
    thing.y += thing.speedY;
    thing.speedY += 0.7f;
    if (thing.y > OUT_Y) {
        thing.active = false;
    }
}

void ElementTree1::update() {
    if (paperShakeTime > 0) {
        paperShakeTime -= 1;
    }
    if (boltRemoveTime > 0) {
        boltRemoveTime -= 1;
        // Over the 30 updates of BOLT_REMOVE_TIME this makes 450 degrees, one and a quarter turns.
        boltAngle += 15;
        if (boltRemoveTime == 0) {
            ElementParts::playSound(*game, &managers::GameSounds::jump);
            // Both start in the update that ends the countdown, and the fall calls below already
            // move them in it. The bolt is thrown left and higher, the paper slightly right.
            paperObj.active = true;
            paperObj.speedX = 1.0f;
            paperObj.speedY = -5.0f;
            boltObj.active = true;
            boltObj.speedX = -2.0f;
            boltObj.speedY = -10.0f;
        }
    }
    fall(paperObj, 1.0f);
    fall(boltObj, -3.0f);
}

Vector2 ElementTree1::codeDigitAt(int k) {
    return {-3.0f - 5.0f * std::cos(9.0f * static_cast<float>(k)), 388.0f + 23.0f * static_cast<float>(k)};
}

void ElementTree1::redraw(core::graphics::GameCanvas& canvas, int layerId) {
    if (layerId != gc::ILevel::LAYER_MAIN) {
        return;
    }
    const float dx = static_cast<float>(game->getDrawX(x));
    const float dy = static_cast<float>(y);
    ElementParts::draw(canvas, resources->tree1, dx - 177, dy + 40);
    const core::misc::DrawFont* font = game->resourcesManager->goldFont.get();
    const std::string code = C::TREE_CODE;
    // The digits must be drawn before the paper, since nothing else hides them while the bolt is
    // in.
    if (font != nullptr) {
        for (int k = 0; k < static_cast<int>(code.size()); ++k) {
            const Vector2 at = codeDigitAt(k);
            font->textOut(&canvas, dx + at.x, dy + at.y, code.substr(static_cast<std::size_t>(k), 1), 0.0f, 0,
                          core::misc::DrawFont::ALIGN_CENTER, CODE_SCALE);
        }
    }
    if (resources->tree1_paper) {
        // A tap on the bolted paper makes it flutter.
        const float flutter = paperShakeTime > 0 ? 4.0f * std::sin(static_cast<float>(paperShakeTime)) : 0.0f;
        resources->tree1_paper->draw(canvas, dx - 6 + paperObj.x, dy + 400 + paperObj.y, 0, {1.0f, 1.0f},
                                     paperObj.angle + flutter, {0.5f, 0.2f});
    }
    if (resources->tree1_bolt) {
        // boltRemoved is already true while the bolt is turning, so the countdown keeps it on the
        // trunk. When that reaches 0 the flying bolt, with frame 1, takes over from the same base
        // point.
        if (!boltRemoved || boltRemoveTime > 0) {
            resources->tree1_bolt->draw(canvas, dx - 3, dy + 400, 0, {1.0f, 1.0f}, static_cast<float>(boltAngle),
                                        {0.5f, 0.5f});
        }
        if (boltObj.active) {
            resources->tree1_bolt->draw(canvas, dx - 3 + boltObj.x, dy + 400 + boltObj.y, 1, {1.0f, 1.0f},
                                        boltObj.angle, {0.5f, 0.5f});
        }
    }
}

Vector2 ElementTree1::getPosition(const std::string& id) {
    return ElementParts::namedPosition(x, y, hitAreasList, id, {{"HIT_BOLT", HIT_BOLT}, {"HIT_PAPER", HIT_PAPER}});
}

} // namespace com::velk::quillmoor::scenes::game::level2::elements
