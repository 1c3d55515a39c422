#pragma once

#include <array>

#include "app/scenes/game/common/HitAreasList.h"
#include "app/scenes/game/common/ItemInteractive.h"
#include "app/scenes/game/common/SElement.h"

namespace com::velk::quillmoor::scenes::game {
class Game;
}
namespace com::velk::quillmoor::scenes::game::level5 {
class Level5;
class Level5Resources;
namespace minigames {
class ModelCart;
}
} // namespace com::velk::quillmoor::scenes::game::level5

namespace com::velk::quillmoor::scenes::game::level5::elements {

// The shopping cart: a tap with a good of the list puts it in; otherwise a tap on an end pushes the
// cart away from that end (it rolls 80 units and drifts about 40 more), and one on the basket makes
// it hop.
class ElementCart : public common::SElement {
public:
    static constexpr int HIT_MIDDLE = 0;
    static constexpr int HIT_LEFT = 1;
    static constexpr int HIT_RIGHT = 2;
    static constexpr float PUSH_SPEED = 10.0f;
    static constexpr int PUSH_TIME = 8;
    static constexpr float DRIFT_DAMPING = 0.8f;
    // Below this the drift is over and the cart's place is stored.
    static constexpr float DRIFT_STOP = 0.5f;
    static constexpr int SHAKE_TIME = 20;
    // Where the goods other than the guitar stand in the basket, in the order they were put in.
    static constexpr std::array<core::misc::Vector2, 11> ITEM_POSITIONS = {{{41, 541},
                                                                            {-36, 534},
                                                                            {11, 527},
                                                                            {50, 510},
                                                                            {38, 492},
                                                                            {-27, 494},
                                                                            {56, 473},
                                                                            {10, 492},
                                                                            {34, 463},
                                                                            {-18, 457},
                                                                            {9, 416}}};

    ElementCart(Level5* level, int kind, int x, int y);

    bool hitTest(int hitX, int hitY) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas, int layerId) override;
    core::misc::Vector2 getPosition(const std::string& id) override;

    float getCartSpeed() const { return cartSpeed; }
    int getCartTime() const { return cartTime; }
    bool isJumping() const { return itemCart.isJumping(); }
    bool isShaken() const { return itemShake.isShaken(); }

private:
    Game* game;
    Level5Resources* resources;
    minigames::ModelCart* model;
    common::HitAreasList hitAreasList;
    float cartSpeed = 0.0f;
    int cartTime = 0;
    // A drift whose end has not been stored yet.
    bool drifting = false;
    common::ItemInteractive itemCart{nullptr};
    common::ItemInteractive itemShake{nullptr};
};

} // namespace com::velk::quillmoor::scenes::game::level5::elements
