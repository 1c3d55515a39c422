#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "app/scenes/game/common/HitAreasList.h"
#include "app/scenes/game/common/SElement.h"
#include "core/misc/Types.h"

namespace com::velk::core::graphics {
class ArmatureLoader;
}
namespace com::velk::quillmoor::managers {
class GameSounds;
}
namespace com::velk::quillmoor::scenes::game {
class Game;
}

namespace com::velk::quillmoor::scenes::game::common {

class CharacterAnimation;

// A pet of the levels, Varod or Zuvu: an armature that idles and acts on its own, and answers a tap
// on its circles with its voice and a moving mouth. It takes part in no puzzle and stores nothing;
// the selected item plays no part.
class ElementPet : public SElement {
public:
    static constexpr int HIT_CAT = 0;
    static constexpr int MOUTH_TIME = 25;

    struct Circle {
        core::misc::Vector2 centre;
        int radius;
    };
    struct Settings {
        // The pet's loader, already given its parts (null: the pet draws nothing).
        core::graphics::ArmatureLoader* loader;
        std::vector<Circle> circles;
        const std::vector<std::string> managers::GameSounds::*voice;
        // Where the armature's origin is drawn, from the element's drawn position.
        core::misc::Vector2 drawOffset;
    };

    ElementPet(Game* game, int kind, int x, int y, const Settings& settings);
    ~ElementPet() override;

    // Not taken while the mouth still moves: the next element under the point gets it.
    bool hitTest(int hitX, int hitY) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas, int layerId) override;

    const CharacterAnimation& getCharacter() const { return *characterAnimation; }

protected:
    Game* game;
    HitAreasList hitAreasList;
    std::unique_ptr<CharacterAnimation> characterAnimation;

private:
    const std::vector<std::string> managers::GameSounds::*voice;
    core::misc::Vector2 drawOffset;
};

} // namespace com::velk::quillmoor::scenes::game::common
