/*
 * Shows the ticket machine in the panorama and leads to its close-up. The puzzle's state lives in
 * the level's ModelTicket: hitTest and redraw read it directly, while update watches for
 * gameSkipped to turn true and then drops the key. The local keySearched flag makes that drop
 * happen once. The model and the resources belong to the level and must exist before this element
 * is built.
 */
#include "app/scenes/game/level2/elements/ElementTicket.h"

#include <cmath>
#include <numbers>

#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ElementParts.h"
#include "app/scenes/game/common/ILevel.h"
#include "app/scenes/game/common/ItemDropDown.h"
#include "app/scenes/game/level2/Level2.h"
#include "app/scenes/game/level2/Level2Constants.h"
#include "app/scenes/game/level2/Level2MiniGames.h"
#include "app/scenes/game/level2/Level2Resources.h"
#include "app/scenes/game/level2/minigames/ModelTicket.h"
#include "core/graphics/SimpleSprite.h"

namespace com::velk::quillmoor::scenes::game::level2::elements {

namespace gc = ::com::velk::quillmoor::scenes::game::common;
using gc::ElementParts;
using core::misc::Vector2;
using minigames::ModelTicket;
using C = Level2Constants;

ElementTicket::ElementTicket(Level2* owner, int elementKind, int elementX, int elementY)
    : SElement(elementKind, elementX, elementY), game(owner->game), level(owner),
      resources(owner->levelResources.get()), model(owner->modelTicket.get()) {
    hitAreasList.add(HIT_WHEEL, {-11, 469}, 52);
    itemKey = std::make_unique<gc::ItemDropDown>(resources->dd_items.get(), -6.0f, 500.0f, 630.0f, 2.0f);
    // A puzzle skipped earlier counts as searched, so update does not drop the key again; if it
    // was not picked up, it is made active here without the drop sound.
    keySearched = model->gameSkipped;
    keyTaken = model->keyTaken;
    if (keySearched && !keyTaken) {
        itemKey->setActiveFast();
    }
}

// Placed here because ItemDropDown is only forward-declared in the header, and unique_ptr needs
// the full type to delete it.
ElementTicket::~ElementTicket() = default;

bool ElementTicket::hitTest(int hitX, int hitY) {
    const int drawX = game->getDrawX(x);
    // The dropped key is tested before the wheel. Taking it goes through the model, whose keyTaken
    // also decides whether the wheel still opens the close-up.
    if (itemKey->isActive() && itemKey->hitTest(hitX, hitY, drawX, y)) {
        ElementParts::playSound(*game, &managers::GameSounds::keyPick);
        keyTaken = true;
        itemKey->setActive(false);
        model->takeKey();
        return true;
    }
    if (!model->gameSkipped && !model->keyTaken &&
        ElementParts::isHit(hitAreasList.hitTest(hitX, hitY, drawX, y), HIT_WHEEL)) {
        ElementParts::playSound(*game, &managers::GameSounds::click);
        level->miniGames->openGame(C::MINI_GAME_TICKET);
        return true;
    }
    return false;
}

void ElementTicket::update() {
    if (model->gameSkipped && !keySearched) {
        // Set even when the key was already taken, so this block runs once either way.
        keySearched = true;
        if (!model->keyTaken) {
            ElementParts::playSound(*game, &managers::GameSounds::keyDropDown);
            itemKey->setActive(true);
        }
    }
    itemKey->update();
}

int ElementTicket::firstTicketOut() const {
    // One ticket equals one step of rotation, so titketCount must not be 0. The quotient is cut to
    // a whole number: a tape turned by 2.5 steps gives 2. redraw works out its first ticket the
    // same way.
    const int step = ModelTicket::MIN_ROTATION / model->titketCount;
    return static_cast<int>(static_cast<float>(model->tapeRotation) / static_cast<float>(step));
}

void ElementTicket::redraw(core::graphics::GameCanvas& canvas, int layerId) {
    const float dx = static_cast<float>(game->getDrawX(x));
    const float dy = static_cast<float>(y);
    if (layerId == gc::ILevel::LAYER_FRONT) {
        itemKey->draw(canvas, dx, dy, C::DD_KEY_TICKET);
        return;
    }
    if (layerId != gc::ILevel::LAYER_MAIN) {
        return;
    }
    ElementParts::draw(canvas, resources->ticket_base, dx - 84, dy + 444);
    constexpr float PI = std::numbers::pi_v<float>;
    const int step = ModelTicket::MIN_ROTATION / model->titketCount;
    const float b = static_cast<float>(model->tapeRotation) / static_cast<float>(step);
    const int k0 = static_cast<int>(b);
    const core::graphics::SimpleSprite* paper = resources->ticket_paper.get();
    if (k0 < model->titketCount && paper != nullptr) {
        // The lost fraction slides the tape smoothly between whole tickets: at b = 3.0 the first
        // ticket is drawn with d = 1, at b = 3.5 with d = -0.1.
        float d = 2.2f * (static_cast<float>(k0) - b);
        float f = 90.0f;
        float rho = 90.0f;
        float c = 0.0f;
        float e = 0.0f;
        const bool keyGone = model->keyTaken || model->gameSkipped;
        for (int k = k0; k < model->titketCount; ++k) {
            d += 1.0f;
            // k is the ticket's fixed number on the tape, not its place among those drawn, so the
            // key's ticket keeps its changed frame while the tape is wound.
            const int frame = k == model->keyTicket && keyGone ? 1 : 0;
            paper->draw(canvas, dx + 25 + c + 2 * d, dy + 510 + e + 1.3f * d, frame, {1.0f, 1.0f}, rho, {0.5f, 0.5f});
            // Bends the tape a little more at each ticket: by 19 degrees at d = 1, 20 at d = 2.
            // With the whole tape out that adds up to 775 degrees, just over two turns, before d
            // reaches 26 and the rest runs flat.
            f = d < 26.0f ? f - (d + 18.0f) : 0.0f;
            const float h = f * PI / 180.0f;
            const float nx = 15.0f * std::cos(h);
            const float ny = 25.0f * std::sin(h);
            // The angle of the step just taken turns the next ticket, so the tickets follow the
            // curve; the first one uses the starting 90.
            rho = std::atan2(ny, nx) * 180.0f / PI;
            c += nx;
            e += ny;
        }
    }
    if (resources->ticket_wheel) {
        resources->ticket_wheel->draw(canvas, dx - 11, dy + 473, 0, {1.0f, 1.0f},
                                      static_cast<float>(model->tapeRotation), {0.5f, 0.5f});
    }
}

Vector2 ElementTicket::getPosition(const std::string& id) {
    // The key is not in the hit list, so its name is answered here, from a point 20 above the
    // item's own position.
    if (id == "itemKey") {
        return {static_cast<float>(x + itemKey->getX()), static_cast<float>(y + itemKey->getY() - 20)};
    }
    return ElementParts::namedPosition(x, y, hitAreasList, id, {{"HIT_WHEEL", HIT_WHEEL}});
}

} // namespace com::velk::quillmoor::scenes::game::level2::elements
