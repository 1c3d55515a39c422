/*
 * Holds the puzzle's progress in two kinds of members: flags and a neck step that are restored
 * from saved state, and counters and blend factors that start afresh with each object. The getters
 * expose this state for reading, while character() also lets a caller change the animation.
 */
#pragma once

#include <memory>
#include <string>

#include "app/scenes/game/common/HitAreasList.h"
#include "app/scenes/game/common/ItemDropDown.h"
#include "app/scenes/game/common/ItemInteractive.h"
#include "app/scenes/game/common/SElement.h"
#include "core/misc/PhysicsObject.h"
#include "core/misc/Types.h"

namespace com::velk::quillmoor::scenes::game {
class Game;
}
namespace com::velk::quillmoor::scenes::game::level4 {
class Level4;
class Level4Resources;
namespace common {
class AnimationDino;
class AnimationKid;
class AnimationMamma;
class AnimationPtero;
class AnimationRex;
} // namespace common
namespace minigames {
class ModelPtero;
}
} // namespace com::velk::quillmoor::scenes::game::level4

namespace com::velk::quillmoor::scenes::game::level4::elements {

// The long-necked dinosaur carrying the first baby: fed the radish it chews for 30 frames and
// swallows it into its neck; three taps push the bulge down, and the dinosaur burps the key of lock 5.
class ElementDino : public game::common::SElement {
public:
    // The three HIT values are the ids under which the touch areas are registered, replaced and
    // looked up.
    static constexpr int HIT_KID = 0;
    static constexpr int HIT_HEAD = 1;
    static constexpr int HIT_NECK = 2;
    static constexpr int LAST_NECK_STEP = 4;
    static constexpr int EATING_TIME = 30;
    // Counted in updates, and only while the mouth is low enough; the key appears when 40 are
    // left.
    static constexpr int FINISH_TIME = 60;

    ElementDino(Level4* level, int kind, int x, int y);
    // Defined in the source file, because the animation classes are only declared here and
    // unique_ptr needs their full types to delete them.
    ~ElementDino() override;

    bool hitTest(int hitX, int hitY) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas, int layerId) override;
    core::misc::Vector2 getPosition(const std::string& id) override;

    int getNeckIndex() const { return neckIndex; }
    float getNeckScale() const { return neckScale; }
    bool isKeySearched() const { return keySearched; }
    bool isKidTaken() const { return kidTaken; }
    int getEatingTime() const { return eatingTime; }
    const game::common::ItemDropDown& getKey() const { return itemKey; }
    const common::AnimationDino& getCharacter() const { return *characterAnimation; }
    common::AnimationDino& character() { return *characterAnimation; }

private:
    core::misc::Vector3 point(const std::string& name) const;

    // Borrowed from the level and used by the initialisers of later members, so both pointers must
    // stay declared before those.
    Game* game;
    Level4Resources* resources;
    game::common::HitAreasList hitAreasList;
    bool kidTaken;
    bool foodGiven;
    // True from the moment the key comes out; it is not stored itself but derived from the neck
    // step on load.
    bool keySearched;
    bool keyTaken;
    int neckIndex;
    float neckScale = 1.0f;
    // Share of the way between the previous neck point and the current one; it starts at 1, so a
    // loaded lump sits at its place without sliding.
    float neckAnimationK = 1.0f;
    core::misc::Vector3 neckPosition{0.0f, 0.0f, 0.0f};
    core::misc::Vector3 kidPosition{0.0f, 0.0f, 0.0f};
    int eatingTime = 0;
    int finishTime = 0;
    std::unique_ptr<common::AnimationDino> characterAnimation;
    std::unique_ptr<common::AnimationKid> kidAnimation;
    game::common::ItemDropDown itemKey;
};

} // namespace com::velk::quillmoor::scenes::game::level4::elements
