/*
 * Lets a toy plane swing on a rope while its propeller turns. update advances two counters and the
 * hop, and redraw works out every position afresh from them, so no position is stored between
 * frames. A tap starts the hop and changes nothing else; nothing is saved.
 */
#include "app/scenes/game/level5/elements/ElementPlane.h"

#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ILevel.h"
#include "app/scenes/game/common/ElementParts.h"
#include "app/scenes/game/level5/Level5.h"
#include "app/scenes/game/level5/Level5Resources.h"
#include "core/graphics/SimpleSprite.h"
#include "core/misc/Math.h"

namespace com::velk::quillmoor::scenes::game::level5::elements {

using core::misc::Math;
using common::ElementParts;

ElementPlane::ElementPlane(Level5* level, int elementKind, int elementX, int elementY)
    : SElement(elementKind, elementX, elementY), game(level->game), resources(level->levelResources.get()) {
    // The tap circle is fixed to the element and does not follow the swing.
    hitAreasList.add(HIT_PLANE, {3, 134}, 64);
}

bool ElementPlane::hitTest(int hitX, int hitY) {
    if (!ElementParts::isHit(hitAreasList.hitTest(hitX, hitY, game->getDrawX(x), y), HIT_PLANE)) {
        return false;
    }
    ElementParts::playSound(*game, &managers::GameSounds::itemJump);
    itemPlane.jump();
    return true;
}

void ElementPlane::update() {
    // At 20 degrees per update the propeller makes a full turn in 18 updates.
    propellerAngle += PROPELLER_STEP;
    angleTime += 1;
    itemPlane.update();
}

void ElementPlane::redraw(core::graphics::GameCanvas& canvas, int layerId) {
    if (layerId != common::ILevel::LAYER_MAIN) {
        return;
    }
    const float d = static_cast<float>(game->getDrawX(x));
    const float top = static_cast<float>(y) - 5.0f;
    constexpr float DEG = Math::PI / 180.0f;
    // The swing, in degrees.
    const float a = 20.0f * Math::cos(0.05f * static_cast<float>(angleTime));
    // The rope turns by half the plane's angle, so it swings between -10 and 10 degrees while the
    // plane tilts between -20 and 20. One swing there and back takes about 126 updates.
    if (resources->plane_rope) {
        resources->plane_rope->draw(canvas, d, top, 0, {1.0f, 1.0f}, a / 2.0f, {0.5f, 0.0f});
    }
    // The plane hangs 70 from the rope's top, at the rope's angle plus 97 degrees. With a at 20
    // that is 107 degrees, about 20 to the left and 67 down. The hop offsets are added here, so
    // the rope stays behind when the plane hops.
    const float b = (a / 2.0f + 97.0f) * DEG;
    const float px = d + 70.0f * Math::cos(b) + itemPlane.xOffset;
    const float py = top + 70.0f * Math::sin(b) + itemPlane.yOffset;
    if (resources->plane_base) {
        resources->plane_base->draw(canvas, px, py, 0, {1.0f, 1.0f}, a, {0.5f, 0.0f});
    }
    if (resources->plane_propeller) {
        // The propeller's centre lies 85 from the plane's hanging point and turns with the tilt; a
        // change to either number detaches it from the nose.
        const float c = (a + 42.0f) * DEG;
        resources->plane_propeller->draw(canvas, px + 85.0f * Math::cos(c), py + 85.0f * Math::sin(c), 0, {1.0f, 1.0f},
                                         static_cast<float>(propellerAngle), {0.5f, 0.5f});
    }
}

} // namespace com::velk::quillmoor::scenes::game::level5::elements
