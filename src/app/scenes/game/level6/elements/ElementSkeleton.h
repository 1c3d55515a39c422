#pragma once

#include <array>
#include <memory>
#include <string>

#include "app/scenes/game/common/HitAreasList.h"
#include "app/scenes/game/common/ItemDropDown.h"
#include "app/scenes/game/common/ItemInteractive.h"
#include "app/scenes/game/common/ItemSpring.h"
#include "app/scenes/game/common/SElement.h"
#include "core/misc/AnimatedElement.h"
#include "core/misc/PhysicsObject.h"
#include "core/misc/Types.h"

namespace com::velk::quillmoor::scenes::game {
class Game;
}
namespace com::velk::quillmoor::scenes::game::level6 {
class Level6;
class Level6Resources;
namespace common {
class AnimationSkeleton;
}
namespace minigames {
class ModelLines;
class ModelRod;
} // namespace minigames
} // namespace com::velk::quillmoor::scenes::game::level6

namespace com::velk::quillmoor::scenes::game::level6::elements {

// A stretch of beach with a skeleton propped on stones, a small box with a pattern lock and a pier.
// The lit bomb in the skeleton's hand sets off four explosions that blow it into bones and free the
// bone key; the solved pattern opens the box and drops its key; the rod set up on the pier now and
// then gets a bite, and a lift of the rod during one brings the fish up to be taken.
class ElementSkeleton : public game::common::SElement {
public:
    static constexpr int HIT_BOX = 0;
    static constexpr int HIT_FISH = 1;
    static constexpr int HIT_ROD = 2;
    static constexpr int HIT_SKELETON = 3;
    static constexpr int HIT_PIER = 4;
    static constexpr int EXPLOSIONS = 4;
    static constexpr int BONES = 5;
    static constexpr int FUSE_TIME = 45;
    // The skeleton rattles with this much of the fuse left.
    static constexpr int RATTLE_TIME = 20;
    static constexpr int FIRST_EXPLOSION_TIME = 15;
    static constexpr int NEXT_EXPLOSION_TIME = 10;
    static constexpr int LIFT_TIME = 100;
    static constexpr int FIRST_BITE_WAIT = 90;
    // A lifted float above this line on the screen brings the biting fish within reach.
    static constexpr float FISH_REACH_Y = 500.0f;
    static constexpr float BONES_GONE_Y = 650.0f;

    ElementSkeleton(Level6* level, int kind, int x, int y);
    ~ElementSkeleton() override;

    bool hitTest(int hitX, int hitY) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas, int layerId) override;
    core::misc::Vector2 getPosition(const std::string& id) override;
    bool isPositionShown(const std::string& id) override;

    bool isWhole() const { return !keyBoneSearched; }
    bool isKeyBoneSearched() const { return keyBoneSearched; }
    bool isKeyBoxSearched() const { return keyBoxSearched; }
    int getBombTime() const { return bombTime; }
    int getExplodesCount() const { return explodesCount; }
    bool isBoneFlying(int bone) const { return bones[static_cast<std::size_t>(bone)].active; }
    const game::common::ItemDropDown& getBoneKey() const { return itemBoneKey; }
    const game::common::ItemDropDown& getBoxKey() const { return itemBoxKey; }
    bool isFishPecking() const { return fishPecking; }
    int getRodTime() const { return rodTime; }
    float getRodYOffset() const { return rodYOffset; }
    core::misc::Vector2 getFloatPosition() const { return floatPosition; }
    int getNoPeckingTime() const { return noPeckingTime; }
    int getPeckingTime() const { return peckingTime; }
    const common::AnimationSkeleton& getCharacter() const { return *characterAnimation; }

private:
    void startExplosion(int k);
    void updateExplosions();
    void updateFishing();
    void endBite();

    Game* game;
    Level6* level;
    Level6Resources* resources;
    minigames::ModelLines* modelBox;
    minigames::ModelRod* modelRod;
    game::common::HitAreasList hitAreasList;
    game::common::ItemDropDown itemBoneKey;
    game::common::ItemDropDown itemBoxKey;
    std::array<core::misc::AnimatedElement, EXPLOSIONS> explosionAnimation{
        core::misc::AnimatedElement{6}, core::misc::AnimatedElement{6}, core::misc::AnimatedElement{6},
        core::misc::AnimatedElement{6}};
    std::array<bool, EXPLOSIONS> explosionStates{};
    std::unique_ptr<common::AnimationSkeleton> characterAnimation;
    // Relative to each bone's rest place.
    std::array<core::misc::PhysicsObject, BONES> bones{};
    std::unique_ptr<game::common::ItemSpring> rodRope;
    // Only its shake offset: the fish's wriggle.
    game::common::ItemInteractive itemFish{nullptr};
    game::common::ItemInteractive itemBoxTop;
    bool keyBoneSearched;
    bool keyBoneTaken;
    bool keyBoxSearched;
    bool keyBoxTaken;
    core::misc::Vector3 handPosition{};
    int bombTime = 0;
    int explodeTime = 0;
    int explodesCount = 0;
    core::misc::Vector2 rodPosition;
    core::misc::Vector2 floatPosition;
    float rodYOffset = 0.0f;
    float floatXOffset = 0.0f;
    float floatYOffset = 0.0f;
    int rodTime = 0;
    int rodDir = 0;
    float animationTime = 0.0f;
    bool fishPecking = false;
    float peckingOffset = 0.0f;
    int peckingTime = 0;
    int noPeckingTime = FIRST_BITE_WAIT;
};

} // namespace com::velk::quillmoor::scenes::game::level6::elements
