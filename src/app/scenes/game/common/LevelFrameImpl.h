/*
 * Carries a level from its first load request to running play, then forwards touches, updates,
 * position queries and drawing to the level's elementsList. startLoading creates the resources and
 * subscribes to them; their answer builds the mini-games, the level's parts and the help, in that
 * order, before the game is told. Until the parts exist elementsList may be empty, so the
 * forwarding methods check it and fall back to a neutral answer. Drawing the backdrop and destroy
 * have no such check on levelResources and need startLoading to have run.
 */
#pragma once

// The level frame's members. A level's source includes this with its own parts' headers and
// instantiates its frame once.

#include "app/managers/GameSounds.h"
#include "app/managers/ResourcesManager.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/Inventory.h"
#include "app/scenes/game/common/LevelFrame.h"
#include "app/scenes/game/common/SLevelHelp.h"
#include "app/scenes/game/common/TiledStrip.h"
#include "core/graphics/SimpleSprite.h"
#include "core/sounds/MusicManager.h"

namespace com::velk::quillmoor::scenes::game::common {

// Only stores its arguments. The derived level's members do not exist yet while this constructor
// runs, so loading cannot begin here.
template <class Level, class Resources, class MiniGames, class Help>
LevelFrame<Level, Resources, MiniGames, Help>::LevelFrame(Game* owner, Track levelTrack)
    : game(owner), track(levelTrack) {}

template <class Level, class Resources, class MiniGames, class Help>
LevelFrame<Level, Resources, MiniGames, Help>::~LevelFrame() {
    // The subscribed handler captures this frame, so it is removed before the frame's members go.
    // The pointer is still null if startLoading was never called.
    if (levelResources) {
        levelResources->removeOnResourcesLoaded(resourcesHandle);
    }
}

template <class Level, class Resources, class MiniGames, class Help>
void LevelFrame<Level, Resources, MiniGames, Help>::startLoading() {
    game->levelXStartOffset = Level::START_OFFSET;
    levelResources = std::make_unique<Resources>(game->resourcesManager);
    // Subscribing comes before load, because the answer may arrive inside that call; the handle is
    // then already stored too.
    resourcesHandle = levelResources->addOnResourcesLoaded([this] { onLevelResourcesLoaded(); });
    levelResources->load();
}

template <class Level, class Resources, class MiniGames, class Help>
void LevelFrame<Level, Resources, MiniGames, Help>::onLevelResourcesLoaded() {
    game->inventory->setItemsSprite(levelResources->inventory);
    // Built before buildParts, so the level's models and elements can already reach miniGames.
    miniGames = std::make_unique<MiniGames>(&level());
    // No element constructor may work out a drawn x: the length is set only after them.
    level().buildParts();
    game->totalLength = Level::TOTAL_LENGTH;
    game->help = std::make_unique<Help>(&level());
    // Last on purpose: by now the parts, the total length and the help are all in place for
    // whatever the game does in response.
    game->onLevelInitialized();
}

template <class Level, class Resources, class MiniGames, class Help>
void LevelFrame<Level, Resources, MiniGames, Help>::playMusic() {
    const managers::GameSounds* sounds = game->gameSounds;
    core::sounds::MusicManager* music = game->resourcesManager->musicManager.get();
    if (sounds == nullptr || music == nullptr) {
        return;
    }
    // The three lists run in parallel: name, track and volume. The pointer to member picks this
    // level's own track out of the shared GameSounds, and the mini-game music starts at volume 0.
    music->startPlayMusic({"main", "minigame"}, {sounds->*track, sounds->musicMiniGame}, {1.0f, 0.0f});
}

template <class Level, class Resources, class MiniGames, class Help>
bool LevelFrame<Level, Resources, MiniGames, Help>::touchElements(int x, int y) {
    // Before the elements are built no touch is taken, so the caller gets false.
    return level().elementsList && level().elementsList->hitTest(x, y);
}

template <class Level, class Resources, class MiniGames, class Help>
void LevelFrame<Level, Resources, MiniGames, Help>::update() {
    if (level().elementsList) {
        level().elementsList->update();
    }
}

template <class Level, class Resources, class MiniGames, class Help>
core::misc::Vector2 LevelFrame<Level, Resources, MiniGames, Help>::getElementPosition(int elementId,
                                                                                     const std::string& positionId) {
    return level().elementsList ? level().elementsList->getElementPosition(elementId, positionId)
                                : core::misc::Vector2{0.0f, 0.0f};
}

template <class Level, class Resources, class MiniGames, class Help>
bool LevelFrame<Level, Resources, MiniGames, Help>::isElementPositionShown(int elementId,
                                                                          const std::string& positionId) {
    // Without elements the answer is true, unlike touchElements, which answers false in the same
    // state.
    return !level().elementsList || level().elementsList->isElementPositionShown(elementId, positionId);
}

template <class Level, class Resources, class MiniGames, class Help>
void LevelFrame<Level, Resources, MiniGames, Help>::redraw(core::graphics::GameCanvas& canvas) {
    drawTiledBg(canvas, levelResources->background.get(), 0.0f, 1.0f);
    redrawElements(canvas);
}

template <class Level, class Resources, class MiniGames, class Help>
void LevelFrame<Level, Resources, MiniGames, Help>::redrawElements(core::graphics::GameCanvas& canvas) {
    if (level().elementsList) {
        // The front layer is drawn second, so it covers the main one.
        level().elementsList->redraw(canvas, LAYER_MAIN);
        level().elementsList->redraw(canvas, LAYER_FRONT);
    }
}

template <class Level, class Resources, class MiniGames, class Help>
void LevelFrame<Level, Resources, MiniGames, Help>::drawTiledBg(core::graphics::GameCanvas& canvas,
                                                                const core::graphics::SimpleSprite* sprite, float y,
                                                                float parralax) {
    TiledStrip::draw(canvas, sprite, game->levelX, y, parralax);
}

template <class Level, class Resources, class MiniGames, class Help>
void LevelFrame<Level, Resources, MiniGames, Help>::destroy() {
    // Only the contents are released. The resources object itself lives until the frame's
    // destructor, which still has to remove its handler from it.
    levelResources->destroy();
}

} // namespace com::velk::quillmoor::scenes::game::common
