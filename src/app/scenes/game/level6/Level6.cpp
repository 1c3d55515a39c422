/*
 * Builds level 6 and draws its layers. Construction starts the loading, and buildParts creates the
 * puzzle models and then the elements. Each update moves the water's phase on, and redraw uses the
 * resulting offset. The clouds keep no state of their own: their places are worked out from the
 * level's scroll position whenever they are drawn.
 */
#include "app/scenes/game/level6/Level6.h"

#include <cmath>

#include "app/scenes/game/common/LevelFrameImpl.h"
#include "app/scenes/game/common/TiledStrip.h"
#include "app/scenes/game/level6/Level6Elements.h"
#include "app/scenes/game/level6/Level6Help.h"
#include "app/scenes/game/level6/Level6MiniGames.h"
#include "app/scenes/game/level6/Level6Resources.h"
#include "app/scenes/game/level6/minigames/ModelBottle.h"
#include "app/scenes/game/level6/minigames/ModelColorBalls.h"
#include "app/scenes/game/level6/minigames/ModelLines.h"
#include "app/scenes/game/level6/minigames/ModelMine.h"
#include "app/scenes/game/level6/minigames/ModelRod.h"
#include "app/scenes/game/level6/minigames/ModelShip.h"
#include "app/scenes/game/level6/minigames/ModelSkullsPuzzle.h"
#include "core/graphics/SimpleSprite.h"
#include "core/misc/Common.h"

namespace com::velk::quillmoor::scenes::game::level6 {

using core::misc::Common;

namespace {
// The clouds come round every 2000 units of sky travel.
constexpr int CLOUD_TRACK = 2000;
// Shifts the track to the left, so a cloud wraps round at x -500 and not at x 0, in view.
constexpr int CLOUD_LEFT = 500;
// A cloud's place along the track, its height and its scale. A negative scaleX, as in the third
// cloud, mirrors the picture.
struct CloudPlace {
    int along;
    float y;
    float scaleX;
    float scaleY;
};
constexpr CloudPlace CLOUDS[Level6::CLOUDS_COUNT] = {
    {1000, 40.0f, 1.0f, 1.0f}, {1500, 80.0f, 0.8f, 0.8f}, {2000, 60.0f, -0.9f, 0.9f}, {2500, 70.0f, 1.2f, 1.2f}};
} // namespace

Level6::Level6(Game* owner) : LevelFrame(owner, &managers::GameSounds::musicStreet) {
    startLoading();
}

// Defined here, where the model and element types are complete, as unique_ptr needs in order to
// delete them.
Level6::~Level6() = default;

void Level6::buildParts() {
    // The models read their slots before the elements that show them are built.
    modelSkullsPuzzle = std::make_unique<minigames::ModelSkullsPuzzle>(game);
    modelBottle = std::make_unique<minigames::ModelBottle>(game);
    modelColorBalls = std::make_unique<minigames::ModelColorBalls>(game);
    modelLines = std::make_unique<minigames::ModelLines>(game);
    modelMine = std::make_unique<minigames::ModelMine>(game);
    modelShip = std::make_unique<minigames::ModelShip>(game);
    modelRod = std::make_unique<minigames::ModelRod>(game);
    elementsList = std::make_unique<Level6Elements>(this);
    elementsList->addAll();
}

void Level6::update() {
    // The cosine keeps the offset within WATER_AMPLITUDE either side of zero, however large
    // waterTime grows.
    waterTime += WATER_SPEED;
    waterOffset = std::cos(waterTime) * WATER_AMPLITUDE;
    LevelFrame::update();
}

// The index must be 0 to CLOUDS_COUNT - 1; it is not checked. With a sky offset of 0 the four
// clouds stand at x 500, 1000, -500 and 0: the third has 2000 along, which wraps to 0 before the
// shift. Spacing of 500 on a track of 2000 keeps them evenly spread.
core::misc::Vector2 Level6::cloudPosition(int cloud) const {
    const CloudPlace& c = CLOUDS[cloud];
    const int sky = game::common::TiledStrip::scrollOffset(game->levelX, SKY_PARRALAX, CLOUD_TRACK);
    return {static_cast<float>(Common::mod(sky + c.along, CLOUD_TRACK) - CLOUD_LEFT), c.y};
}

core::misc::Vector2 Level6::cloudScale(int cloud) const {
    return {CLOUDS[cloud].scaleX, CLOUDS[cloud].scaleY};
}

// The order sets the depth: sky, clouds, elements, then water in front of them. The resources are
// dereferenced at once, so they must exist before the first call.
void Level6::redraw(core::graphics::GameCanvas& canvas) {
    const Level6Resources& r = *levelResources;
    drawTiledBg(canvas, r.background.get(), 0.0f, SKY_PARRALAX);
    if (r.bg_cloud) {
        for (int i = 0; i < CLOUDS_COUNT; ++i) {
            const core::misc::Vector2 at = cloudPosition(i);
            r.bg_cloud->draw(canvas, at.x, at.y, 0, cloudScale(i), 0.0f, {0.5f, 0.5f});
        }
    }
    redrawElements(canvas);
    // The bobbing offset is added to the height only; the sideways movement comes from the
    // parallax factor.
    drawTiledBg(canvas, r.bg_water.get(), waterOffset + WATER_Y, WATER_PARRALAX);
}

} // namespace com::velk::quillmoor::scenes::game::level6

namespace com::velk::quillmoor::scenes::game {
// Generates the frame's code for this level here, from the bodies in LevelFrameImpl.h. The
// namespace is reopened because an explicit instantiation must stand in a namespace that encloses
// the template.
template class common::LevelFrame<level6::Level6, level6::Level6Resources, level6::Level6MiniGames, level6::Level6Help>;
}
