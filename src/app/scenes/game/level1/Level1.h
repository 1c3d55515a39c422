#pragma once

#include <memory>
#include <string>

#include "app/scenes/game/common/LevelFrame.h"
#include "core/misc/Types.h"

namespace com::velk::quillmoor::scenes::game::level1 {

class Level1Elements;
class Level1Help;
class Level1MiniGames;
class Level1Resources;
namespace minigames {
class ModelFishing;
class ModelMirrorBox;
class ModelShelfBox;
class ModelTableBox1;
class ModelTableBox2;
} // namespace minigames

// The room: a 3780-unit panorama that wraps around, with the fridge and its twelve locks as the goal.
class Level1 : public game::common::LevelFrame<Level1, Level1Resources, Level1MiniGames, Level1Help> {
public:
    static constexpr int START_OFFSET = 500;
    static constexpr int TOTAL_LENGTH = 3780;

    explicit Level1(Game* game);
    ~Level1() override;

    // Puzzle boards, built before the elements that show them and dropped after them.
    std::unique_ptr<minigames::ModelShelfBox> modelShelfBox;
    std::unique_ptr<minigames::ModelMirrorBox> modelMirrorBox;
    std::unique_ptr<minigames::ModelTableBox1> modelTableBox1;
    std::unique_ptr<minigames::ModelTableBox2> modelTableBox2;
    std::unique_ptr<minigames::ModelFishing> modelFishing;
    std::unique_ptr<Level1Elements> elementsList;

private:
    friend LevelFrame;
    // The puzzle models, then the elements.
    void buildParts();
};

} // namespace com::velk::quillmoor::scenes::game::level1
