#pragma once

#include <memory>
#include <string>

#include "app/scenes/game/common/ItemInteractive.h"
#include "core/graphics/ArmatureComponent.h"
#include "core/graphics/ArmatureLoader.h"
#include "core/misc/AnimatedElement.h"
#include "core/misc/EyeAnimation.h"

namespace com::velk::quillmoor::scenes::game {
class Game;
}

namespace com::velk::quillmoor::scenes::game::common {

// A living character of a level: idles for a random number of loops, plays one of its actions, idles
// again; blinks and moves its pupils, moves its mouth while talking, and its hat can hop. Parts are
// told apart by their display names ("_hat", "_eye_point", "_eye", "_mouth").
class CharacterAnimation : public core::graphics::ArmatureComponent {
public:
    static constexpr int DEFAULT_ACTIONS_COUNT = 3;
    static constexpr const char* DEFAULT_IDLE_ANIMATION = "idle";
    static constexpr const char* ACTION_PREFIX = "action";
    static constexpr int MOUTH_FRAMES = 3;

    explicit CharacterAnimation(Game* game);

    // A character of class T bound to the armature "Armature" of the loader; without a loader (its
    // data never came) an empty one that draws nothing.
    template <typename T>
    static std::unique_ptr<T> bound(Game* game, core::graphics::ArmatureLoader* loader) {
        auto character = std::make_unique<T>(game);
        if (loader != nullptr) {
            loader->initArmatureComponent(*character, "Armature", "", "");
        }
        return character;
    }

    // Whether a display's image name holds the part's mark ("_eye" also matches "mamma_eye_point").
    static bool hasPart(const std::string& spriteName, const char* part) {
        return spriteName.find(part) != std::string::npos;
    }

    // The base subscriptions, then the first idle run (5 to 14 loops).
    void initialize() override;
    void jumpHat();
    // The armature, then the mouth, the eyes and the hat.
    void update() override;
    // The animation playing has finished all its loops: the next one of the cycle.
    void onComplete(const std::string& type, const EventObject& eventObject) override;
    void drawSprite(core::graphics::GameCanvas& canvas, const std::string& slotName, const std::string& spriteName,
                    core::graphics::SimpleSprite& sprite, float x, float y, int frameIndex, core::misc::Vector2 scale,
                    float rotationAngle, core::misc::Vector2 pivotPoint) override;

    int getActionId() const { return actionId; }
    int getActionsCount() const { return actionsCount; }
    int getMouthFrame() const { return mouthAnimation.currentFrame; }
    const core::misc::EyeAnimation& getEyeAnimation() const { return eyeAnimation; }
    float getHatOffset() const { return itemHat.yOffset; }

protected:
    Game* game;
    // Used only for its blink frame and pupil offset.
    core::misc::EyeAnimation eyeAnimation{nullptr, nullptr};
    // Frame 0 is the closed mouth.
    core::misc::AnimatedElement mouthAnimation{MOUTH_FRAMES};

private:
    // Only the hop offset of the hat.
    ItemInteractive itemHat{nullptr};

protected:
    // 0: the character only idles.
    int actionsCount = DEFAULT_ACTIONS_COUNT;

public:
    std::string idleAnimation = DEFAULT_IDLE_ANIMATION;

protected:
    // The action playing, 0 while idling.
    int actionId = 0;

public:
    // Frames of talking left; elements set it.
    int mouthTime = 0;
};

} // namespace com::velk::quillmoor::scenes::game::common
