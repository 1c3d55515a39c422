#pragma once

#include <memory>
#include <string>

#include "app/scenes/game/common/ILevel.h"
#include "core/misc/Event.h"
#include "core/misc/Types.h"

namespace com::velk::core::graphics {
class SimpleSprite;
}
namespace com::velk::quillmoor::managers {
class GameSounds;
}
namespace com::velk::quillmoor::scenes::game {
class Game;
}

namespace com::velk::quillmoor::scenes::game::common {

// What every level's frame does the same way. Built in two steps: the level's constructor calls
// startLoading once its own members are in place, and once every load has arrived the frame hands the
// inventory its pictures and builds the mini-games, the level builds its models and elements
// (buildParts), and the frame sets the panorama's length and the help and tells the game scene it is
// ready. The level names its START_OFFSET, its TOTAL_LENGTH and its elementsList.
//
// The level declares its models and then its elementsList, all after the frame's members: the
// elements go first, the models they show next, and the resources they draw with last.
//
// The members are defined in LevelFrameImpl.h, which only the level's own source includes.
template <class Level, class Resources, class MiniGames, class Help>
class LevelFrame : public ILevel {
public:
    ~LevelFrame() override;
    LevelFrame(const LevelFrame&) = delete;
    LevelFrame& operator=(const LevelFrame&) = delete;

    // The level's track on the "main" layer, the mini-games' one silent on "minigame".
    void playMusic() override;
    bool touchElements(int x, int y) override;
    // The elements' frame; a level with more to move moves it first and then calls this.
    void update() override;
    core::misc::Vector2 getElementPosition(int elementId, const std::string& positionId) override;
    bool isElementPositionShown(int elementId, const std::string& positionId) override;
    // The backdrop moving with the elements, then the elements; a level with a sky draws its own.
    void redraw(core::graphics::GameCanvas& canvas) override;
    void destroy() override;

    // One horizontally repeating strip covering the whole canvas at any scroll position; parralax 1
    // moves it exactly with the elements.
    void drawTiledBg(core::graphics::GameCanvas& canvas, const core::graphics::SimpleSprite* sprite, float y,
                     float parralax);

    Game* game;
    // Declared first so that it goes last: the elements draw with its sprites and armature data.
    std::unique_ptr<Resources> levelResources;
    std::unique_ptr<MiniGames> miniGames;

protected:
    // The level's music, one of the game's tracks.
    using Track = const std::string managers::GameSounds::*;

    LevelFrame(Game* owner, Track levelTrack);

    // Sets the start offset and starts the loads; an answer that comes at once finds the level whole.
    void startLoading();
    // The elements' main and front layers.
    void redrawElements(core::graphics::GameCanvas& canvas);

private:
    void onLevelResourcesLoaded();
    Level& level() { return static_cast<Level&>(*this); }

    Track track;
    core::misc::Event<>::Handle resourcesHandle = 0;
};

} // namespace com::velk::quillmoor::scenes::game::common
