/*
 * Supplies a basic level with its settings, element factory, boxes and ground. Boxes and ground
 * share GROUND_Y, and tile positions pass through getDrawX() at each draw so the ground follows
 * the scrolling.
 */
#include "support/standin/StandInLevel.h"

#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "support/standin/StandInElement.h"
#include "support/standin/StandInElements.h"
#include "core/graphics/GameCanvas.h"

namespace com::velk::quillmoor::scenes::game::standin {

namespace {

// Returns a pointer to a member, not to a string: it must be applied to a GameSounds object to get
// the track. Ids other than 2 and 3 get the room music.
const std::string managers::GameSounds::*trackOf(int levelId) {
    switch (levelId) {
    case 2:
        return &managers::GameSounds::musicCircus;
    case 3:
        return &managers::GameSounds::musicEgypt;
    default:
        return &managers::GameSounds::musicRoom;
    }
}

} // namespace

StandInLevel::StandInLevel(Game* game, int levelId)
    : SBasicLevel(game, {START_OFFSET, TOTAL_LENGTH, trackOf(levelId), {0.42f, 0.6f, 0.75f, 1.0f}}) {}

std::unique_ptr<common::ElementsList> StandInLevel::createElementsList() {
    return std::make_unique<StandInElements>(game);
}

void StandInLevel::addElements(common::ElementsList& list) {
    // Elements are placed by their top edge, so 520 - 160 = 360 puts their feet on the ground.
    const int y = GROUND_Y - StandInElement::HEIGHT;
    // One box stands across the seam at 0, so the wrap-around shows.
    for (int x : {-60, 420, 1150, 1800, 2600, 3300}) {
        list.add(x == 1150 ? StandInElement::KIND_PUZZLE_BOX : StandInElement::KIND_BOX, x, y);
    }
}

void StandInLevel::drawGround(core::graphics::GameCanvas& canvas) {
    const float height = 640.0f - static_cast<float>(GROUND_Y);
    // 3780 / 270 gives 14 tiles. The even count keeps the two shades alternating across the seam,
    // where tile 13 meets tile 0.
    for (int i = 0; i * TILE_LENGTH < TOTAL_LENGTH; ++i) {
        const float shade = i % 2 == 0 ? 0.32f : 0.42f;
        canvas.drawColorRectangle({shade * 0.6f, shade, shade * 0.45f, 1.0f},
                                  {static_cast<float>(game->getDrawX(i * TILE_LENGTH)), static_cast<float>(GROUND_Y)},
                                  {static_cast<float>(TILE_LENGTH), height});
    }
}

} // namespace com::velk::quillmoor::scenes::game::standin
