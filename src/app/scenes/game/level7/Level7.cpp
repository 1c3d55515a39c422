#include "app/scenes/game/level7/Level7.h"

#include <cmath>

#include "app/scenes/game/common/LevelFrameImpl.h"
#include "app/scenes/game/common/TiledStrip.h"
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
#include "core/misc/Common.h"

namespace com::velk::quillmoor::scenes::game::level7 {

using core::misc::Common;

namespace {
// The moon comes round every 3000 units of sky travel, the clouds every 2000.
constexpr int MOON_TRACK = 3000;
constexpr int CLOUD_TRACK = 2000;
constexpr int SKY_PERIOD = 6000;
constexpr int MOON_ALONG = 900;
constexpr int MOON_LEFT = 300;
constexpr float MOON_Y = 70.0f;
constexpr int CLOUD_LEFT = 500;
struct CloudPlace {
    int along;
    float y;
    core::misc::Vector2 scale;
};
// The third is mirrored.
constexpr CloudPlace CLOUDS[Level7::CLOUDS_COUNT] = {
    {1000, 40.0f, {1.0f, 1.0f}}, {1500, 80.0f, {0.8f, 0.8f}}, {2000, 60.0f, {-0.9f, 0.9f}}, {2500, 70.0f, {1.2f, 1.2f}}};
} // namespace

Level7::Level7(Game* owner) : LevelFrame(owner, &managers::GameSounds::musicStreet) {
    startLoading();
}

Level7::~Level7() = default;

void Level7::buildParts() {
    modelWindow = std::make_unique<minigames::ModelWindow>(game);
    modelRip = std::make_unique<minigames::ModelRip>(game);
    modelTicTacToe = std::make_unique<minigames::ModelTicTacToe>(game);
    modelHorse = std::make_unique<minigames::ModelHorse>(game);
    modelTrapSwitch = std::make_unique<minigames::ModelTrapSwitch>(game);
    modelSlimer = std::make_unique<minigames::ModelSlimer>(game);
    elementsList = std::make_unique<Level7Elements>(this);
    const int houseWidth = levelResources->house_bg ? levelResources->house_bg->getWidth() : 0;
    for (const Level7Elements::Placement& p : Level7Elements::placements(houseWidth)) {
        elementsList->add(p.kind, p.x, p.y);
    }
}

void Level7::update() {
    moonRotation = std::fmod(moonRotation + MOON_SPEED, 360.0f);
    if (modelTrapSwitch) {
        modelTrapSwitch->update();
    }
    LevelFrame::update();
}

int Level7::skyOffset() const {
    return game::common::TiledStrip::scrollOffset(game->levelX, SKY_PARRALAX, SKY_PERIOD);
}

core::misc::Vector2 Level7::moonPosition() const {
    return {static_cast<float>(Common::mod(skyOffset() + MOON_ALONG, MOON_TRACK) - MOON_LEFT), MOON_Y};
}

core::misc::Vector2 Level7::cloudPosition(int cloud) const {
    const CloudPlace& c = CLOUDS[cloud];
    return {static_cast<float>(Common::mod(skyOffset() + c.along, CLOUD_TRACK) - CLOUD_LEFT), c.y};
}

void Level7::redraw(core::graphics::GameCanvas& canvas) {
    const Level7Resources& r = *levelResources;
    drawTiledBg(canvas, r.background.get(), 0.0f, SKY_PARRALAX);
    if (r.bg_moon) {
        const core::misc::Vector2 moon = moonPosition();
        r.bg_moon->draw(canvas, moon.x, moon.y, 0, {1.0f, 1.0f}, moonRotation, {0.5f, 0.5f});
    }
    if (r.bg_cloud) {
        for (int i = 0; i < CLOUDS_COUNT; ++i) {
            const core::misc::Vector2 cloud = cloudPosition(i);
            r.bg_cloud->draw(canvas, cloud.x, cloud.y, 0, CLOUDS[i].scale, 0.0f, {0.5f, 0.5f});
        }
    }
    drawTiledBg(canvas, r.bg_bush.get(), BUSH_Y, 1.0f);
    drawTiledBg(canvas, r.bg_ground.get(), GROUND_Y, 1.0f);
    redrawElements(canvas);
}

} // namespace com::velk::quillmoor::scenes::game::level7

namespace com::velk::quillmoor::scenes::game {
template class common::LevelFrame<level7::Level7, level7::Level7Resources, level7::Level7MiniGames, level7::Level7Help>;
}
