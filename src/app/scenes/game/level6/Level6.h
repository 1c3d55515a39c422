#pragma once

#include <memory>
#include <string>

#include "app/scenes/game/common/LevelFrame.h"
#include "core/misc/Types.h"

namespace com::velk::quillmoor::scenes::game::level6 {

namespace minigames {
class ModelBottle;
class ModelColorBalls;
class ModelLines;
class ModelMine;
class ModelRod;
class ModelShip;
class ModelSkullsPuzzle;
} // namespace minigames

class Level6Elements;
class Level6Help;
class Level6MiniGames;
class Level6Resources;

// The beach and the sea: a 7968-unit panorama that wraps around, the sky and four clouds behind,
// and a bobbing strip of sea in front of every element; the buried treasure chest with its thirteen
// locks is the goal.
class Level6 : public game::common::LevelFrame<Level6, Level6Resources, Level6MiniGames, Level6Help> {
public:
    static constexpr int START_OFFSET = 500;
    static constexpr int TOTAL_LENGTH = 7968;
    // The sky and the clouds move slower than the beach, the sea in front faster.
    static constexpr float SKY_PARRALAX = 0.8f;
    static constexpr float WATER_PARRALAX = 1.1f;
    static constexpr float WATER_Y = 565.0f;
    // Radians a frame, and the swell's height either way.
    static constexpr float WATER_SPEED = 0.02f;
    static constexpr float WATER_AMPLITUDE = 10.0f;
    static constexpr int CLOUDS_COUNT = 4;

    explicit Level6(Game* game);
    ~Level6() override;

    void update() override;
    void redraw(core::graphics::GameCanvas& canvas) override;

    // Where a cloud stands at the level's scroll position, and its scale (a negative x mirrors it).
    core::misc::Vector2 cloudPosition(int cloud) const;
    core::misc::Vector2 cloudScale(int cloud) const;

    std::unique_ptr<minigames::ModelSkullsPuzzle> modelSkullsPuzzle;
    std::unique_ptr<minigames::ModelBottle> modelBottle;
    std::unique_ptr<minigames::ModelColorBalls> modelColorBalls;
    std::unique_ptr<minigames::ModelLines> modelLines;
    std::unique_ptr<minigames::ModelMine> modelMine;
    std::unique_ptr<minigames::ModelShip> modelShip;
    std::unique_ptr<minigames::ModelRod> modelRod;
    std::unique_ptr<Level6Elements> elementsList;
    // The swell's phase, and the sea's offset from its rest line that the elements afloat share.
    float waterTime = 0.0f;
    float waterOffset = 0.0f;

private:
    friend LevelFrame;
    // The puzzle models, then the elements.
    void buildParts();
};

} // namespace com::velk::quillmoor::scenes::game::level6
