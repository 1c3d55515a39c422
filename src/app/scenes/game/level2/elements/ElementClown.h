#pragma once

#include <memory>
#include <string>

#include "app/scenes/game/common/HitAreasList.h"
#include "app/scenes/game/common/SElement.h"
#include "core/misc/AnimatedElement.h"
#include "core/misc/Types.h"

namespace com::velk::core::misc {
class Fountain;
}
namespace com::velk::quillmoor::scenes::game {
class Game;
}
namespace com::velk::quillmoor::scenes::game::level2 {
class Level2;
class Level2Resources;
namespace common {
class AnimationClown;
}
} // namespace com::velk::quillmoor::scenes::game::level2

namespace com::velk::quillmoor::scenes::game::level2::elements {

// The sad clown without his red nose: a tap makes him cry. Given the nose he laughs, and half a second
// later his hat takes off like a rocket, uncovering the key on his head.
class ElementClown : public ::com::velk::quillmoor::scenes::game::common::SElement {
public:
    static constexpr int HIT_CLOWN = 0;
    static constexpr int HIT_KEY = 1;
    // His face, where the nose goes: within the top of his circles, below the hat.
    static constexpr float FACE_Y = 260.0f;
    static constexpr int CRYING_TIME = 60;
    static constexpr int HAT_REMOVE_DELAY = 30;
    static constexpr int LAUGH_TIME = 35;
    static constexpr int TEARS = 10;
    // Where the flown hat stays: far above the screen (also where a reload puts it).
    static constexpr float HAT_GONE_Y = -700.0f;

    ElementClown(Level2* level, int kind, int x, int y);
    ~ElementClown() override;

    bool hitTest(int hitX, int hitY) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas, int layerId) override;
    core::misc::Vector2 getPosition(const std::string& id) override;

    const common::AnimationClown& getClown() const { return *characterAnimation; }
    int getCryingTime() const { return cryingTime; }
    int getHatRemoveDelay() const { return hatRemoveDelay; }
    float getHatY() const { return hatY; }
    // Tears in flight.
    int tearsAlive() const;

private:
    Game* game;
    Level2Resources* resources;
    ::com::velk::quillmoor::scenes::game::common::HitAreasList hitAreasList;
    int cryingTime = 0;
    int hatRemoveDelay = 0;
    float fireScale = 0.0f;
    float hatY = 0.0f;
    float hatSpeedY = 0.0f;
    std::unique_ptr<common::AnimationClown> characterAnimation;
    core::misc::AnimatedElement fireAnimation{3};
    std::unique_ptr<core::misc::Fountain> cryFountain;
};

} // namespace com::velk::quillmoor::scenes::game::level2::elements
