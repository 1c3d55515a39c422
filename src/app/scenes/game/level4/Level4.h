#pragma once

#include <memory>
#include <string>

#include "app/scenes/game/common/LevelFrame.h"
#include "app/scenes/game/common/MoonSky.h"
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
class Level4 : public game::common::LevelFrame<Level4, Level4Resources, Level4MiniGames, Level4Help>,
               public game::common::MoonSky {
public:
    static constexpr int START_OFFSET = 500;
    static constexpr int TOTAL_LENGTH = 6640;

    explicit Level4(Game* game);
    ~Level4() override;

    void update() override;
    void redraw(core::graphics::GameCanvas& canvas) override;

    // Puzzle boards, built before the elements that show them and dropped after them.
    std::unique_ptr<minigames::ModelBoxCave> modelBoxCave;
    std::unique_ptr<minigames::ModelPic> modelPic;
    std::unique_ptr<minigames::ModelPtero> modelPtero;
    std::unique_ptr<minigames::ModelReverse> modelReverse;
    std::unique_ptr<minigames::ModelRunner> modelRunner;
    std::unique_ptr<Level4Elements> elementsList;

private:
    friend LevelFrame;
    // The puzzle models, then the elements.
    void buildParts();
};

} // namespace com::velk::quillmoor::scenes::game::level4
