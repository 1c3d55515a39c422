#pragma once

#include <memory>
#include <string>

#include "app/scenes/game/common/HitAreasList.h"
#include "app/scenes/game/common/SElement.h"

namespace com::velk::quillmoor::scenes::game {
class Game;
}
namespace com::velk::quillmoor::scenes::game::common {
class ItemDoor;
}
namespace com::velk::quillmoor::scenes::game::level5 {
class Level5;
class Level5Resources;
namespace minigames {
class ModelPrinter;
}
} // namespace com::velk::quillmoor::scenes::game::level5

namespace com::velk::quillmoor::scenes::game::level5::elements {

// The t-shirt printing machine: a blank t-shirt goes in through its door; with the door shut the
// screen opens the printing game for it, and once printed it comes out printed. One t-shirt at a
// time; taking it out, printed or not, clears the machine.
class ElementPrinter : public common::SElement {
public:
    static constexpr int HIT_DOOR = 0;
    static constexpr int HIT_DOOR_CLOSE = 1;
    static constexpr int HIT_SCREEN = 2;
    // Frames of the screen picture's blink after the door is shut.
    static constexpr int SCREEN_BLINK_TIME = 10;

    ElementPrinter(Level5* level, int kind, int x, int y);
    ~ElementPrinter() override;

    bool hitTest(int hitX, int hitY) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas, int layerId) override;
    core::misc::Vector2 getPosition(const std::string& id) override;

    int getTshirtIndex() const { return tshirtIndex; }
    bool isDoorOpen() const;
    // The frame of the t-shirt pictures: t-shirt 1, printed 1, t-shirt 2, printed 2.
    int tshirtFrame() const;
    bool isScreenTshirtShown() const;

private:
    void setDoor(bool open);

    Game* game;
    Level5* level;
    Level5Resources* resources;
    minigames::ModelPrinter* model;
    common::HitAreasList hitAreasList;
    int tshirtIndex = 0;
    int screenTshirtVisibleTime = 0;
    std::unique_ptr<common::ItemDoor> itemDoor;
};

} // namespace com::velk::quillmoor::scenes::game::level5::elements
