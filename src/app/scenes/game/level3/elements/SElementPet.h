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
}

namespace com::velk::quillmoor::scenes::game::level3::elements {

// A pet wearing a hat: a tap on the hat makes it hop, a tap on the body makes the pet speak (and is
// not taken again while its mouth still moves). The pets store nothing.
class SElementPet : public common::SElement {
public:
    static constexpr int HIT_CAT = 0;
    static constexpr int HIT_HAT = 1;
    static constexpr int MOUTH_TIME = 25;

    bool hitTest(int hitX, int hitY) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas, int layerId) override;

    const common::CharacterAnimation& getCharacter() const { return *characterAnimation; }

protected:
    // The armature is drawn at the draw x and y plus drawOffset; voice is the pet's set of voices.
    SElementPet(Game* game, int kind, int x, int y, core::graphics::ArmatureLoader* loader,
                const std::vector<std::string> managers::GameSounds::*voice, core::misc::Vector2 drawOffset);
    ~SElementPet() override;

    Game* game;
    common::HitAreasList hitAreasList;

private:
    const std::vector<std::string> managers::GameSounds::*voice;
    core::misc::Vector2 drawOffset;
    std::unique_ptr<common::CharacterAnimation> characterAnimation;
};

} // namespace com::velk::quillmoor::scenes::game::level3::elements
