#include "app/scenes/game/level5/Level5.h"

#include "app/managers/GameSounds.h"
#include "app/managers/ResourcesManager.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/Inventory.h"
#include "app/scenes/game/common/SLevelHelp.h"
#include "app/scenes/game/common/TiledStrip.h"
#include "app/scenes/game/level5/Level5Elements.h"
#include "app/scenes/game/level5/Level5Help.h"
#include "app/scenes/game/level5/Level5MiniGames.h"
#include "app/scenes/game/level5/Level5Resources.h"
#include "app/scenes/game/level5/minigames/ModelBricks.h"
#include "app/scenes/game/level5/minigames/ModelCart.h"
#include "app/scenes/game/level5/minigames/ModelCatcher.h"
#include "app/scenes/game/level5/minigames/ModelColorBricks.h"
#include "app/scenes/game/level5/minigames/ModelCoin.h"
#include "app/scenes/game/level5/minigames/ModelPig.h"
#include "app/scenes/game/level5/minigames/ModelPrinter.h"
#include "core/sounds/MusicManager.h"

namespace com::velk::quillmoor::scenes::game::level5 {

Level5::Level5(Game* owner) : game(owner) {
    game->levelXStartOffset = START_OFFSET;
    levelResources = std::make_unique<Level5Resources>(game->resourcesManager);
    resourcesHandle = levelResources->addOnResourcesLoaded([this] { onLevelResourcesLoaded(); });
    levelResources->load();
}

Level5::~Level5() {
    if (levelResources) {
        levelResources->removeOnResourcesLoaded(resourcesHandle);
    }
}

void Level5::onLevelResourcesLoaded() {
    game->inventory->setItemsSprite(levelResources->inventory);
    miniGames = std::make_unique<Level5MiniGames>(this);
    modelCart = std::make_unique<minigames::ModelCart>(game);
    modelCatcher = std::make_unique<minigames::ModelCatcher>(game);
    modelCoin = std::make_unique<minigames::ModelCoin>(game, modelCatcher.get());
    modelPrinter = std::make_unique<minigames::ModelPrinter>(game);
    modelPig = std::make_unique<minigames::ModelPig>(game);
    modelBricks = std::make_unique<minigames::ModelBricks>(game);
    modelColorBricks = std::make_unique<minigames::ModelColorBricks>(game);
    elementsList = std::make_unique<Level5Elements>(this);
    for (const Level5Elements::Placement& p : Level5Elements::PLACEMENTS) {
        elementsList->add(p.kind, p.x, 0);
    }
    game->totalLength = TOTAL_LENGTH;
    game->help = std::make_unique<Level5Help>(this);
    game->onLevelInitialized();
}

void Level5::playMusic() {
    const managers::GameSounds* sounds = game->gameSounds;
    core::sounds::MusicManager* music = game->resourcesManager->musicManager.get();
    if (sounds == nullptr || music == nullptr) {
        return;
    }
    music->startPlayMusic({"main", "minigame"}, {sounds->musicRoom, sounds->musicMiniGame}, {1.0f, 0.0f});
}

bool Level5::touchElements(int x, int y) {
    return elementsList && elementsList->hitTest(x, y);
}

void Level5::update() {
    if (elementsList) {
        elementsList->update();
    }
}

core::misc::Vector2 Level5::getElementPosition(int elementId, const std::string& positionId) {
    return elementsList ? elementsList->getElementPosition(elementId, positionId) : core::misc::Vector2{0.0f, 0.0f};
}

void Level5::redraw(core::graphics::GameCanvas& canvas) {
    drawTiledBg(canvas, levelResources->background.get(), 0.0f, 1.0f);
    if (elementsList) {
        elementsList->redraw(canvas, LAYER_MAIN);
        elementsList->redraw(canvas, LAYER_FRONT);
    }
}

void Level5::drawTiledBg(core::graphics::GameCanvas& canvas, const core::graphics::SimpleSprite* sprite, float y,
                         float parralax) {
    common::TiledStrip::draw(canvas, sprite, game->levelX, y, parralax);
}

void Level5::destroy() {
    levelResources->destroy();
}

} // namespace com::velk::quillmoor::scenes::game::level5
