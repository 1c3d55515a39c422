#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/scenes/game/level2/elements/ElementPuzzle.h"

namespace com::velk::quillmoor::managers {
class GameSounds;
}
namespace com::velk::core::graphics {
class ArmatureLoader;
}
namespace com::velk::quillmoor::scenes::game::common {
class CharacterAnimation;
}

namespace com::velk::quillmoor::scenes::game::level2::elements {

// An animal of the circus that opens its puzzle when tapped; once the puzzle is won it drops its key and
// a tap only makes it call out.
class ElementPuzzleAnimal : public ElementPuzzle {
public:
    static constexpr int HIT_ANIMAL = HIT_PUZZLE;

    // Its call once the puzzle is won: one sound, or one of a set at random, and how long the mouth moves.
    struct Voice {
        const std::string managers::GameSounds::*voice;
        const std::vector<std::string> managers::GameSounds::*voices;
        int mouthTime;
    };

    ElementPuzzleAnimal(Level2* level, minigames::ModelCompleted* model, core::graphics::ArmatureLoader* loader,
                        Setup setup, Voice voice, int kind, int x, int y);
    ~ElementPuzzleAnimal() override;

    const ::com::velk::quillmoor::scenes::game::common::CharacterAnimation& getAnimation() const {
        return *characterAnimation;
    }

protected:
    bool takesTaps() const override;
    void answerSolved() override;
    void updateBody() override;

    Voice voice;
    std::unique_ptr<::com::velk::quillmoor::scenes::game::common::CharacterAnimation> characterAnimation;
};

} // namespace com::velk::quillmoor::scenes::game::level2::elements
