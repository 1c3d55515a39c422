#pragma once

#include <memory>

#include "app/scenes/game/common/SMiniGame.h"
#include "core/misc/Types.h"

namespace com::velk::core::graphics {
class SimpleSprite;
}
namespace com::velk::quillmoor::scenes::game::level2 {
class Level2;
}

namespace com::velk::quillmoor::scenes::game::level2::minigames {

class ModelTicket;

// The ticket machine's close-up: the crank winds the tape up past the viewer, and the key on the 26th
// ticket is taken with a tap once it shows.
class MiniGameTicket : public ::com::velk::quillmoor::scenes::game::common::SMiniGame {
public:
    static constexpr int WHEEL_Y = 320;
    static constexpr float HANDLE_RADIUS = 130.0f;
    static constexpr float GRIP_DISTANCE = 40.0f;
    static constexpr int TICKET_STEP = 95;
    // Tickets whose top is higher than this are not drawn.
    static constexpr int TICKET_TOP_LIMIT = 271;
    static constexpr int CLOSE_AFTER_FRAMES = 50;

    MiniGameTicket(Level2* level, ModelTicket* model);
    ~MiniGameTicket() override;

    bool hitTest(int hitX, int hitY, bool release, bool inTouchDistance) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas) override;

    // The handle's place on the screen for the crank's position.
    core::misc::Vector2 handlePosition() const;
    // The key ticket's grab point on the screen.
    core::misc::Vector2 keyGrabPoint() const;
    // The key ticket is drawn (its top low enough); the key shows on it until taken.
    bool keyTicketShown() const;
    bool isDragged() const { return dragged; }
    int getGameFinishTime() const { return gameFinishTime; }
    // The number printed on ticket i.
    static int ticketNumber(int i);

private:
    ModelTicket* model;
    std::unique_ptr<core::graphics::SimpleSprite> wheelSprite;
    std::unique_ptr<core::graphics::SimpleSprite> ticketSprite;
    std::unique_ptr<core::graphics::SimpleSprite> keySprite;
    std::unique_ptr<core::graphics::SimpleSprite> crankSprite;
    std::unique_ptr<core::graphics::SimpleSprite> handleSprite;
    bool dragged = false;
    int gameFinishTime = 0;
};

} // namespace com::velk::quillmoor::scenes::game::level2::minigames
