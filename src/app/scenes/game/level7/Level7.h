#pragma once

#include <memory>
#include <string>

#include "app/scenes/game/common/LevelFrame.h"
#include "app/scenes/game/common/MoonSky.h"
#include "core/misc/Types.h"

namespace com::velk::quillmoor::scenes::game::level7 {

class Level7Elements;
class Level7Help;
class Level7MiniGames;
class Level7Resources;
namespace minigames {
class ModelHorse;
class ModelRip;
class ModelSlimer;
class ModelTicTacToe;
class ModelTrapSwitch;
class ModelWindow;
} // namespace minigames

// The night graveyard and the haunted house: a 6960-unit panorama that wraps around, a turning moon
// and clouds drifting behind the bushes, and the trap with its locks as the goal.
class Level7 : public game::common::LevelFrame<Level7, Level7Resources, Level7MiniGames, Level7Help>,
               public game::common::MoonSky {
public:
    static constexpr int START_OFFSET = 800;
    static constexpr int TOTAL_LENGTH = 6960;
    static constexpr float BUSH_Y = 435.0f;
    static constexpr float GROUND_Y = 517.0f;
    static constexpr int CLOUDS_COUNT = 4;

    explicit Level7(Game* game);
    ~Level7() override;

    void update() override;
    void redraw(core::graphics::GameCanvas& canvas) override;

    std::unique_ptr<minigames::ModelWindow> modelWindow;
    std::unique_ptr<minigames::ModelRip> modelRip;
    std::unique_ptr<minigames::ModelTicTacToe> modelTicTacToe;
    std::unique_ptr<minigames::ModelHorse> modelHorse;
    std::unique_ptr<minigames::ModelTrapSwitch> modelTrapSwitch;
    // Built after the puzzle models.
    std::unique_ptr<minigames::ModelSlimer> modelSlimer;
    std::unique_ptr<Level7Elements> elementsList;

private:
    friend LevelFrame;
    // The puzzle models, then the elements.
    void buildParts();
};

} // namespace com::velk::quillmoor::scenes::game::level7
