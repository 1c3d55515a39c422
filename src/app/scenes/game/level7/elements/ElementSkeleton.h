#pragma once

#include <memory>
#include <string>

#include "app/scenes/game/common/HitAreasList.h"
#include "app/scenes/game/common/SElement.h"

namespace com::velk::quillmoor::scenes::game {
class Game;
}
namespace com::velk::quillmoor::scenes::game::common {
class ItemDropDown;
}
namespace com::velk::quillmoor::scenes::game::level7 {
class Level7;
class Level7Resources;
namespace common {
class AnimationSkeleton;
}
} // namespace com::velk::quillmoor::scenes::game::level7

namespace com::velk::quillmoor::scenes::game::level7::elements {

// The skeleton in the house, missing its head and one hand and holding a key. Given the skull and
// the hand it is whole, and a tap on the key makes it hand the key down.
class ElementSkeleton : public game::common::SElement {
public:
    static constexpr int HIT_HEAD = 0;
    static constexpr int HIT_KEY = 1;
    static constexpr int HIT_SKELETON = 2;
    // Frames from the start of the hand-over until the key falls.
    static constexpr int KEY_TIME = 30;

    ElementSkeleton(Level7* level, int kind, int x, int y);
    ~ElementSkeleton() override;

    bool hitTest(int hitX, int hitY) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas, int layerId) override;
    core::misc::Vector2 getPosition(const std::string& id) override;

    const common::AnimationSkeleton& getAnimation() const { return *characterAnimation; }
    const game::common::ItemDropDown& getKey() const { return *itemKey; }
    bool isKeySearched() const { return keySearched; }
    bool isKeyTaken() const { return keyTaken; }
    int getKeyTime() const { return keyTime; }

private:
    // The skull or the hand given to the skeleton.
    void place(bool& placed, int stateId);

    Game* game;
    const Level7Resources* resources;
    game::common::HitAreasList hitAreasList;
    std::unique_ptr<game::common::ItemDropDown> itemKey;
    std::unique_ptr<common::AnimationSkeleton> characterAnimation;
    bool keySearched;
    bool keyTaken;
    int keyTime = 0;
};

} // namespace com::velk::quillmoor::scenes::game::level7::elements
