/*
 * Owns the open mini-game from openGame() to closeGame() and passes updates, rewards, taps and
 * drawing to it. Each of these calls runs through intoGame(), which counts how deeply they are
 * nested, so a mini-game that closes or replaces itself from its own method is parked in retired
 * and freed only when the count is back at zero. Opening and closing also switch the music layers
 * and tell the level's help which settings slot is in play.
 */
#include "app/scenes/game/common/MiniGameManager.h"

#include "app/GameManager.h"
#include "app/ad/VideoAdManager.h"
#include "app/managers/GameSounds.h"
#include "app/managers/ResourcesManager.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/SLevelHelp.h"
#include "app/scenes/game/common/SMiniGame.h"
#include "core/graphics/GameCanvas.h"
#include "core/sounds/MusicManager.h"
#include "platform/Log.h"

namespace com::velk::quillmoor::scenes::game::common {

namespace {

// Changes volumes only: SBasicLevel::playMusic() starts both layers together under these same
// names.
void setMusicLayers(Game* game, float main, float miniGame) {
    if (game->resourcesManager == nullptr || !game->resourcesManager->musicManager) {
        return;
    }
    game->resourcesManager->musicManager->setLayerVolume("main", main, 0.0f);
    game->resourcesManager->musicManager->setLayerVolume("minigame", miniGame, 0.0f);
}

} // namespace

MiniGameManager::MiniGameManager(Game* owner) : game(owner) {}

MiniGameManager::~MiniGameManager() = default;

template <typename F>
void MiniGameManager::intoGame(F&& call) {
    if (!activeGame) {
        return;
    }
    // While depth is above zero retire() keeps objects alive, so the call may end up closing the
    // very object it runs on.
    ++depth;
    call(*activeGame);
    --depth;
    if (depth == 0) {
        retired.clear();
    }
}

void MiniGameManager::retire(std::unique_ptr<SMiniGame> miniGame) {
    if (depth > 0) {
        retired.push_back(std::move(miniGame));
    }
    // Otherwise no code of it is running: it goes with the argument.
}

// A mini-game already open is swapped out first but handed to retire() only at the end, since this
// may be called from inside that one's own method.
void MiniGameManager::openGame(std::unique_ptr<SMiniGame> miniGame, bool toggle) {
    if (!miniGame) {
        platform::Log::line("MiniGameManager: openGame without a mini-game is ignored");
        return;
    }
    std::unique_ptr<SMiniGame> replaced = std::move(activeGame);
    activeGame = std::move(miniGame);
    toggleMusic = toggle;
    ++openedGamesCount;
    if (game->videoAdManager != nullptr) {
        game->videoAdManager->checkReload(false);
    }
    if (game->help) {
        game->help->setMiniGameActive(true, activeGame->helpSettingsId);
    }
    if (toggleMusic) {
        if (game->gameSounds != nullptr) {
            game->gameSounds->playSound(game->gameSounds->musicIn, false);
        }
        setMusicLayers(game, 0.0f, 1.0f);
    }
    if (replaced) {
        retire(std::move(replaced));
    }
}

void MiniGameManager::closeGame() {
    if (!activeGame) {
        return;
    }
    if (game->help) {
        game->help->setMiniGameActive(false, -1);
    }
    if (toggleMusic) {
        toggleMusic = false;
        if (game->gameSounds != nullptr) {
            game->gameSounds->playSound(game->gameSounds->musicOut, false);
        }
        setMusicLayers(game, 1.0f, 0.0f);
    }
    // Taken out first, so a close() that asks to close again finds nothing open.
    std::unique_ptr<SMiniGame> closing = std::move(activeGame);
    // close() may open another mini-game or call back here, so it runs with depth raised and
    // whatever it retires waits until it has returned.
    ++depth;
    closing->close();
    --depth;
    retire(std::move(closing));
    if (depth == 0) {
        retired.clear();
    }
    ad::VideoAdManager* ads = game->videoAdManager;
    // The count goes up on opening, so closing the 8th or 16th mini-game opened shows the video,
    // if one is loaded; closing the 9th does not.
    if (openedGamesCount % AD_EVERY_GAMES == 0 && ads != nullptr && ads->isVideoLoaded(false)) {
        ads->showVideo(false);
    }
}

void MiniGameManager::update() {
    intoGame([](SMiniGame& m) { m.update(); });
}

void MiniGameManager::onRewarded() {
    intoGame([](SMiniGame& m) { m.onRewarded(); });
}

bool MiniGameManager::hitTest(int hitX, int hitY, bool release, bool inTouchDistance) {
    bool onBoard = true;
    SMiniGame* asked = activeGame.get();
    intoGame([&](SMiniGame& m) { onBoard = m.hitTest(hitX, hitY, release, inTouchDistance); });
    // Only the mini-game that was asked may be closed by its answer.
    if (asked != nullptr && activeGame.get() == asked && !onBoard && release && inTouchDistance) {
        closeGame();
    }
    return false;
}

void MiniGameManager::redraw(core::graphics::GameCanvas& canvas) {
    if (!activeGame) {
        return;
    }
    canvas.drawColorRectangle({0.0f, 0.0f, 0.0f, VEIL_ALPHA}, {0.0f, 0.0f},
                              {static_cast<float>(GameManager::GAME_WIDTH), 640.0f});
    intoGame([&](SMiniGame& m) { m.redraw(canvas); });
}

} // namespace com::velk::quillmoor::scenes::game::common
