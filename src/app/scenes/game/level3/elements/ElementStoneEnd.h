#pragma once

#include <memory>
#include <string>

#include "app/scenes/game/common/HitAreasList.h"
#include "app/scenes/game/common/SElement.h"
#include "core/misc/Types.h"

namespace com::velk::quillmoor::scenes::game {
class Game;
}
namespace com::velk::quillmoor::scenes::game::common {
class ItemInteractive;
}
namespace com::velk::quillmoor::scenes::game::level3 {
class Level3;
class Level3Resources;
namespace minigames {
class ModelStone;
}
} // namespace com::velk::quillmoor::scenes::game::level3

namespace com::velk::quillmoor::scenes::game::level3::elements {

// The pressure button with the little key door above it. The stone on the button raises the door and
// the key of lock 1 can be taken; pressed by hand the door only lifts a little.
class ElementStoneEnd : public common::SElement {
public:
    static constexpr int HIT_BUTTON = 0;
    static constexpr int HIT_KEY = 1;
    static constexpr float DOOR_OPEN_Y = -120.0f;

    ElementStoneEnd(Level3* level, int kind, int x, int y);
    ~ElementStoneEnd() override;

    bool hitTest(int hitX, int hitY) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas, int layerId) override;
    // "HIT_KEY": the key lowered by 50; "HIT_BUTTON": the button.
    core::misc::Vector2 getPosition(const std::string& id) override;

    float getDoorY() const { return doorY; }
    int getButtonClickTime() const { return buttonClickTime; }
    bool isKeySearched() const { return keySearched; }
    bool isKeyTaken() const { return keyTaken; }
    const common::ItemInteractive& getDoor() const { return *itemDoor; }

private:
    Game* game;
    Level3* level;
    Level3Resources* resources;
    common::HitAreasList hitAreasList;
    minigames::ModelStone* model;
    float doorY = 0.0f;
    int buttonClickTime = 0;
    bool keySearched = false;
    bool keyTaken = false;
    std::unique_ptr<common::ItemInteractive> itemDoor;
};

} // namespace com::velk::quillmoor::scenes::game::level3::elements
