#pragma once

#include <memory>
#include <string>

#include "app/scenes/game/common/HitAreasList.h"
#include "app/scenes/game/common/ItemDropDown.h"
#include "app/scenes/game/common/SElement.h"
#include "core/misc/Types.h"

namespace com::velk::quillmoor::scenes::game {
class Game;
}
namespace com::velk::quillmoor::scenes::game::level4 {
class Level4;
class Level4Resources;
namespace common {
class AnimationRunner;
}
namespace minigames {
class ModelRunner;
}
} // namespace com::velk::quillmoor::scenes::game::level4

namespace com::velk::quillmoor::scenes::game::level4::elements {

// The bush with the runner hiding in it: the runner's head is pulled up by a drag; lifted more than
// 100 units it is out and the runner element carries on with the same drag.
class ElementRunnerBush : public game::common::SElement {
public:
    static constexpr int HIT_HEAD = 0;
    static constexpr float OUT_LIFT = -100.0f;
    static constexpr float SINK_STEP = 15.0f;

    ElementRunnerBush(Level4* level, int kind, int x, int y);
    ~ElementRunnerBush() override;

    bool hitTest(int hitX, int hitY) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas, int layerId) override;
    core::misc::Vector2 getPosition(const std::string& id) override;

    float getRunnerY() const { return runnerY; }
    const common::AnimationRunner& getCharacter() const { return *characterAnimation; }

private:
    Game* game;
    Level4Resources* resources;
    game::common::HitAreasList hitAreasList;
    minigames::ModelRunner* model;
    std::unique_ptr<common::AnimationRunner> characterAnimation;
    float runnerY = 0.0f;
};

} // namespace com::velk::quillmoor::scenes::game::level4::elements
