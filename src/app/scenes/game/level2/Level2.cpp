#include "app/scenes/game/level2/Level2.h"

#include "app/managers/GameSounds.h"
#include "app/managers/ResourcesManager.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/Inventory.h"
#include "app/scenes/game/common/SLevelHelp.h"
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
#include "core/sounds/MusicManager.h"

namespace com::velk::quillmoor::scenes::game::level2 {
namespace gc = ::com::velk::quillmoor::scenes::game::common;

using gc::TiledStrip;

Level2::Level2(Game* owner) : game(owner) {
    game->levelXStartOffset = START_OFFSET;
    levelResources = std::make_unique<Level2Resources>(game->resourcesManager);
    resourcesHandle = levelResources->addOnResourcesLoaded([this] { onLevelResourcesLoaded(); });
    levelResources->load();
}

Level2::~Level2() {
    if (levelResources) {
        levelResources->removeOnResourcesLoaded(resourcesHandle);
    }
}

void Level2::onLevelResourcesLoaded() {
    game->inventory->setItemsSprite(levelResources->inventory);
    miniGames = std::make_unique<Level2MiniGames>(this);
    modelTicket = std::make_unique<minigames::ModelTicket>(game);
    modelElephant = std::make_unique<minigames::ModelElephant>(game);
    modelBalance = std::make_unique<minigames::ModelBalance>(game);
    modelBall = std::make_unique<minigames::ModelBall>(game);
    modelBox1 = std::make_unique<minigames::ModelBox1>(game);
    modelBox2 = std::make_unique<minigames::ModelBox2>(game);
    elementsList = std::make_unique<Level2Elements>(this);
    for (const Level2Elements::Placement& p : Level2Elements::PLACEMENTS) {
        elementsList->add(p.kind, p.x, 0);
    }
    game->totalLength = TOTAL_LENGTH;
    game->help = std::make_unique<Level2Help>(this);
    game->onLevelInitialized();
}

void Level2::playMusic() {
    const managers::GameSounds* sounds = game->gameSounds;
    core::sounds::MusicManager* music = game->resourcesManager->musicManager.get();
    if (sounds == nullptr || music == nullptr) {
        return;
    }
    music->startPlayMusic({"main", "minigame"}, {sounds->musicCircus, sounds->musicMiniGame}, {1.0f, 0.0f});
}

bool Level2::touchElements(int x, int y) {
    return elementsList && elementsList->hitTest(x, y);
}

void Level2::update() {
    if (elementsList) {
        elementsList->update();
    }
}

core::misc::Vector2 Level2::getElementPosition(int elementId, const std::string& positionId) {
    return elementsList ? elementsList->getElementPosition(elementId, positionId) : core::misc::Vector2{0.0f, 0.0f};
}

int Level2::cloudX(const Cloud& cloud) const {
    const int drift = TiledStrip::scrollOffset(game->levelX, BACKGROUND_PARRALAX, CLOUDS_PERIOD);
    return core::misc::Common::mod(drift + cloud.trackOffset, CLOUDS_PERIOD) + CLOUDS_LEFT;
}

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
    if (elementsList) {
        elementsList->redraw(canvas, LAYER_MAIN);
        elementsList->redraw(canvas, LAYER_FRONT);
    }
}

void Level2::drawTiledBg(core::graphics::GameCanvas& canvas, const core::graphics::SimpleSprite* sprite, float y,
                         float parralax) {
    TiledStrip::draw(canvas, sprite, game->levelX, y, parralax);
}

void Level2::destroy() {
    levelResources->destroy();
}

} // namespace com::velk::quillmoor::scenes::game::level2
