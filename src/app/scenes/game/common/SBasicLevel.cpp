/*
 * Runs a level from loading to drawing. The constructor starts the resource load, and its event
 * leads to onResourcesLoaded(), which builds the elements and the help and then reports to the
 * Game. Until then elements is null, so touches, updates, positions and drawing each check for it
 * and skip it or answer with false or (0, 0).
 */
#include "app/scenes/game/common/SBasicLevel.h"

#include "app/GameManager.h"
#include "app/managers/GameSounds.h"
#include "app/managers/ResourcesManager.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/BasicLevelResources.h"
#include "app/scenes/game/common/ElementsList.h"
#include "app/scenes/game/common/SLevelHelp.h"
#include "core/graphics/GameCanvas.h"
#include "core/sounds/MusicManager.h"

namespace com::velk::quillmoor::scenes::game::common {

SBasicLevel::SBasicLevel(Game* owner, Settings levelSettings) : game(owner), settings(levelSettings) {
    game->levelXStartOffset = settings.startOffset;
    resources = std::make_unique<BasicLevelResources>(game->resourcesManager->activity);
    // Subscribed before load(), so a load that finishes at once is not missed.
    resourcesHandle = resources->onResourcesLoaded.add([this] { onResourcesLoaded(); });
    resources->load();
}

// Defined here because the header only forward-declares the types its unique_ptr members own, and
// deleting them needs the full types.
SBasicLevel::~SBasicLevel() = default;

void SBasicLevel::onResourcesLoaded() {
    elements = createElementsList();
    addElements(*elements);
    game->totalLength = settings.totalLength;
    game->help = createHelp();
    game->onLevelInitialized();
}

std::unique_ptr<ElementsList> SBasicLevel::createElementsList() {
    return std::make_unique<ElementsList>();
}

void SBasicLevel::addElements(ElementsList&) {}

std::unique_ptr<SLevelHelp> SBasicLevel::createHelp() {
    return std::make_unique<SLevelHelp>(game);
}

// Needs the sounds table, a track in the settings and a music manager; lacking one of them, it
// starts nothing.
void SBasicLevel::playMusic() {
    const managers::GameSounds* sounds = game->gameSounds;
    if (sounds == nullptr || settings.musicTrack == nullptr || !game->resourcesManager->musicManager) {
        return;
    }
    // Both tracks start together with the mini-game one at volume 0, so MiniGameManager can switch
    // between them by volume alone.
    game->resourcesManager->musicManager->startPlayMusic({"main", "minigame"},
                                                         {sounds->*settings.musicTrack, sounds->musicMiniGame},
                                                         {1.0f, 0.0f});
}

bool SBasicLevel::touchElements(int x, int y) {
    return elements && elements->hitTest(x, y);
}

void SBasicLevel::update() {
    if (elements) {
        elements->update();
    }
}

core::misc::Vector2 SBasicLevel::getElementPosition(int elementId, const std::string& positionId) {
    return elements ? elements->getElementPosition(elementId, positionId) : core::misc::Vector2{0.0f, 0.0f};
}

void SBasicLevel::drawBackground(core::graphics::GameCanvas& canvas) {
    canvas.drawColorRectangle(settings.background, {0.0f, 0.0f},
                              {static_cast<float>(GameManager::GAME_WIDTH), static_cast<float>(GameManager::GAME_HEIGHT)});
}

void SBasicLevel::drawGround(core::graphics::GameCanvas&) {}

void SBasicLevel::redraw(core::graphics::GameCanvas& canvas) {
    drawBackground(canvas);
    if (elements) {
        elements->redraw(canvas, LAYER_BACK);
    }
    drawGround(canvas);
    if (elements) {
        elements->redraw(canvas, LAYER_MAIN);
        elements->redraw(canvas, LAYER_FRONT);
    }
}

void SBasicLevel::destroy() {
    resources->destroy();
}

} // namespace com::velk::quillmoor::scenes::game::common
