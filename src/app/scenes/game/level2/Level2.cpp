/*
 * Builds the circus level and paints its scenery. The constructor starts the loading, buildParts
 * creates the puzzle models and then the elements placed along the panorama, and redraw paints the
 * backdrop before handing over to the elements. Scenery positions follow levelX, the scroll
 * position.
 */
#include "app/scenes/game/level2/Level2.h"

#include "app/scenes/game/common/LevelFrameImpl.h"
#include "app/scenes/game/common/TiledStrip.h"
#include "app/scenes/game/level2/Level2Elements.h"
#include "app/scenes/game/level2/Level2Help.h"
#include "app/scenes/game/level2/Level2MiniGames.h"
#include "app/scenes/game/level2/Level2Resources.h"
#include "app/scenes/game/level2/minigames/ModelBalance.h"
#include "app/scenes/game/level2/minigames/ModelBall.h"
#include "app/scenes/game/level2/minigames/ModelBox1.h"
#include "app/scenes/game/level2/minigames/ModelBox2.h"
#include "app/scenes/game/level2/minigames/ModelElephant.h"
#include "app/scenes/game/level2/minigames/ModelTicket.h"
#include "core/graphics/SimpleSprite.h"
#include "core/misc/Common.h"

namespace com::velk::quillmoor::scenes::game::level2 {
namespace gc = ::com::velk::quillmoor::scenes::game::common;

using gc::TiledStrip;

Level2::Level2(Game* owner) : LevelFrame(owner, &managers::GameSounds::musicCircus) {
    startLoading();
}

// Defaulted here because the header only forward-declares the models and elements, and unique_ptr
// needs their complete types to delete them.
Level2::~Level2() = default;

void Level2::buildParts() {
    modelTicket = std::make_unique<minigames::ModelTicket>(game);
    modelElephant = std::make_unique<minigames::ModelElephant>(game);
    modelBalance = std::make_unique<minigames::ModelBalance>(game);
    modelBall = std::make_unique<minigames::ModelBall>(game);
    modelBox1 = std::make_unique<minigames::ModelBox1>(game);
    modelBox2 = std::make_unique<minigames::ModelBox2>(game);
    elementsList = std::make_unique<Level2Elements>(this);
    // Where two placements share an x, table order decides which is drawn on top: at 2650 the
    // balloon comes after box 1 and covers it.
    for (const Level2Elements::Placement& p : Level2Elements::PLACEMENTS) {
        elementsList->add(p.kind, p.x, 0);
    }
}

int Level2::cloudX(const Cloud& cloud) const {
    const int drift = TiledStrip::scrollOffset(game->levelX, BACKGROUND_PARRALAX, CLOUDS_PERIOD);
    // With a drift of 300, the cloud at offset 2500 gives 2800, wraps to 800 and lands at x 300.
    return core::misc::Common::mod(drift + cloud.trackOffset, CLOUDS_PERIOD) + CLOUDS_LEFT;
}

// Paints from back to front, so a later layer covers an earlier one; levelResources must be set by
// then.
void Level2::redraw(core::graphics::GameCanvas& canvas) {
    const Level2Resources& r = *levelResources;
    drawTiledBg(canvas, r.background.get(), 0.0f, BACKGROUND_PARRALAX);
    if (r.cloud) {
        for (const Cloud& cloud : CLOUDS) {
            r.cloud->draw(canvas, static_cast<float>(cloudX(cloud)), cloud.y, 0, cloud.scale, 0.0f, {0.5f, 0.5f});
        }
    }
    drawTiledBg(canvas, r.bg_bush.get(), 435.0f, 1.0f);
    drawTiledBg(canvas, r.bg_ground.get(), 517.0f, 1.0f);
    redrawElements(canvas);
}

} // namespace com::velk::quillmoor::scenes::game::level2

namespace com::velk::quillmoor::scenes::game {
// Instantiated where the resources, mini-games and help are complete types.
template class common::LevelFrame<level2::Level2, level2::Level2Resources, level2::Level2MiniGames, level2::Level2Help>;
}
