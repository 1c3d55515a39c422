#pragma once

#include <memory>
#include <string>

#include "app/scenes/game/common/HitAreasList.h"
#include "app/scenes/game/common/SElement.h"
#include "core/misc/AnimatedElement.h"
#include "core/misc/Types.h"

namespace com::velk::quillmoor::scenes::game {
class Game;
}
namespace com::velk::quillmoor::scenes::game::common {
class ItemDropDown;
class ItemInteractive;
} // namespace com::velk::quillmoor::scenes::game::common
namespace com::velk::quillmoor::scenes::game::level3 {
class Level3;
class Level3Resources;
namespace minigames {
class ModelTorch;
}
} // namespace com::velk::quillmoor::scenes::game::level3

namespace com::velk::quillmoor::scenes::game::level3::elements {

// A torch holder on the wall. The first holds the burning torch, which is taken, lights the other
// two and goes back; once it is back with all three burning, the key of lock 2 drops from it.
class ElementTorch : public common::SElement {
public:
    static constexpr int HIT_TOURCH = 0;
    static constexpr int FIRE_FRAMES = 3;

    ElementTorch(Level3* level, int kind, int x, int y, int torchIndex);
    ~ElementTorch() override;

    bool hitTest(int hitX, int hitY) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas, int layerId) override;
    // "HIT_TOURCH": the torch; "itemKey": the dropped key raised by 20.
    core::misc::Vector2 getPosition(const std::string& id) override;

    int getTorchIndex() const { return torchIndex; }
    bool isKeySearched() const { return keySearched; }
    bool isKeyTaken() const { return keyTaken; }
    const common::ItemDropDown& getItemKey() const { return *itemKey; }
    const common::ItemInteractive& getItemTorch() const { return *itemTorch; }
    int getFireFrame() const { return fireAnimation.currentFrame; }

private:
    // The answer to a tap the torch cannot use.
    void refuse();

    Game* game;
    Level3* level;
    Level3Resources* resources;
    common::HitAreasList hitAreasList;
    minigames::ModelTorch* model;
    int torchIndex;
    bool keySearched = false;
    bool keyTaken = false;
    core::misc::AnimatedElement fireAnimation{FIRE_FRAMES};
    std::unique_ptr<common::ItemDropDown> itemKey;
    std::unique_ptr<common::ItemInteractive> itemTorch;
};

} // namespace com::velk::quillmoor::scenes::game::level3::elements
