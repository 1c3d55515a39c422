/*
 * Lets the player turn a crank that shifts a strip of tickets, one of which holds a key. A press
 * near the grip sets dragged, update then turns the model's tapeRotation towards the pointer, and
 * the release saves it. The handle, tickets and grab point are all worked out from that one
 * number, so they move together. Once the model reports keyTaken, input has no more effect and
 * update just counts down to closing.
 */
#include "app/scenes/game/level2/minigames/MiniGameTicket.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "app/GameManager.h"
#include "app/managers/GameSounds.h"
#include "app/managers/ResourcesManager.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ElementParts.h"
#include "app/scenes/game/level2/Level2.h"
#include "app/scenes/game/level2/Level2Constants.h"
#include "app/scenes/game/level2/Level2Resources.h"
#include "app/scenes/game/level2/minigames/ModelTicket.h"
#include "core/graphics/SimpleSprite.h"
#include "core/misc/Common.h"
#include "core/misc/DrawFont.h"
#include "core/misc/GameAction.h"

namespace com::velk::quillmoor::scenes::game::level2::minigames {

namespace gc = ::com::velk::quillmoor::scenes::game::common;
using core::misc::Common;
using core::misc::Vector2;
using C = Level2Constants;

namespace {
constexpr float PI = std::numbers::pi_v<float>;
int cx() {
    return GameManager::GAME_WIDTH / 2;
}
} // namespace

MiniGameTicket::MiniGameTicket(Level2* level, ModelTicket* ticketModel) : SMiniGame(level->game), model(ticketModel) {
    helpSettingsId = C::HELP_TICKET;
    const auto& atlas = level->levelResources->miniGamesAtlas;
    wheelSprite = std::make_unique<core::graphics::SimpleSprite>(atlas, "big_tickets_wheel", 1, 1);
    ticketSprite = std::make_unique<core::graphics::SimpleSprite>(atlas, "big_tickets_ticket", 1, 1);
    keySprite = std::make_unique<core::graphics::SimpleSprite>(atlas, "big_tickets_key", 1, 1);
    crankSprite = std::make_unique<core::graphics::SimpleSprite>(atlas, "big_tickets_crank", 1, 1);
    handleSprite = std::make_unique<core::graphics::SimpleSprite>(atlas, "big_tickets_handle", 1, 1);
}

MiniGameTicket::~MiniGameTicket() = default;

Vector2 MiniGameTicket::handlePosition() const {
    // At rotation 0 the grip is right of the hub; at -90 it is straight above, as screen y grows
    // downwards.
    const float theta = static_cast<float>(model->tapeRotation) * PI / 180.0f;
    return {static_cast<float>(cx()) + HANDLE_RADIUS * std::cos(theta),
            static_cast<float>(WHEEL_Y) + HANDLE_RADIUS * std::sin(theta)};
}

Vector2 MiniGameTicket::keyGrabPoint() const {
    // The rotation in degrees is added as pixels, as in redraw: one degree of crank shifts the
    // strip by one pixel.
    return {static_cast<float>(cx() + 100),
            static_cast<float>(380 + TICKET_STEP * model->keyTicket + model->tapeRotation)};
}

bool MiniGameTicket::keyTicketShown() const {
    // The same top edge and upper limit as in redraw; change them together, or the key could be
    // taken while its ticket isn't drawn.
    const int top = WHEEL_Y + TICKET_STEP * model->keyTicket + model->tapeRotation;
    return top >= TICKET_TOP_LIMIT && top < 640;
}

int MiniGameTicket::ticketNumber(int i) {
    // Derives a fixed number from the index, so nothing is stored and it stays the same from frame
    // to frame: tickets 0, 1 and 2 show 10, 5 and 4.
    return static_cast<int>(std::fabs(9.0f * std::cos(static_cast<float>(i)))) + 1;
}

bool MiniGameTicket::hitTest(int hitX, int hitY, bool release, bool inTouchDistance) {
    const int c = cx();
    const bool onBoard = hitX > c - 250 && hitX < c + 250 && hitY > 0 && hitY < 640;
    if (model->keyTaken) {
        return onBoard;
    }
    const float fx = static_cast<float>(hitX);
    const float fy = static_cast<float>(hitY);
    if (!release) {
        const Vector2 handle = handlePosition();
        if (Common::distance(fx, fy, handle.x, handle.y) < GRIP_DISTANCE) {
            dragged = true;
        }
    } else if (dragged) {
        // Ending a drag is handled before the key test, so letting go of the crank over the key
        // doesn't take it.
        dragged = false;
        model->saveRotation();
    } else if (inTouchDistance) {
        // The key ticket has come out below the wheel's centre line: its key can be reached exactly
        // while it is drawn.
        const Vector2 grab = keyGrabPoint();
        if (grab.y > static_cast<float>(WHEEL_Y) && keyTicketShown() &&
            Common::distance(fx, fy, grab.x, grab.y) < GRIP_DISTANCE) {
            gc::ElementParts::playSound(*game, &managers::GameSounds::keyPick);
            model->takeKey();
        }
    }
    return onBoard;
}

void MiniGameTicket::update() {
    if (model->keyTaken) {
        gameFinishTime += 1;
        if (gameFinishTime > CLOSE_AFTER_FRAMES) {
            game->closeMiniGame();
        }
        return;
    }
    if (!dragged) {
        return;
    }
    const core::misc::GameAction* action = game->gameAction;
    // The pointer's angle around the hub, to compare with the crank's own angle.
    const float a = std::atan2(action->currentPosition.y - static_cast<float>(WHEEL_Y),
                               action->currentPosition.x - static_cast<float>(cx()));
    const float w = Common::gradToRad(model->tapeRotation);
    const float step = Common::getAnglesStep(a, w);
    // A pointer a quarter turn or more away from the crank is ignored, so the crank doesn't jump
    // across the wheel.
    if (step < PI / 2.0f) {
        // Cut to whole degrees: a step of 0.5 radians turns the crank by 28, and a gap under one
        // degree leaves it still.
        const int degrees = static_cast<int>(step * 180.0f / PI);
        model->tapeRotation += Common::getAnglesDir(a, w) * degrees;
    }
    // Stops the tape at both ends; rotation runs from 0 down to MIN_ROTATION.
    model->tapeRotation = std::clamp(model->tapeRotation, ModelTicket::MIN_ROTATION, 0);
}

void MiniGameTicket::redraw(core::graphics::GameCanvas& canvas) {
    const float c = static_cast<float>(cx());
    const core::misc::DrawFont* font = game->resourcesManager->defaultFont.get();
    // Drawn from the last ticket to the first, so lower indexes lie on top where tickets overlap.
    for (int i = model->titketCount - 1; i >= 0; --i) {
        const int top = WHEEL_Y + TICKET_STEP * i + model->tapeRotation;
        if (top < TICKET_TOP_LIMIT) {
            continue;
        }
        const float t = static_cast<float>(top);
        ticketSprite->draw(canvas, c + 100, t, 0, {1.0f, 1.0f}, 0.0f, {0.5f, 0.0f});
        // The key ticket shows the key in place of a number, and stays blank once the key is
        // taken.
        if (i == model->keyTicket) {
            if (!model->keyTaken) {
                keySprite->draw(canvas, c + 85, t + 30, 0);
            }
        } else if (font != nullptr) {
            font->textOut(&canvas, c + 103, t + 40, std::to_string(ticketNumber(i)), 0.0f, 0,
                          core::misc::DrawFont::ALIGN_CENTER, 0.6f);
        }
    }
    const float turn = static_cast<float>(model->tapeRotation);
    // Drawn after the tickets, so the wheel covers the strip where they meet.
    wheelSprite->draw(canvas, c, static_cast<float>(WHEEL_Y), 0, {1.0f, 1.0f}, turn, {0.5f, 0.5f});
    // The crank's arm runs from the hub to the grip, where its knob is what a player takes hold of.
    crankSprite->draw(canvas, c, static_cast<float>(WHEEL_Y), 0, {1.0f, 1.0f}, turn, {0.0f, 0.5f});
    // The same point hitTest measures from, so the knob is drawn exactly where it can be gripped.
    const Vector2 grip = handlePosition();
    handleSprite->draw(canvas, grip.x, grip.y, 0, {1.0f, 1.0f}, turn, {0.5f, 0.5f});
}

} // namespace com::velk::quillmoor::scenes::game::level2::minigames
