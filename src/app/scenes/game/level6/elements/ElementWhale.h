#pragma once

#include <memory>
#include <string>

#include "app/scenes/game/common/HitAreasList.h"
#include "app/scenes/game/common/SElement.h"
#include "core/misc/AnimatedElement.h"
#include "core/misc/Fountain.h"
#include "core/misc/Types.h"

namespace com::velk::quillmoor::scenes::game {
class Game;
}
namespace com::velk::quillmoor::scenes::game::level6 {
class Level6;
class Level6Resources;
namespace common {
class AnimationWhale;
}
} // namespace com::velk::quillmoor::scenes::game::level6

namespace com::velk::quillmoor::scenes::game::level6::elements {

// A whale bobbing in the sea: tapped it grumbles and moves its jaw; fed the fish it chews, then
// blows a spout that lifts its key out of the blowhole, where the key sways until taken.
class ElementWhale : public game::common::SElement {
public:
    static constexpr int HIT_WHALE = 0;
    static constexpr int HIT_KEY = 1;
    static constexpr int MOUTH_TIME = 15;
    static constexpr int KEY_RISE_TIME = 20;
    // A drop of spray every this many frames of the spout.
    static constexpr int DROP_STEP = 5;

    ElementWhale(Level6* level, int kind, int x, int y);
    ~ElementWhale() override;

    bool hitTest(int hitX, int hitY) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas, int layerId) override;
    core::misc::Vector2 getPosition(const std::string& id) override;

    bool isKeySearched() const { return keySearched; }
    bool isKeyTaken() const { return keyTaken; }
    int getEatingTime() const { return eatingTime; }
    int getKeyTime() const { return keyTime; }
    int getKeyYOffset() const { return keyYOffset; }
    float getYOffset() const { return yOffset; }
    const common::AnimationWhale& getCharacter() const { return *characterAnimation; }

private:
    Game* game;
    Level6Resources* resources;
    game::common::HitAreasList hitAreasList;
    std::unique_ptr<common::AnimationWhale> characterAnimation;
    core::misc::AnimatedElement fountainAnimation{3};
    std::unique_ptr<core::misc::Fountain> particlesFountain;
    bool keySearched;
    bool keyTaken;
    int keyTime = 0;
    int eatingTime = 0;
    int keyYOffset = 0;
    float animationTime = 0.0f;
    int fountainTime = 0;
    float yOffset = 0.0f;
};

} // namespace com::velk::quillmoor::scenes::game::level6::elements
