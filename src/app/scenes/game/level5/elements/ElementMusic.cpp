/*
 * Runs a shelf with five places that each accept one particular inventory item, and a guitar that
 * comes down as the reward. The constructor rebuilds the shelf from the saved states, hitTest
 * fills a place or hands over the guitar and saves at once, update moves the guitar, and redraw
 * reads the result. Whether the guitar is down has no saved state of its own: it follows from all
 * five places being filled.
 */
#include "app/scenes/game/level5/elements/ElementMusic.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ElementParts.h"
#include "app/scenes/game/common/ILevel.h"
#include "app/scenes/game/common/Inventory.h"
#include "app/scenes/game/level5/Level5.h"
#include "app/scenes/game/level5/Level5Constants.h"
#include "app/scenes/game/level5/Level5Resources.h"

namespace com::velk::quillmoor::scenes::game::level5::elements {

using C = Level5Constants;
using common::ElementParts;

namespace {
struct Circle {
    core::misc::Vector2 centre;
    int radius;
};
// The circles are the tap area, item is the inventory id that fits, and at is where the picture is
// drawn relative to the element, which is not the middle of the circles.
struct Place {
    std::vector<Circle> circles;
    int item;
    core::misc::Vector2 at;
};
// The row number ties everything together: row p answers to HIT_ITEM1 + p, is saved under
// STATE_MUSIC_ITEM1_PLACED + p and is drawn with pictures[p]. Reordering the rows alone would make
// an existing save show other instruments.
const std::array<Place, ElementMusic::PLACES> PLACE_TABLE = {{
    {{{{-65, 151}, 23}, {{-75, 206}, 43}, {{-75, 238}, 43}, {{-64, 305}, 36}}, C::INVENTORY_TRUMPET, {-124, 125}},
    {{{{-2, 263}, 40}}, C::INVENTORY_BUBEN, {-51, 217}},
    {{{{78, 263}, 40}, {{75, 300}, 31}}, C::INVENTORY_XYLOPHONE, {33, 225}},
    {{{{-7, 158}, 18}, {{13, 158}, 18}, {{38, 157}, 18}, {{63, 156}, 18}, {{91, 156}, 18}}, C::INVENTORY_FLUTE, {-34, 137}},
    {{{{92, 202}, 18}, {{66, 200}, 18}, {{40, 198}, 18}}, C::INVENTORY_DRUM_STICK, {11, 184}},
}};
} // namespace

ElementMusic::ElementMusic(Level5* level, int elementKind, int elementX, int elementY)
    : SElement(elementKind, elementX, elementY), game(level->game), resources(level->levelResources.get()) {
    // The four circles overlap into one strip: along y 421 they span 57 to 123, 18 to 62, -45 to
    // 25 and -122 to -32, so no gap is left between -122 and 123.
    for (const Circle& c : std::vector<Circle>{{{90, 421}, 33}, {{40, 421}, 22}, {{-10, 421}, 35}, {{-77, 421}, 45}}) {
        hitAreasList.add(HIT_GUITAR, c.centre, c.radius);
    }
    for (int p = 0; p < PLACES; ++p) {
        for (const Circle& c : PLACE_TABLE[static_cast<std::size_t>(p)].circles) {
            hitAreasList.add(HIT_ITEM1 + p, c.centre, c.radius);
        }
        placed[static_cast<std::size_t>(p)] = game->getState(C::STATE_MUSIC_ITEM1_PLACED + p) == 1;
    }
    guitarSearched = std::all_of(placed.begin(), placed.end(), [](bool b) { return b; });
    guitarTaken = game->getState(C::STATE_GUITAR_TAKEN) == 1;
    // A shelf that was complete when saved starts with the guitar at rest, so the slide does not
    // run again on loading.
    guitarY = guitarSearched ? 0.0f : GUITAR_UP;
}

bool ElementMusic::hitTest(int hitX, int hitY) {
    const std::vector<int> hits = hitAreasList.hitTest(hitX, hitY, game->getDrawX(x), y);
    // The test looks at guitarSearched and not at guitarY, so the guitar can be taken while it is
    // still sliding, at the place where it will come to rest.
    if (guitarSearched && !guitarTaken && ElementParts::isHit(hits, HIT_GUITAR)) {
        ElementParts::playSound(*game, &managers::GameSounds::itemPick);
        guitarTaken = true;
        game->inventory->addItem(C::INVENTORY_GUITAR);
        game->setState(C::STATE_GUITAR_TAKEN, 1);
        game->saveState(true);
        return true;
    }
    const int selected = game->inventory->activeItem;
    for (int p = 0; p < PLACES; ++p) {
        const auto index = static_cast<std::size_t>(p);
        // The selected item has to pick the place, because tap areas overlap: the trumpet's circle
        // at (-75, 238) and the tambourine's at (-2, 263) are about 77 apart, with radii 43 and
        // 40. A mismatch therefore moves on to the next place instead of ending the tap.
        if (placed[index] || PLACE_TABLE[index].item != selected || !ElementParts::isHit(hits, HIT_ITEM1 + p)) {
            continue;
        }
        placed[index] = true;
        game->setState(C::STATE_MUSIC_ITEM1_PLACED + p, 1);
        ElementParts::playSound(*game, &managers::GameSounds::itemPick);
        game->inventory->removeItem(selected);
        game->saveState(true);
        const bool wasDown = guitarSearched;
        guitarSearched = std::all_of(placed.begin(), placed.end(), [](bool b) { return b; });
        if (guitarSearched && !wasDown) {
            ElementParts::playSound(*game, &managers::GameSounds::complete);
        }
        return true;
    }
    return false;
}

void ElementMusic::update() {
    if (guitarSearched && guitarY < 0.0f) {
        // From -100 in steps of 10 the guitar needs ten updates; the min keeps it from passing its
        // resting place if the step is changed.
        guitarY = std::min(0.0f, guitarY + GUITAR_STEP);
    }
}

void ElementMusic::redraw(core::graphics::GameCanvas& canvas, int layerId) {
    if (layerId != common::ILevel::LAYER_MAIN) {
        return;
    }
    const float d = static_cast<float>(game->getDrawX(x));
    const float dy = static_cast<float>(y);
    ElementParts::draw(canvas, resources->music_bottom, d - 220, dy + 452);
    if (guitarSearched && !guitarTaken) {
        ElementParts::draw(canvas, resources->music_guitar, d - 133, dy + 365 + guitarY);
    }
    // Drawn after the guitar, so the base covers the part of it that is still behind the shelf.
    ElementParts::draw(canvas, resources->music_base, d - 169, dy + 80);
    const std::unique_ptr<core::graphics::SimpleSprite>* pictures[PLACES] = {
        &resources->music_item1, &resources->music_item2, &resources->music_item3, &resources->music_item4,
        &resources->music_item5};
    for (std::size_t p = 0; p < placed.size(); ++p) {
        if (placed[p]) {
            ElementParts::draw(canvas, *pictures[p], d + PLACE_TABLE[p].at.x, dy + PLACE_TABLE[p].at.y);
        }
    }
}

core::misc::Vector2 ElementMusic::getPosition(const std::string& id) {
    core::misc::Vector2 point{static_cast<float>(x), static_cast<float>(y)};
    if (id == "HIT_GUITAR") {
        ElementParts::addMiddle(point, hitAreasList, HIT_GUITAR);
    }
    // The names count from 1 and the places from 0, so "HIT_ITEM1" is row 0. An id that matches
    // nothing gives back the element's own position.
    for (int p = 0; p < PLACES; ++p) {
        if (id == "HIT_ITEM" + std::to_string(p + 1)) {
            ElementParts::addMiddle(point, hitAreasList, HIT_ITEM1 + p);
        }
    }
    return point;
}

} // namespace com::velk::quillmoor::scenes::game::level5::elements
