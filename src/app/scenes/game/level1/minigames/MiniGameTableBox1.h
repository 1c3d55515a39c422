#pragma once

#include <memory>

#include "app/scenes/game/common/SMiniGame.h"
#include "core/misc/Types.h"

namespace com::velk::core::graphics {
class SimpleSprite;
class TexturesAtlas;
} // namespace com::velk::core::graphics

namespace com::velk::quillmoor::managers {
class GameSounds;
}
namespace com::velk::quillmoor::scenes::game::level1 {
class Level1;
}

namespace com::velk::quillmoor::scenes::game::level1::minigames {

class ModelTableBox1;

// The sliding-ball puzzle of table box 1: a tapped ball next to the empty cell slides into it.
class MiniGameTableBox1 : public common::SMiniGame {
public:
    static constexpr int BLOCK_WIDTH = 70;
    static constexpr int BLOCK_HEIGHT = 68;
    // Frames the solved board stays before the box closes itself.
    static constexpr int FINISH_FRAMES = 50;
    static constexpr float SLIDE_STEP = 0.2f;

    MiniGameTableBox1(Level1* level, ModelTableBox1* model);
    // The same over any atlas (tests bring their own).
    MiniGameTableBox1(Game* game, const std::shared_ptr<core::graphics::TexturesAtlas>& atlas, ModelTableBox1* model);
    ~MiniGameTableBox1() override;

    bool hitTest(int hitX, int hitY, bool release, bool inTouchDistance) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas) override;

    // Top-left corner of a cell relative to the middle of the canvas; a gap parts the quarters.
    static core::misc::Vector2 getBlockPosition(int cellX, int cellY);

    float getAnimationTime() const { return animationTime; }
    int getGameFinishTime() const { return gameFinishTime; }

private:
    bool insideBackground(int hitX, int hitY) const;
    void playSound(const std::string managers::GameSounds::*sound);

    ModelTableBox1* model;
    std::unique_ptr<core::graphics::SimpleSprite> background;
    std::unique_ptr<core::graphics::SimpleSprite> blocksSprite;
    core::misc::Vector2 hitCell{0.0f, 0.0f};
    core::misc::Vector2 emptyCell{0.0f, 0.0f};
    int gameFinishTime = 0;
    float animationTime = 0.0f;
    bool solvedByMove = false;
};

} // namespace com::velk::quillmoor::scenes::game::level1::minigames
