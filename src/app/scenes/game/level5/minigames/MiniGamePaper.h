#pragma once

#include <array>
#include <memory>

#include "app/scenes/game/common/SMiniGame.h"
#include "core/misc/Types.h"

namespace com::velk::core::graphics {
class SimpleSprite;
}
namespace com::velk::quillmoor::scenes::game::level5 {
class Level5;
}

namespace com::velk::quillmoor::scenes::game::level5::minigames {

class ModelCart;

// The shopping list: the twelve goods, each shown beside its tick place and ticked once it is in the
// cart. A picture only; a tap beside it closes it.
class MiniGamePaper : public common::SMiniGame {
public:
    static constexpr int PAPER_LEFT = -214;
    static constexpr int PAPER_TOP = 100;
    // Where each good's tick goes (index = cart item id - 1), x from the middle of the canvas.
    static constexpr std::array<core::misc::Vector2, 12> TICKS = {{{83, 340},
                                                                   {-84, 389},
                                                                   {-179, 408},
                                                                   {96, 142},
                                                                   {25, 169},
                                                                   {45, 268},
                                                                   {83, 429},
                                                                   {-61, 306},
                                                                   {-19, 457},
                                                                   {-69, 206},
                                                                   {-171, 275},
                                                                   {-171, 150}}};
    // Each good's picture stands in a box of this side beside its tick: to the right of it, or below
    // where the next tick to the right leaves no room (top-left corners, x from the middle).
    static constexpr int GOOD_BOX = 44;
    static constexpr std::array<core::misc::Vector2, 12> GOODS = {{{125, 338},
                                                                   {-42, 387},
                                                                   {-137, 406},
                                                                   {138, 140},
                                                                   {23, 211},
                                                                   {87, 266},
                                                                   {125, 427},
                                                                   {-19, 304},
                                                                   {23, 455},
                                                                   {-27, 204},
                                                                   {-129, 273},
                                                                   {-129, 148}}};

    MiniGamePaper(Level5* level, ModelCart* model);
    ~MiniGamePaper() override;

    bool hitTest(int hitX, int hitY, bool release, bool inTouchDistance) override;
    void redraw(core::graphics::GameCanvas& canvas) override;

private:
    std::unique_ptr<core::graphics::SimpleSprite> background;
    std::unique_ptr<core::graphics::SimpleSprite> doneSprite;
    // The goods' pictures as the cart shows them (the level's own).
    const std::array<std::unique_ptr<core::graphics::SimpleSprite>, 12>* goods;
    ModelCart* model;
};

} // namespace com::velk::quillmoor::scenes::game::level5::minigames
