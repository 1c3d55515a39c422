#pragma once

#include <memory>
#include <string>

#include "app/scenes/game/common/LevelFrame.h"
#include "core/misc/Types.h"

namespace com::velk::quillmoor::scenes::game::level3 {

class Level3Elements;
class Level3Help;
class Level3MiniGames;
class Level3Resources;
namespace minigames {
class ModelAbacus;
class ModelBook;
class ModelBox1;
class ModelBricks;
class ModelChess;
class ModelMaze;
class ModelPlanets;
class ModelStone;
class ModelTableBox1;
class ModelTableBox2;
class ModelTorch;
} // namespace minigames

// The Egyptian scene: a 5090-unit panorama that wraps around, with the stone door and its twelve
// locks in four groups as the goal.
class Level3 : public game::common::LevelFrame<Level3, Level3Resources, Level3MiniGames, Level3Help> {
public:
    static constexpr int START_OFFSET = 500;
    static constexpr int TOTAL_LENGTH = 5090;

    explicit Level3(Game* game);
    ~Level3() override;

    void update() override;

    // Puzzle models, built before the elements that show them and dropped after them.
    std::unique_ptr<minigames::ModelAbacus> modelAbacus;
    std::unique_ptr<minigames::ModelBox1> modelBox1;
    std::unique_ptr<minigames::ModelTableBox1> modelTableBox1;
    std::unique_ptr<minigames::ModelTableBox2> modelTableBox2;
    std::unique_ptr<minigames::ModelChess> modelChess;
    std::unique_ptr<minigames::ModelPlanets> modelPlanets;
    std::unique_ptr<minigames::ModelTorch> modelTorch;
    std::unique_ptr<minigames::ModelBricks> modelBricks;
    std::unique_ptr<minigames::ModelMaze> modelMaze;
    std::unique_ptr<minigames::ModelStone> modelStone;
    std::unique_ptr<minigames::ModelBook> modelBook;
    std::unique_ptr<Level3Elements> elementsList;

private:
    friend LevelFrame;
    // The puzzle models, then the elements.
    void buildParts();
};

} // namespace com::velk::quillmoor::scenes::game::level3
