#pragma once

#include <memory>
#include <string>

#include "app/scenes/game/common/HitAreasList.h"
#include "app/scenes/game/common/ItemDropDown.h"
#include "app/scenes/game/common/ItemFly.h"
#include "app/scenes/game/common/ItemInteractive.h"
#include "app/scenes/game/common/ItemLock.h"
#include "app/scenes/game/common/SElement.h"
#include "core/misc/AnimatedElement.h"
#include "core/misc/Types.h"

namespace com::velk::quillmoor::scenes::game {
class Game;
}
namespace com::velk::quillmoor::scenes::game::level4 {
class Level4;
class Level4Resources;
namespace minigames {
class ModelBoxCave;
}
} // namespace com::velk::quillmoor::scenes::game::level4

namespace com::velk::quillmoor::scenes::game::level4::elements {

// A box on a rock above a cold fireplace, a stick leaning on the rock and a fly about. The torch
// lights the fire; the box then lights up and opens as the sliding-block puzzle, whose solution makes
// the lid jump and the key of lock 4 drop. The fly can be caught.
class ElementBoxCave : public game::common::SElement {
public:
    static constexpr int HIT_BOX = 0;
    static constexpr int HIT_FIREPLACE = 1;
    static constexpr int HIT_FLY = 2;
    static constexpr int HIT_STICK = 3;
    static constexpr int STICK_TIME = 30;

    ElementBoxCave(Level4* level, int kind, int x, int y);

    bool hitTest(int hitX, int hitY) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas, int layerId) override;
    core::misc::Vector2 getPosition(const std::string& id) override;

    bool isFireEnabled() const { return fireEnabled; }
    bool isFlyTaken() const { return flyTaken; }
    bool isKeySearched() const { return keySearched; }
    const game::common::ItemDropDown& getKey() const { return itemKey; }
    const game::common::ItemInteractive& getLid() const { return itemBoxTop; }
    int getStickTime() const { return stickTime; }
    // 1 once the fire burns and the box's flicker is over, alternating during it, 0 before.
    int litFrame() const;

private:
    Game* game;
    Level4* level;
    Level4Resources* resources;
    game::common::HitAreasList hitAreasList;
    minigames::ModelBoxCave* model;
    bool keySearched;
    bool keyTaken;
    bool flyTaken;
    bool fireEnabled;
    int stickTime = 0;
    float stickAngle = 0.0f;
    game::common::ItemDropDown itemKey;
    game::common::ItemInteractive itemBoxTop;
    game::common::ItemLock itemLock;
    core::misc::AnimatedElement fireAnimation{3};
    game::common::ItemFly itemFly;
};

} // namespace com::velk::quillmoor::scenes::game::level4::elements
