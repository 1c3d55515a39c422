#pragma once

#include <memory>
#include <string>

#include "app/scenes/game/common/LevelFrame.h"
#include "core/misc/Types.h"

namespace com::velk::quillmoor::scenes::game::level2 {
namespace gc = ::com::velk::quillmoor::scenes::game::common;

class Level2Elements;
class Level2Help;
class Level2MiniGames;
class Level2Resources;
namespace minigames {
class ModelBall;
class ModelBalance;
class ModelBox1;
class ModelBox2;
class ModelElephant;
class ModelTicket;
}

// The circus: a 5350-unit panorama that wraps around, with the lion's cage and its twelve locks as
// the goal.
class Level2 : public gc::LevelFrame<Level2, Level2Resources, Level2MiniGames, Level2Help> {
public:
    static constexpr int START_OFFSET = 500;
    static constexpr int TOTAL_LENGTH = 5350;
    static constexpr float BACKGROUND_PARRALAX = 0.8f;
    // The clouds drift with the background and come round again every this many units of their drift.
    static constexpr int CLOUDS_PERIOD = 2000;
    static constexpr int CLOUDS_LEFT = -500;

    struct Cloud {
        int trackOffset;
        float y;
        core::misc::Vector2 scale;
    };
    static constexpr Cloud CLOUDS[] = {
        {1000, 40.0f, {1.0f, 1.0f}},
        {1500, 80.0f, {0.8f, 0.8f}},
        {2000, 60.0f, {-0.9f, 0.9f}},
        {2500, 70.0f, {1.2f, 1.2f}},
    };

    explicit Level2(Game* game);
    ~Level2() override;

    void redraw(core::graphics::GameCanvas& canvas) override;

    // The centre x of a cloud on the screen for the current scroll position.
    int cloudX(const Cloud& cloud) const;

    // Puzzle boards, built before the elements that show them and dropped after them.
    std::unique_ptr<minigames::ModelTicket> modelTicket;
    std::unique_ptr<minigames::ModelElephant> modelElephant;
    std::unique_ptr<minigames::ModelBalance> modelBalance;
    std::unique_ptr<minigames::ModelBall> modelBall;
    std::unique_ptr<minigames::ModelBox1> modelBox1;
    std::unique_ptr<minigames::ModelBox2> modelBox2;
    std::unique_ptr<Level2Elements> elementsList;

private:
    friend LevelFrame;
    // The puzzle models, then the elements.
    void buildParts();
};

} // namespace com::velk::quillmoor::scenes::game::level2
