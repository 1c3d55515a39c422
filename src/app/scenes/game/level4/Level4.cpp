/*
 * Assembles the valley and draws its frames. The constructor hands the music to one base and the
 * sky's tracks to the other, then starts loading; buildParts, which LevelFrame reaches as a
 * friend, creates the puzzle models and fills the element list from PLACEMENTS. Each update turns
 * the moon before the shared level update, and each redraw paints from the sky forward to the
 * elements.
 */
#include "app/scenes/game/level4/Level4.h"

#include "app/scenes/game/common/LevelFrameImpl.h"
#include "app/scenes/game/level4/Level4Elements.h"
#include "app/scenes/game/level4/Level4Help.h"
#include "app/scenes/game/level4/Level4MiniGames.h"
#include "app/scenes/game/level4/Level4Resources.h"
#include "app/scenes/game/level4/minigames/ModelBoxCave.h"
#include "app/scenes/game/level4/minigames/ModelPic.h"
#include "app/scenes/game/level4/minigames/ModelPtero.h"
#include "app/scenes/game/level4/minigames/ModelReverse.h"
#include "app/scenes/game/level4/minigames/ModelRunner.h"
#include "core/graphics/SimpleSprite.h"

namespace com::velk::quillmoor::scenes::game::level4 {

namespace {
// The moon's and the clouds' tracks start as far left of the screen.
constexpr int SKY_LEFT = 300;
constexpr game::common::MoonSky::Place MOON = {1166, 40.0f};
constexpr game::common::MoonSky::Place CLOUDS[] = {{666, 40.0f}, {1332, 30.0f}, {1998, 60.0f}};
constexpr float BUSH_Y = 405.0f;
constexpr float GROUND_Y = 509.0f;
} // namespace

Level4::Level4(Game* owner)
    : LevelFrame(owner, &managers::GameSounds::musicPrimal),
      MoonSky(owner, MOON, SKY_LEFT, CLOUDS, SKY_LEFT) {
    startLoading();
}

// Defined here, where the model and element types are complete: the header only forward-declares
// them, and unique_ptr needs the full type to delete its object.
Level4::~Level4() = default;

void Level4::buildParts() {
    // The models read their slots now; the elements read the models.
    modelBoxCave = std::make_unique<minigames::ModelBoxCave>(game);
    modelPic = std::make_unique<minigames::ModelPic>(game);
    modelPtero = std::make_unique<minigames::ModelPtero>(game);
    modelReverse = std::make_unique<minigames::ModelReverse>(game);
    modelRunner = std::make_unique<minigames::ModelRunner>(game);
    elementsList = std::make_unique<Level4Elements>(this);
    for (const Level4Elements::Placement& p : Level4Elements::PLACEMENTS) {
        elementsList->add(p.kind, p.x, 0);
    }
}

void Level4::update() {
    turnMoon();
    LevelFrame::update();
}

void Level4::redraw(core::graphics::GameCanvas& canvas) {
    const Level4Resources& r = *levelResources;
    drawTiledBg(canvas, r.background.get(), 0.0f, SKY_PARRALAX);
    drawMoon(canvas, r.bg_moon.get());
    if (r.bg_cloud) {
        // The count matches the three entries of CLOUDS; the two have to change together.
        for (int i = 0; i < 3; ++i) {
            const core::misc::Vector2 cloud = cloudPosition(i);
            r.bg_cloud->draw(canvas, cloud.x, cloud.y, 0);
        }
    }
    // The list is null until buildParts has run. Its back layer is drawn now so that the bushes
    // and the ground cover it, while redrawElements below paints over both strips.
    if (elementsList) {
        elementsList->redraw(canvas, LAYER_BACK);
    }
    drawTiledBg(canvas, r.bg_bush.get(), BUSH_Y, 1.0f);
    drawTiledBg(canvas, r.bg_ground.get(), GROUND_Y, 1.0f);
    redrawElements(canvas);
}

} // namespace com::velk::quillmoor::scenes::game::level4

namespace com::velk::quillmoor::scenes::game {
// Instantiates the frame for this level here, where LevelFrameImpl.h is included.
template class common::LevelFrame<level4::Level4, level4::Level4Resources, level4::Level4MiniGames, level4::Level4Help>;
}
