#pragma once

#include <memory>
#include <string>

#include "app/scenes/game/common/HitAreasList.h"
#include "app/scenes/game/common/SElement.h"

namespace com::velk::quillmoor::scenes::game {
class Game;
}
namespace com::velk::quillmoor::scenes::game::common {
class CharacterAnimation;
}
namespace com::velk::quillmoor::scenes::game::level1 {
class Level1;
class Level1Resources;
} // namespace com::velk::quillmoor::scenes::game::level1

namespace com::velk::quillmoor::scenes::game::level1::elements {

// The mouse house in the wall. A tap on the shut door rattles it and the mouse peeks; the cheese on
// the door opens it, the cheese stays in front and the key hanging inside (fridge lock 1) can be
// taken. Behind the open door the mouse squeaks when tapped.
class ElementMouse : public common::SElement {
public:
    static constexpr int HIT_DOOR = 0;
    static constexpr int HIT_KEY = 1;
    static constexpr int HIT_MOUSE = 2;
    static constexpr int MOUTH_TIME = 25;

    ElementMouse(Level1* level, int kind, int x, int y);
    ~ElementMouse() override;

    bool hitTest(int hitX, int hitY) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas, int layerId) override;
    core::misc::Vector2 getPosition(const std::string& id) override;

    bool isCheesePlaced() const { return cheesePlaced; }
    bool isDoorOpened() const;
    bool isKeyTaken() const;
    bool isLooking() const;
    int getLookingTime() const;
    // The mouse's animation (an AnimationMouse of the level's own common namespace).
    const common::CharacterAnimation& getCharacter() const;

private:
    Game* game;
    Level1* level;
    Level1Resources* resources;
    common::HitAreasList hitAreasList;
    bool cheesePlaced = false;
    // Held through its base so that this header does not open the level's own common namespace.
    std::unique_ptr<common::CharacterAnimation> characterAnimation;
};

} // namespace com::velk::quillmoor::scenes::game::level1::elements
