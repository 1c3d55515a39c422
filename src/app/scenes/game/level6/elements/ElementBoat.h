#pragma once

#include <memory>

#include "app/scenes/game/common/HitAreasList.h"
#include "app/scenes/game/common/ItemDropDown.h"
#include "app/scenes/game/common/ItemInteractive.h"
#include "app/scenes/game/common/SElement.h"

namespace com::velk::quillmoor::scenes::game {
class Game;
}
namespace com::velk::quillmoor::scenes::game::level6 {
class Level6;
class Level6Resources;
namespace common {
class AnimationMonkey;
}
namespace minigames {
class ModelColorBalls;
}
} // namespace com::velk::quillmoor::scenes::game::level6

namespace com::velk::quillmoor::scenes::game::level6::elements {

// A rowing boat bobbing on the sea with a monkey in it and a box on its bow. The box opens the
// colour-balls puzzle and shows the balls in miniature on its lid; once the puzzle is solved the lid
// hops and the boat key drops into the water beside the boat, floating there until it is taken. The
// monkey chatters when tapped, and its hat hops.
class ElementBoat : public game::common::SElement {
public:
    static constexpr int HIT_BOX = 0;
    static constexpr int HIT_MONKEY = 1;
    static constexpr int HIT_HAT = 2;
    static constexpr float BOB_SPEED = 0.05f;
    static constexpr float BOB_START = 2.0f;
    static constexpr float BOB_HEIGHT = 10.0f;
    static constexpr int MOUTH_TIME = 25;

    ElementBoat(Level6* level, int kind, int x, int y);
    ~ElementBoat() override;

    bool hitTest(int hitX, int hitY) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas, int layerId) override;
    core::misc::Vector2 getPosition(const std::string& id) override;

    bool isKeySearched() const { return keySearched; }
    bool isKeyTaken() const { return keyTaken; }
    float getYOffset() const { return yOffset; }
    const game::common::ItemDropDown& getKey() const { return itemKey; }
    const game::common::ItemInteractive& getBoxTop() const { return itemTop; }
    const common::AnimationMonkey& getCharacter() const { return *characterAnimation; }

private:
    // How far the floating key is drawn from where it lies.
    float keyOffset() const;
    struct Circle {
        int id;
        core::misc::Vector2 centre;
        int radius;
    };
    // At rest; every frame they are placed again, moved down with the boat.
    static constexpr Circle CIRCLES[] = {
        {HIT_BOX, {-61.0f, 443.0f}, 60},    {HIT_MONKEY, {83.0f, 456.0f}, 47}, {HIT_MONKEY, {83.0f, 381.0f}, 47},
        {HIT_MONKEY, {141.0f, 387.0f}, 26}, {HIT_MONKEY, {24.0f, 385.0f}, 26}, {HIT_HAT, {61.0f, 352.0f}, 29},
        {HIT_HAT, {106.0f, 352.0f}, 29}};

    void placeCircles();

    Game* game;
    Level6* level;
    minigames::ModelColorBalls* modelBox;
    Level6Resources* resources;
    game::common::HitAreasList hitAreasList;
    game::common::ItemDropDown itemKey;
    game::common::ItemInteractive itemTop;
    std::unique_ptr<common::AnimationMonkey> characterAnimation;
    bool keySearched;
    bool keyTaken;
    float animationTime = BOB_START;
    float yOffset = 0.0f;
};

} // namespace com::velk::quillmoor::scenes::game::level6::elements
