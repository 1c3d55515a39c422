#pragma once

#include <memory>
#include <string>

#include "app/scenes/game/common/HitAreasList.h"
#include "app/scenes/game/common/ItemInteractive.h"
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
class ModelSlimer;
}
} // namespace com::velk::quillmoor::scenes::game::level7

namespace com::velk::quillmoor::scenes::game::level7::elements {

// The slime creature on the workshop floor. The first tap on it makes it hop and cough up the slimer
// key; later taps on it are only swallowed.
class ElementSlimer : public game::common::SElement {
public:
    static constexpr int HIT_BODY = 0;
    static constexpr int BODY_RADIUS = 51;
    // Where the slimer sits, relative to the element.
    static constexpr core::misc::Vector2 POSITION{0.0f, 560.0f};

    ElementSlimer(Level7* level, int kind, int x, int y);
    ~ElementSlimer() override;

    bool hitTest(int hitX, int hitY) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas, int layerId) override;
    core::misc::Vector2 getPosition(const std::string& id) override;

    const game::common::ItemDropDown& getKey() const { return *itemKey; }
    bool isHopping() const { return itemBody.yOffset < 0.0f; }

private:
    Game* game;
    const Level7Resources* resources;
    minigames::ModelSlimer* model;
    game::common::HitAreasList hitAreasList;
    std::unique_ptr<game::common::ItemDropDown> itemKey;
    // Only the source of the hop's offset.
    game::common::ItemInteractive itemBody{nullptr};
};

} // namespace com::velk::quillmoor::scenes::game::level7::elements
