#include "app/scenes/game/level1/Level1.h"

#include "app/managers/GameSounds.h"
#include "app/managers/ResourcesManager.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/Inventory.h"
#include "app/scenes/game/common/SLevelHelp.h"
#include "app/scenes/game/common/TiledStrip.h"
#include "app/scenes/game/level1/Level1Help.h"
#include "app/scenes/game/level1/Level1Elements.h"
#include "app/scenes/game/level1/Level1MiniGames.h"
#include "app/scenes/game/level1/Level1Resources.h"
#include "app/scenes/game/level1/minigames/ModelMirrorBox.h"
#include "app/scenes/game/level1/minigames/ModelShelfBox.h"
#include "app/scenes/game/level1/minigames/ModelFishing.h"
#include "app/scenes/game/level1/minigames/ModelTableBox1.h"
#include "app/scenes/game/level1/minigames/ModelTableBox2.h"
#include "core/graphics/SimpleSprite.h"
#include "core/sounds/MusicManager.h"

namespace com::velk::quillmoor::scenes::game::level1 {

Level1::Level1(Game* owner) : game(owner) {
    game->levelXStartOffset = START_OFFSET;
    levelResources = std::make_unique<Level1Resources>(game->resourcesManager);
    resourcesHandle = levelResources->addOnResourcesLoaded([this] { onLevelResourcesLoaded(); });
    levelResources->load();
}

Level1::~Level1() {
    if (levelResources) {
        levelResources->removeOnResourcesLoaded(resourcesHandle);
    }
}

void Level1::onLevelResourcesLoaded() {
    game->inventory->setItemsSprite(levelResources->inventory);
    miniGames = std::make_unique<Level1MiniGames>(this);
    modelShelfBox = std::make_unique<minigames::ModelShelfBox>(game);
    modelMirrorBox = std::make_unique<minigames::ModelMirrorBox>(game);
    modelTableBox1 = std::make_unique<minigames::ModelTableBox1>(game);
    modelTableBox2 = std::make_unique<minigames::ModelTableBox2>(game);
    modelFishing = std::make_unique<minigames::ModelFishing>(game);
    elementsList = std::make_unique<Level1Elements>(this);
    for (const Level1Elements::Placement& p : Level1Elements::PLACEMENTS) {
        elementsList->add(p.kind, p.x, 0);
    }
    game->totalLength = TOTAL_LENGTH;
    game->help = std::make_unique<Level1Help>(this);
    game->onLevelInitialized();
}

void Level1::playMusic() {
    const managers::GameSounds* sounds = game->gameSounds;
    core::sounds::MusicManager* music = game->resourcesManager->musicManager.get();
    if (sounds == nullptr || music == nullptr) {
        return;
    }
    music->startPlayMusic({"main", "minigame"}, {sounds->musicRoom, sounds->musicMiniGame}, {1.0f, 0.0f});
}

bool Level1::touchElements(int x, int y) {
    return elementsList && elementsList->hitTest(x, y);
}

void Level1::update() {
    if (elementsList) {
        elementsList->update();
    }
}

core::misc::Vector2 Level1::getElementPosition(int elementId, const std::string& positionId) {
    return elementsList ? elementsList->getElementPosition(elementId, positionId) : core::misc::Vector2{0.0f, 0.0f};
}

void Level1::redraw(core::graphics::GameCanvas& canvas) {
    drawTiledBg(canvas, levelResources->background.get(), 0.0f, 1.0f);
    if (elementsList) {
        elementsList->redraw(canvas, LAYER_MAIN);
        elementsList->redraw(canvas, LAYER_FRONT);
    }
}

void Level1::drawTiledBg(core::graphics::GameCanvas& canvas, const core::graphics::SimpleSprite* sprite, float y,
                         float parralax) {
    common::TiledStrip::draw(canvas, sprite, game->levelX, y, parralax);
}

void Level1::destroy() {
    levelResources->destroy();
}

} // namespace com::velk::quillmoor::scenes::game::level1
