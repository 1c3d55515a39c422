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

// The runner once out of its bush: set down, it runs left round the whole panorama; picked up by its
// head it follows the finger, and let go over the wheel it climbs in (the wheel takes it).
class ElementRunner : public game::common::SElement {
public:
    static constexpr int HIT_BODY = 0;
    static constexpr int HIT_HEAD = 1;
    static constexpr float RUN_STEP = 5.0f;
    static constexpr float FALL_STEP = 15.0f;
    static constexpr float BUSH_LIFT = -110.0f;

    ElementRunner(Level4* level, int kind, int x, int y);
    ~ElementRunner() override;

    bool hitTest(int hitX, int hitY) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas, int layerId) override;
    core::misc::Vector2 getPosition(const std::string& id) override;

    float getRunnerY() const { return runnerY; }
    float getRunnerX() const { return runnerX; }
    const common::AnimationRunner& getCharacter() const { return *characterAnimation; }

private:
    bool isOut() const;

    Game* game;
    Level4Resources* resources;
    game::common::HitAreasList hitAreasList;
    minigames::ModelRunner* model;
    std::unique_ptr<common::AnimationRunner> characterAnimation;
    bool runnerSearched;
    float runnerY = 0.0f;
    float runnerX = 0.0f;
    float runnerYOffset = 0.0f;
    float shadowScale = 1.0f;
};

} // namespace com::velk::quillmoor::scenes::game::level4::elements
