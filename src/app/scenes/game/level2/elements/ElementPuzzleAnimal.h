#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "app/scenes/game/common/HitAreasList.h"
#include "app/scenes/game/common/SElement.h"
#include "core/misc/Types.h"

namespace com::velk::quillmoor::managers {
class GameSounds;
}
namespace com::velk::core::graphics {
class ArmatureLoader;
}
namespace com::velk::quillmoor::scenes::game {
class Game;
}
namespace com::velk::quillmoor::scenes::game::common {
class CharacterAnimation;
class ItemDropDown;
} // namespace com::velk::quillmoor::scenes::game::common
namespace com::velk::quillmoor::scenes::game::level2 {
class Level2;
class Level2Resources;
namespace minigames {
class ModelCompleted;
}
} // namespace com::velk::quillmoor::scenes::game::level2

namespace com::velk::quillmoor::scenes::game::level2::elements {

// An animal of the circus that opens its puzzle when tapped; once the puzzle is won it drops its key and
// a tap only makes it call out.
class ElementPuzzleAnimal : public ::com::velk::quillmoor::scenes::game::common::SElement {
public:
    static constexpr int HIT_ANIMAL = 0;

    struct Setup {
        std::vector<std::pair<core::misc::Vector2, int>> circles;
        const char* hitName;
        core::misc::Vector2 keyStart;
        int keyFrame;
        int keyItem;
        int keyTakenState;
        int miniGameId;
        // Its call once the puzzle is won: one sound, or one of a set at random.
        const std::string managers::GameSounds::*voice;
        const std::vector<std::string> managers::GameSounds::*voices;
        int mouthTime;
    };

    ElementPuzzleAnimal(Level2* level, minigames::ModelCompleted* model, core::graphics::ArmatureLoader* loader,
                        Setup setup, int kind, int x, int y);
    ~ElementPuzzleAnimal() override;

    bool hitTest(int hitX, int hitY) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas, int layerId) override;
    core::misc::Vector2 getPosition(const std::string& id) override;

    bool isKeySearched() const { return keySearched; }
    const ::com::velk::quillmoor::scenes::game::common::ItemDropDown& getKey() const { return *itemKey; }
    const ::com::velk::quillmoor::scenes::game::common::CharacterAnimation& getAnimation() const {
        return *characterAnimation;
    }

protected:
    // The animal itself, on the main layer at its screen x.
    virtual void drawAnimal(core::graphics::GameCanvas& canvas, float dx, float dy) = 0;

    Game* game;
    Level2* level;
    Level2Resources* resources;
    ::com::velk::quillmoor::scenes::game::common::HitAreasList hitAreasList;
    minigames::ModelCompleted* model;
    Setup setup;
    bool keySearched = false;
    bool keyTaken = false;
    std::unique_ptr<::com::velk::quillmoor::scenes::game::common::ItemDropDown> itemKey;
    std::unique_ptr<::com::velk::quillmoor::scenes::game::common::CharacterAnimation> characterAnimation;
};

} // namespace com::velk::quillmoor::scenes::game::level2::elements
