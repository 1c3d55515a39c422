#pragma once

#include <memory>
#include <string>

#include "app/scenes/game/common/LevelFrame.h"
#include "core/misc/Types.h"

namespace com::velk::quillmoor::scenes::game::level4 {

class Level4Elements;
class Level4Help;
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
// the hills, and the cave door with its twelve locks as the goal.
class Level4 : public game::common::LevelFrame<Level4, Level4Resources, Level4MiniGames, Level4Help> {
public:
    static constexpr int START_OFFSET = 500;
    static constexpr int TOTAL_LENGTH = 6640;
    // Degrees a frame.
    static constexpr float MOON_SPEED = 0.1f;
    // The sky moves slower than the ground.
    static constexpr float SKY_PARRALAX = 0.8f;

    explicit Level4(Game* game);
    ~Level4() override;

    void update() override;
    void redraw(core::graphics::GameCanvas& canvas) override;

    // Where the moon and the three clouds stand at the level's scroll position.
    core::misc::Vector2 moonPosition() const;
    core::misc::Vector2 cloudPosition(int cloud) const;

    // Puzzle boards, built before the elements that show them and dropped after them.
    std::unique_ptr<minigames::ModelBoxCave> modelBoxCave;
    std::unique_ptr<minigames::ModelPic> modelPic;
    std::unique_ptr<minigames::ModelPtero> modelPtero;
    std::unique_ptr<minigames::ModelReverse> modelReverse;
    std::unique_ptr<minigames::ModelRunner> modelRunner;
    std::unique_ptr<Level4Elements> elementsList;
    float moonRotation = 0.0f;

private:
    friend LevelFrame;
    // The puzzle models, then the elements.
    void buildParts();
    // The sky's own track position: trunc(-levelX * SKY_PARRALAX) within a period both tracks share.
    int skyOffset() const;
};

} // namespace com::velk::quillmoor::scenes::game::level4
