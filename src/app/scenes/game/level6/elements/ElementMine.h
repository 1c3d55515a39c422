#pragma once

#include "app/scenes/game/common/HitAreasList.h"
#include "app/scenes/game/common/ItemDropDown.h"
#include "app/scenes/game/common/SElement.h"
#include "core/misc/AnimatedElement.h"
#include "core/misc/Types.h"

namespace com::velk::quillmoor::scenes::game {
class Game;
}
namespace com::velk::quillmoor::scenes::game::level6 {
class Level6;
class Level6Resources;
namespace minigames {
class ModelMine;
}
} // namespace com::velk::quillmoor::scenes::game::level6

namespace com::velk::quillmoor::scenes::game::level6::elements {

// A round sea mine floating half under water with eight push buttons around it. A finger put down
// on it turns it about its centre; a button can be pressed only where it stands above the sea's
// edge. The eighth press blows the mine up and the mine key falls into the water, where it floats
// until it is taken.
class ElementMine : public game::common::SElement {
public:
    static constexpr int HIT_MINE = 0;
    // Button k (0..7) carries the id HIT_BUTTON + k.
    static constexpr int HIT_BUTTON = 1;
    static constexpr float CENTRE_Y = 571.0f;
    static constexpr int BODY_RADIUS = 80;
    static constexpr float BUTTON_CIRCLES_RADIUS = 76.0f;
    static constexpr int BUTTON_RADIUS = 15;
    // Where the buttons stand on the mine's skin.
    static constexpr float BUTTONS_RADIUS = 48.0f;
    // Taps lower than this are in the sea.
    static constexpr int LOWEST_PRESS = 574;
    // A finger that moved this far is ending a turn, not pressing.
    static constexpr float MAX_PRESS_MOVE = 10.0f;
    static constexpr float BOB_SPEED = 0.04f;
    static constexpr int EXPLOSION_FRAMES = 5;

    ElementMine(Level6* level, int kind, int x, int y);

    bool hitTest(int hitX, int hitY) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas, int layerId) override;
    core::misc::Vector2 getPosition(const std::string& id) override;

    bool isDragged() const { return dragged; }
    bool isExploding() const { return mineExploded; }
    bool isKeySearched() const { return keySearched; }
    bool isKeyTaken() const { return keyTaken; }
    float getYOffset() const { return yOffset; }
    int getExplosionFrame() const { return explosionAnimation.currentFrame; }
    const game::common::ItemDropDown& getKey() const { return itemKey; }
    // Where button k's circle is now, element-local.
    core::misc::Vector2 buttonCentre(int k) const;

private:
    // How far the floating key is drawn from where it lies.
    float keyOffset() const;
    float buttonAngle(int k) const;
    void updateTurn(int drawX);

    Game* game;
    Level6* level;
    minigames::ModelMine* model;
    Level6Resources* resources;
    game::common::HitAreasList hitAreasList;
    game::common::ItemDropDown itemKey;
    core::misc::AnimatedElement explosionAnimation{EXPLOSION_FRAMES + 1};
    bool mineExploded = false;
    bool keySearched;
    bool keyTaken;
    float animationTime = 0.0f;
    float yOffset = 0.0f;
    // The model's turn in radians.
    float mineRotation;
    bool dragged = false;
    float startRotation = 0.0f;
    core::misc::Vector2 turnCentre{};
};

} // namespace com::velk::quillmoor::scenes::game::level6::elements
