#pragma once

#include <memory>
#include <string>

#include "app/scenes/game/common/ILevel.h"
#include "core/misc/Event.h"
#include "core/misc/Types.h"

namespace com::velk::core::graphics {
class SimpleSprite;
}
namespace com::velk::quillmoor::scenes::game {
class Game;
}

namespace com::velk::quillmoor::scenes::game::level4 {

class Level4Elements;
class Level4MiniGames;
class Level4Resources;
namespace minigames {
class ModelBoxCave;
class ModelPic;
class ModelPtero;
class ModelReverse;
class ModelRunner;
} // namespace minigames

// The prehistoric valley: a 6640-unit panorama that wraps around, a moon and clouds drifting behind
// the hills, and the cave door with its twelve locks as the goal. Built in two steps: the constructor
// starts the loads, and once they have all arrived the level builds its parts and tells the game
// scene it is ready.
class Level4 : public game::common::ILevel {
public:
    static constexpr int START_OFFSET = 500;
    static constexpr int TOTAL_LENGTH = 6640;
    // Degrees a frame.
    static constexpr float MOON_SPEED = 0.1f;
    // The sky moves slower than the ground.
    static constexpr float SKY_PARRALAX = 0.8f;

    explicit Level4(Game* game);
    ~Level4() override;
    Level4(const Level4&) = delete;
    Level4& operator=(const Level4&) = delete;

    void playMusic() override;
    bool touchElements(int x, int y) override;
    void update() override;
    core::misc::Vector2 getElementPosition(int elementId, const std::string& positionId) override;
    void redraw(core::graphics::GameCanvas& canvas) override;
    void destroy() override;

    void drawTiledBg(core::graphics::GameCanvas& canvas, const core::graphics::SimpleSprite* sprite, float y,
                     float parralax);
    // Where the moon and the three clouds stand at the level's scroll position.
    core::misc::Vector2 moonPosition() const;
    core::misc::Vector2 cloudPosition(int cloud) const;

    Game* game;
    // Declared first so that it goes last: the elements draw with its sprites and armature data.
    std::unique_ptr<Level4Resources> levelResources;
    std::unique_ptr<Level4MiniGames> miniGames;
    // Puzzle boards, built before the elements that show them and dropped after them.
    std::unique_ptr<minigames::ModelBoxCave> modelBoxCave;
    std::unique_ptr<minigames::ModelPic> modelPic;
    std::unique_ptr<minigames::ModelPtero> modelPtero;
    std::unique_ptr<minigames::ModelReverse> modelReverse;
    std::unique_ptr<minigames::ModelRunner> modelRunner;
    std::unique_ptr<Level4Elements> elementsList;
    float moonRotation = 0.0f;

private:
    void onLevelResourcesLoaded();
    // The sky's own track position: trunc(-levelX * SKY_PARRALAX) within a period both tracks share.
    int skyOffset() const;

    core::misc::Event<>::Handle resourcesHandle = 0;
};

} // namespace com::velk::quillmoor::scenes::game::level4
