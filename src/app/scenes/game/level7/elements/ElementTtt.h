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
class ItemDropDown;
}
namespace com::velk::quillmoor::scenes::game::level7 {
class Level7;
class Level7Resources;
namespace minigames {
class ModelTicTacToe;
}
} // namespace com::velk::quillmoor::scenes::game::level7

namespace com::velk::quillmoor::scenes::game::level7::elements {

// The tic-tac-toe scratched on the house wall: it shows the board in miniature and opens the game;
// once the player has won, the wall no longer reacts and its key falls to the floor.
class ElementTtt : public game::common::SElement {
public:
    static constexpr int HIT_GAME = 0;

    ElementTtt(Level7* level, int kind, int x, int y);
    ~ElementTtt() override;

    bool hitTest(int hitX, int hitY) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas, int layerId) override;
    core::misc::Vector2 getPosition(const std::string& id) override;

    bool isKeySearched() const { return keySearched; }
    bool isKeyTaken() const { return keyTaken; }
    const game::common::ItemDropDown& getKey() const { return *itemKey; }

private:
    Game* game;
    Level7* level;
    const Level7Resources* resources;
    game::common::HitAreasList hitAreasList;
    minigames::ModelTicTacToe* model;
    std::unique_ptr<game::common::ItemDropDown> itemKey;
    bool keySearched;
    bool keyTaken;
};

} // namespace com::velk::quillmoor::scenes::game::level7::elements
