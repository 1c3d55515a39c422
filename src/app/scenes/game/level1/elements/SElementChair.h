#pragma once

#include <array>
#include <memory>
#include <vector>

#include "app/scenes/game/common/HitAreasList.h"
#include "app/scenes/game/common/SElement.h"
#include "core/misc/AnimatedElement.h"
#include "core/misc/PhysicsObject.h"
#include "core/misc/Types.h"

namespace com::velk::core::graphics {
class SimpleSprite;
}
namespace com::velk::core::misc {
class Fountain;
}
namespace com::velk::quillmoor::scenes::game {
class Game;
}
namespace com::velk::quillmoor::scenes::game::level1 {
class Level1;
class Level1Resources;
} // namespace com::velk::quillmoor::scenes::game::level1

namespace com::velk::quillmoor::scenes::game::level1::elements {

// Upholstery with patches sewn on: with the scissors selected, a tap on a patch cuts it open for 30
// frames; then the patch drops away and a spring pops out of the hole. The scissors are used up with
// the last of the six patches of the armchair and the sofa together.
class SElementChair : public common::SElement {
public:
    static constexpr int HIT_PATCH1 = 0;
    static constexpr int HIT_PATCH2 = 1;
    static constexpr int HIT_PATCH3 = 2;
    static constexpr int SCISSORS_TIME = 30;
    static constexpr int SPRING_FRAMES = 5;
    static constexpr float SPRING_SPEED = 0.5f;
    static constexpr int PARTICLES_COUNT = 20;
    // A patch this far below its place is out of sight.
    static constexpr float PATCH_OUT_Y = 700.0f;
    static constexpr float PATCH_START_Y_SPEED = -8.0f;
    // The patch slots of the armchair (19-21) and the sofa (32-34).
    static constexpr std::array<int, 6> ALL_PATCH_STATES = {19, 20, 21, 32, 33, 34};

    SElementChair(Level1* level, int kind, int x, int y);
    ~SElementChair() override;

    bool hitTest(int hitX, int hitY) override;
    void update() override;

    virtual void setPatchesPosition() {}
    virtual void processPatchRemove() {}

    bool isPatchRemoved(int index) const { return patchRemoved[static_cast<std::size_t>(index)]; }
    int getScissorsTime() const { return scissorsTime; }
    int getActivePatchId() const { return activePatchId; }
    const core::misc::PhysicsObject& getPatchObject(int index) const {
        return patchObjects[static_cast<std::size_t>(index)];
    }
    int getSpringFrame(int index) const { return springAnimations[static_cast<std::size_t>(index)].currentFrame; }

protected:
    void setupPatches(int count, int firstStateId);
    void drawPatches(core::graphics::GameCanvas& canvas,
                     const std::array<std::unique_ptr<core::graphics::SimpleSprite>, 3>& patchSprites, int drawX);
    void drawScissors(core::graphics::GameCanvas& canvas, int drawX);
    // Each cut patch's spring, from its point (element-local) with its rotation.
    void drawSprings(core::graphics::GameCanvas& canvas, int drawX, const std::vector<core::misc::Vector3>& points);
    // Plays a sound of the game's table, when there is one.
    template <typename Member>
    void playSound(Member member);

    Game* game;
    Level1Resources* resources;
    common::HitAreasList hitAreasList;
    int stateId = 0;
    int scissorsTime = 0;
    int springTime = 0;
    core::misc::Vector2 scissorsPosition{};
    std::unique_ptr<core::misc::Fountain> scissorsParticles;
    std::vector<core::misc::PhysicsObject> patchObjects;
    std::vector<core::misc::AnimatedElement> springAnimations;
    std::vector<int> scissorsRotations;
    std::vector<bool> patchRemoved;
    int activePatchId = 0;
};

} // namespace com::velk::quillmoor::scenes::game::level1::elements

#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ElementParts.h"

namespace com::velk::quillmoor::scenes::game::level1::elements {

template <typename Member>
void SElementChair::playSound(Member member) {
    common::ElementParts::playSound(*game, member);
}

} // namespace com::velk::quillmoor::scenes::game::level1::elements
