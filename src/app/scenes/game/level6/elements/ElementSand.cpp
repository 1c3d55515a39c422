#include "app/scenes/game/level6/elements/ElementSand.h"

#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ILevel.h"
#include "app/scenes/game/level6/Level6.h"
#include "app/scenes/game/level6/Level6Resources.h"
#include "core/graphics/SimpleSprite.h"

namespace com::velk::quillmoor::scenes::game::level6::elements {

ElementSand::ElementSand(Level6* level, int elementKind, int elementX, int elementY,
                         const core::graphics::SimpleSprite* picture)
    : SElement(elementKind, elementX, elementY), game(level->game), sprite(picture) {}

bool ElementSand::hitTest(int, int) {
    return false;
}

void ElementSand::redraw(core::graphics::GameCanvas& canvas, int layerId) {
    if (layerId != game::common::ILevel::LAYER_MAIN || sprite == nullptr) {
        return;
    }
    const int drawX = game->getDrawX(x);
    sprite->draw(canvas, static_cast<float>(drawX), SAND_Y, 0);
    // A patch wider than the wrap margin can start so far left of the screen that its place wraps to
    // the far right, while its right part still shows at the left edge: draw that part too.
    const int wrappedLeft = drawX - game->totalLength;
    if (wrappedLeft + sprite->getWidth() > 0) {
        sprite->draw(canvas, static_cast<float>(wrappedLeft), SAND_Y, 0);
    }
}

void ElementSand::drawPair(core::graphics::GameCanvas& canvas, const Level6Resources& resources, float left) {
    const core::graphics::SimpleSprite* first = resources.bg_sand1.get();
    if (first == nullptr) {
        return;
    }
    first->draw(canvas, left, SAND_Y, 0);
    if (resources.bg_sand3) {
        resources.bg_sand3->draw(canvas, left + static_cast<float>(first->getWidth()), SAND_Y, 0);
    }
}

ElementSand1::ElementSand1(Level6* level, int kind, int x, int y)
    : ElementSand(level, kind, x, y, level->levelResources->bg_sand1.get()) {}

ElementSand2::ElementSand2(Level6* level, int kind, int x, int y)
    : ElementSand(level, kind, x, y, level->levelResources->bg_sand2.get()) {}

ElementSand3::ElementSand3(Level6* level, int kind, int x, int y)
    : ElementSand(level, kind, x, y, level->levelResources->bg_sand3.get()) {}

} // namespace com::velk::quillmoor::scenes::game::level6::elements
