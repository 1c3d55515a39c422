#pragma once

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

// One of the two cats as most levels have them: idles and acts on its own, and a tap makes it speak
// (one of its voice recordings, the mouth moving for MOUTH_TIME frames). While it speaks it does not
// take taps, so they reach whatever stands behind it. A cat with a hat hops it when the hat is
// tapped, speaking or not. It stores nothing.
class ElementPet : public SElement {
public:
    static constexpr int HIT_CAT = 0;
    static constexpr int HIT_HAT = 1;
    static constexpr int MOUTH_TIME = 25;

    struct Circle {
        core::misc::Vector2 centre;
        int radius;
    };
    struct Settings {
        // Relative to the drawn position and y.
        std::vector<Circle> circles;
        const std::vector<std::string> managers::GameSounds::*voice;
        // Where the armature's origin stands, relative to the drawn position and y.
        core::misc::Vector2 armatureAt;
        // Tried before the body; none for a cat without a hat.
        std::vector<Circle> hatCircles = {};
    };

    // The loader may be null (its data never came); the cat then draws nothing but still listens.
    ElementPet(Game* game, core::graphics::ArmatureLoader* loader, int kind, int x, int y, Settings settings);
    ~ElementPet() override;

    bool hitTest(int hitX, int hitY) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas, int layerId) override;

    const CharacterAnimation& getCharacter() const { return *characterAnimation; }

protected:
    Game* game;
    HitAreasList hitAreasList;
    std::unique_ptr<CharacterAnimation> characterAnimation;

private:
    Settings settings;
};

} // namespace com::velk::quillmoor::scenes::game::common
