/*
 * Puts the level together and draws its scenery. Construction only starts the loading; buildParts
 * then creates the puzzle models and places the elements, and needs the resources to be there.
 * Each update turns the moon and steps the trap switch before the shared frame's own update, and
 * redraw paints from the sky forward to the elements.
 */
#include "app/scenes/game/level7/Level7.h"

#include "app/scenes/game/common/LevelFrameImpl.h"
#include "app/scenes/game/level7/Level7Elements.h"
#include "app/scenes/game/level7/Level7Help.h"
#include "app/scenes/game/level7/Level7MiniGames.h"
#include "app/scenes/game/level7/Level7Resources.h"
#include "app/scenes/game/level7/minigames/ModelHorse.h"
#include "app/scenes/game/level7/minigames/ModelRip.h"
#include "app/scenes/game/level7/minigames/ModelSlimer.h"
#include "app/scenes/game/level7/minigames/ModelTicTacToe.h"
#include "app/scenes/game/level7/minigames/ModelTrapSwitch.h"
#include "app/scenes/game/level7/minigames/ModelWindow.h"
#include "core/graphics/SimpleSprite.h"

namespace com::velk::quillmoor::scenes::game::level7 {

namespace {
constexpr game::common::MoonSky::Place MOON = {900, 70.0f};
constexpr int MOON_LEFT = 300;
// Start places and scales share one index: cloud i is drawn with CLOUD_SCALES[i], so both lists
// must keep the same order.
constexpr game::common::MoonSky::Place CLOUDS[Level7::CLOUDS_COUNT] = {
    {1000, 40.0f}, {1500, 80.0f}, {2000, 60.0f}, {2500, 70.0f}};
constexpr int CLOUD_LEFT = 500;
// The third is mirrored.
constexpr core::misc::Vector2 CLOUD_SCALES[Level7::CLOUDS_COUNT] = {
    {1.0f, 1.0f}, {0.8f, 0.8f}, {-0.9f, 0.9f}, {1.2f, 1.2f}};
} // namespace

Level7::Level7(Game* owner)
    : LevelFrame(owner, &managers::GameSounds::musicStreet),
      MoonSky(owner, MOON, MOON_LEFT, CLOUDS, CLOUD_LEFT) {
    startLoading();
}

// Defined here because the header only declares the model types, and unique_ptr needs the complete
// type to delete its object.
Level7::~Level7() = default;

void Level7::buildParts() {
    modelWindow = std::make_unique<minigames::ModelWindow>(game);
    modelRip = std::make_unique<minigames::ModelRip>(game);
    modelTicTacToe = std::make_unique<minigames::ModelTicTacToe>(game);
    modelHorse = std::make_unique<minigames::ModelHorse>(game);
    modelTrapSwitch = std::make_unique<minigames::ModelTrapSwitch>(game);
    modelSlimer = std::make_unique<minigames::ModelSlimer>(game);
    elementsList = std::make_unique<Level7Elements>(this);
    // Placements depend on the width of the house picture. Without the picture the width counts as
    // 0 and the elements are still added.
    const int houseWidth = levelResources->house_bg ? levelResources->house_bg->getWidth() : 0;
    for (const Level7Elements::Placement& p : Level7Elements::placements(houseWidth)) {
        elementsList->add(p.kind, p.x, p.y);
    }
}

void Level7::update() {
    turnMoon();
    // Null until buildParts has run, while the moon turns regardless.
    if (modelTrapSwitch) {
        modelTrapSwitch->update();
    }
    LevelFrame::update();
}

void Level7::redraw(core::graphics::GameCanvas& canvas) {
    const Level7Resources& r = *levelResources;
    // Later calls paint over earlier ones, so this order puts the moon and clouds behind the
    // bushes and the ground.
    drawTiledBg(canvas, r.background.get(), 0.0f, SKY_PARRALAX);
    drawMoon(canvas, r.bg_moon.get());
    if (r.bg_cloud) {
        for (int i = 0; i < CLOUDS_COUNT; ++i) {
            const core::misc::Vector2 cloud = cloudPosition(i);
            r.bg_cloud->draw(canvas, cloud.x, cloud.y, 0, CLOUD_SCALES[i], 0.0f, {0.5f, 0.5f});
        }
    }
    drawTiledBg(canvas, r.bg_bush.get(), BUSH_Y, 1.0f);
    drawTiledBg(canvas, r.bg_ground.get(), GROUND_Y, 1.0f);
    redrawElements(canvas);
}

} // namespace com::velk::quillmoor::scenes::game::level7

namespace com::velk::quillmoor::scenes::game {
// Emits the frame's member code for this level, from the definitions in LevelFrameImpl.h. It
// stands in the game namespace because an explicit instantiation must be in a namespace that
// encloses the template, which level7 does not.
template class common::LevelFrame<level7::Level7, level7::Level7Resources, level7::Level7MiniGames, level7::Level7Help>;
}
