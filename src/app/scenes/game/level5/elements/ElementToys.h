#pragma once

#include <array>
#include <memory>

#include "app/scenes/game/common/HitAreasList.h"
#include "app/scenes/game/common/SElement.h"

namespace com::velk::quillmoor::scenes::game {
class Game;
}
namespace com::velk::quillmoor::scenes::game::common {
class ItemDropDown;
class ItemInteractive;
} // namespace com::velk::quillmoor::scenes::game::common
namespace com::velk::quillmoor::scenes::game::level5 {
class Level5;
class Level5Resources;
namespace minigames {
class ModelBricks;
class ModelColorBricks;
} // namespace minigames
} // namespace com::velk::quillmoor::scenes::game::level5

namespace com::velk::quillmoor::scenes::game::level5::elements {

// The toy table: the number pyramid and the colour-brick wall in miniature (each opens its puzzle),
// and a toy box whose first shake lets the tambourine fall out. The solved pyramid drops the number
// bricks; the finished wall is taken as the colour figure.
class ElementToys : public common::SElement {
public:
    static constexpr int HIT_BRICKS = 0;
    static constexpr int HIT_COLOR_BRICKS = 1;
    static constexpr int HIT_TOYS = 2;
    // Top-left corners of the miniature pyramid's bricks (canvas y), in the model's order.
    static constexpr std::array<core::misc::Vector2, 10> BRICKS = {{{-89, 447},
                                                                    {-103, 477},
                                                                    {-73, 477},
                                                                    {-119, 506},
                                                                    {-87, 506},
                                                                    {-57, 506},
                                                                    {-135, 535},
                                                                    {-104, 535},
                                                                    {-71, 535},
                                                                    {-41, 535}}};

    ElementToys(Level5* level, int kind, int x, int y);
    ~ElementToys() override;

    bool hitTest(int hitX, int hitY) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas, int layerId) override;
    core::misc::Vector2 getPosition(const std::string& id) override;

    const common::ItemDropDown& getBricks() const { return *itemBrick; }
    const common::ItemDropDown& getBuben() const { return *itemBuben; }

private:

    Game* game;
    Level5* level;
    Level5Resources* resources;
    minigames::ModelBricks* modelBricks;
    minigames::ModelColorBricks* modelColorBricks;
    common::HitAreasList hitAreasList;
    bool brickSearched = false;
    bool brickTaken = false;
    bool bubenSearched = false;
    bool bubenTaken = false;
    bool colorBricksTaken = false;
    std::unique_ptr<common::ItemDropDown> itemBrick;
    std::unique_ptr<common::ItemDropDown> itemBuben;
    std::unique_ptr<common::ItemInteractive> itemBox;
};

} // namespace com::velk::quillmoor::scenes::game::level5::elements
