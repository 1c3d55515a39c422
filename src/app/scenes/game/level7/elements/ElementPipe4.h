#pragma once

#include <string>

#include "app/scenes/game/common/HitAreasList.h"
#include "app/scenes/game/common/SElement.h"
#include "core/misc/AnimatedElement.h"

namespace com::velk::quillmoor::scenes::game {
class Game;
}
namespace com::velk::quillmoor::scenes::game::level7 {
class Level7;
class Level7Resources;
} // namespace com::velk::quillmoor::scenes::game::level7

namespace com::velk::quillmoor::scenes::game::level7::elements {

// The pipe standing on the floor. Once the three leaks are mended its steam blows, lifting the pipe
// key out of it; the key then floats and swings in the steam until it is tapped.
class ElementPipe4 : public game::common::SElement {
public:
    static constexpr int HIT_KEY = 0;
    static constexpr int RISE_TIME = 30;
    static constexpr float RISE_STEP = 2.0f;
    static constexpr float RISEN_OFFSET = -RISE_TIME * RISE_STEP;
    static constexpr float SWING_SPEED = 0.03f;
    static constexpr float BOB_HEIGHT = 15.0f;

    ElementPipe4(Level7* level, int kind, int x, int y);

    bool hitTest(int hitX, int hitY) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas, int layerId) override;
    core::misc::Vector2 getPosition(const std::string& id) override;

    bool isKeySearched() const { return keySearched; }
    bool isKeyTaken() const { return keyTaken; }
    float getKeyYOffset() const { return keyYOffset; }
    int getKeyTime() const { return keyTime; }

private:
    bool allPipesFixed() const;

    Game* game;
    const Level7Resources* resources;
    game::common::HitAreasList hitAreasList;
    core::misc::AnimatedElement steamAnimation{3};
    bool keySearched;
    bool keyTaken;
    // The rise starts when the three mended pipes are first seen, not with the level.
    int keyTime = 0;
    float keyYOffset = 0.0f;
    float animationTime = 0.0f;
};

} // namespace com::velk::quillmoor::scenes::game::level7::elements
