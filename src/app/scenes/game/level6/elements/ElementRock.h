#pragma once

#include "app/scenes/game/common/HitAreasList.h"
#include "app/scenes/game/common/ItemDropDown.h"
#include "app/scenes/game/common/ItemInteractive.h"
#include "app/scenes/game/common/ItemLock.h"
#include "app/scenes/game/common/SElement.h"

namespace com::velk::quillmoor::scenes::game {
class Game;
}
namespace com::velk::quillmoor::scenes::game::level6 {
class Level6;
class Level6Resources;
namespace minigames {
class ModelSkullsPuzzle;
}
} // namespace com::velk::quillmoor::scenes::game::level6

namespace com::velk::quillmoor::scenes::game::level6::elements {

// The rock with a face: dark until the lamp is put into its nose, then, after a flicker, lit. Its
// box opens the skulls puzzle once lit, shows the puzzle in miniature on its lid, and drops the rock
// key when the puzzle is solved. The two stones beside it hop when tapped.
class ElementRock : public game::common::SElement {
public:
    static constexpr int HIT_BOX = 0;
    static constexpr int HIT_NOSE = 1;
    static constexpr int HIT_STONE = 2;
    static constexpr int HIT_STONE_BIG = 3;

    ElementRock(Level6* level, int kind, int x, int y);

    bool hitTest(int hitX, int hitY) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas, int layerId) override;
    core::misc::Vector2 getPosition(const std::string& id) override;

    // The face is hidden and the shadow lies over the box.
    bool isDark() const { return itemLock.allowShowLock(); }
    bool isLampInserted() const { return lampInserted; }
    bool isKeySearched() const { return keySearched; }
    bool isKeyTaken() const { return keyTaken; }
    const game::common::ItemDropDown& getKey() const { return itemKey; }
    const game::common::ItemInteractive& getBoxTop() const { return itemBoxTop; }

private:
    Game* game;
    Level6* level;
    minigames::ModelSkullsPuzzle* modelBox;
    Level6Resources* resources;
    game::common::HitAreasList hitAreasList;
    game::common::ItemDropDown itemKey;
    // Only the light's flicker timer.
    game::common::ItemLock itemLock;
    game::common::ItemInteractive itemStone;
    game::common::ItemInteractive itemStoneBig;
    game::common::ItemInteractive itemBoxTop;
    bool lampInserted;
    bool keySearched;
    bool keyTaken;
};

} // namespace com::velk::quillmoor::scenes::game::level6::elements
