/*
 * Declares the nest puzzle's state: one flag and one animation per baby, the key, and the mother's
 * own animation. The arrays are sized by KIDS and share their index with the tables in the source
 * file.
 */
#pragma once

#include <array>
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

// The mother dinosaur beside her empty nest: the three babies put into it in any order drop the key
// of lock 3. A tap on her makes her call and shake her head.
class ElementMamma : public game::common::SElement {
public:
    static constexpr int HIT_DINO = 0;
    static constexpr int HIT_NEST = 1;
    static constexpr int KIDS = 3;

    ElementMamma(Level4* level, int kind, int x, int y);
    // Defined in the source file, where the animation classes are complete; unique_ptr cannot
    // delete them from the forward declarations above.
    ~ElementMamma() override;

    bool hitTest(int hitX, int hitY) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas, int layerId) override;
    core::misc::Vector2 getPosition(const std::string& id) override;

    // Takes the baby's number counted from 1, so valid values are 1 to 3; there is no range check,
    // and 0 would index outside the array.
    bool isKidPlaced(int n) const { return kidPlaced[static_cast<std::size_t>(n - 1)]; }
    bool isKeySearched() const { return keySearched; }
    const game::common::ItemDropDown& getKey() const { return itemKey; }
    const common::AnimationMamma& getCharacter() const { return *characterAnimation; }

private:
    Game* game;
    Level4Resources* resources;
    game::common::HitAreasList hitAreasList;
    std::array<bool, KIDS> kidPlaced{};
    // Has no initialiser; the constructor body sets it once the slots have been read.
    bool keySearched;
    bool keyTaken;
    game::common::ItemDropDown itemKey;
    std::unique_ptr<common::AnimationMamma> characterAnimation;
    std::array<std::unique_ptr<common::AnimationKid>, KIDS> kidAnimation;
};

} // namespace com::velk::quillmoor::scenes::game::level4::elements
