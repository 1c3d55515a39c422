#include "app/scenes/game/level3/Level3.h"

#include "app/managers/GameSounds.h"
#include "app/managers/ResourcesManager.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/Inventory.h"
#include "app/scenes/game/common/SLevelHelp.h"
#include "app/scenes/game/common/TiledStrip.h"
#include "app/scenes/game/level3/Level3Elements.h"
#include "app/scenes/game/level3/Level3Help.h"
#include "app/scenes/game/level3/Level3MiniGames.h"
#include "app/scenes/game/level3/Level3Resources.h"
#include "app/scenes/game/level3/minigames/ModelAbacus.h"
#include "app/scenes/game/level3/minigames/ModelBook.h"
#include "app/scenes/game/level3/minigames/ModelBox1.h"
#include "app/scenes/game/level3/minigames/ModelBricks.h"
#include "app/scenes/game/level3/minigames/ModelChess.h"
#include "app/scenes/game/level3/minigames/ModelMaze.h"
#include "app/scenes/game/level3/minigames/ModelPlanets.h"
#include "app/scenes/game/level3/minigames/ModelStone.h"
#include "app/scenes/game/level3/minigames/ModelTableBox1.h"
#include "app/scenes/game/level3/minigames/ModelTableBox2.h"
#include "app/scenes/game/level3/minigames/ModelTorch.h"
#include "core/graphics/SimpleSprite.h"
#include "core/sounds/MusicManager.h"

namespace com::velk::quillmoor::scenes::game::level3 {

Level3::Level3(Game* owner) : game(owner) {
    game->levelXStartOffset = START_OFFSET;
    levelResources = std::make_unique<Level3Resources>(game->resourcesManager);
    resourcesHandle = levelResources->addOnResourcesLoaded([this] { onLevelResourcesLoaded(); });
    levelResources->load();
}

Level3::~Level3() {
    if (levelResources) {
        levelResources->removeOnResourcesLoaded(resourcesHandle);
    }
}

void Level3::onLevelResourcesLoaded() {
    game->inventory->setItemsSprite(levelResources->inventory);
    miniGames = std::make_unique<Level3MiniGames>(this);
    // The puzzle models come next, each reading its stored state, so that the elements built after
    // them show it.
    modelAbacus = std::make_unique<minigames::ModelAbacus>(game);
    modelBox1 = std::make_unique<minigames::ModelBox1>(game);
    modelTableBox1 = std::make_unique<minigames::ModelTableBox1>(game);
    modelTableBox2 = std::make_unique<minigames::ModelTableBox2>(game);
    modelChess = std::make_unique<minigames::ModelChess>(game);
    modelPlanets = std::make_unique<minigames::ModelPlanets>(game);
    modelTorch = std::make_unique<minigames::ModelTorch>(game);
    modelBricks = std::make_unique<minigames::ModelBricks>(game);
    // The maze needs the level's atlas for its hit map.
    modelMaze = std::make_unique<minigames::ModelMaze>(this);
    modelStone = std::make_unique<minigames::ModelStone>(game);
    modelBook = std::make_unique<minigames::ModelBook>(game);
    elementsList = std::make_unique<Level3Elements>(this);
    for (int i = 0; i < Level3Elements::BRICK_LINES_COUNT; ++i) {
        const Level3Elements::Placement p = Level3Elements::brickLinePlace(i);
        elementsList->add(p.kind, p.x, p.y);
    }
    for (const Level3Elements::Placement& p : Level3Elements::PLACEMENTS) {
        elementsList->add(p.kind, p.x, p.y);
    }
    game->totalLength = TOTAL_LENGTH;
    game->help = std::make_unique<Level3Help>(this);
    game->onLevelInitialized();
}

void Level3::playMusic() {
    const managers::GameSounds* sounds = game->gameSounds;
    core::sounds::MusicManager* music = game->resourcesManager->musicManager.get();
    if (sounds == nullptr || music == nullptr) {
        return;
    }
    music->startPlayMusic({"main", "minigame"}, {sounds->musicEgypt, sounds->musicMiniGame}, {1.0f, 0.0f});
}

bool Level3::touchElements(int x, int y) {
    return elementsList && elementsList->hitTest(x, y);
}

void Level3::update() {
    // The maze ball rolls before the elements look at it.
    if (modelMaze) {
        modelMaze->update();
    }
    if (elementsList) {
        elementsList->update();
    }
}

core::misc::Vector2 Level3::getElementPosition(int elementId, const std::string& positionId) {
    return elementsList ? elementsList->getElementPosition(elementId, positionId) : core::misc::Vector2{0.0f, 0.0f};
}

void Level3::redraw(core::graphics::GameCanvas& canvas) {
    drawTiledBg(canvas, levelResources->background.get(), 0.0f, 1.0f);
    if (elementsList) {
        elementsList->redraw(canvas, LAYER_MAIN);
        elementsList->redraw(canvas, LAYER_FRONT);
    }
}

void Level3::drawTiledBg(core::graphics::GameCanvas& canvas, const core::graphics::SimpleSprite* sprite, float y,
                         float parralax) {
    common::TiledStrip::draw(canvas, sprite, game->levelX, y, parralax);
}

void Level3::destroy() {
    levelResources->destroy();
}

} // namespace com::velk::quillmoor::scenes::game::level3
