#pragma once

#include <array>
#include <memory>
#include <string>

#include "app/scenes/game/common/HitAreasList.h"
#include "app/scenes/game/common/ItemInteractive.h"
#include "app/scenes/game/common/SElement.h"
#include "core/misc/AnimatedElement.h"
#include "core/misc/PhysicsObject.h"

namespace com::velk::quillmoor::scenes::game {
class Game;
}
namespace com::velk::quillmoor::scenes::game::common {
class ItemDropDown;
}
namespace com::velk::quillmoor::scenes::game::level7 {
class Level7;
class Level7Resources;
} // namespace com::velk::quillmoor::scenes::game::level7

namespace com::velk::quillmoor::scenes::game::level7::elements {

// An old barrel that hops when tapped. Given the apple, a bony hand rises out of it, grabs the apple
// and pulls it inside; then the barrel hops three times, throwing out two bones, a piece of rubbish
// and at last the barrel key.
class ElementBarrel : public game::common::SElement {
public:
    static constexpr int HIT_BARREL = 0;
    static constexpr int HAND_TIME = 170;
    static constexpr int PIECES_COUNT = 3;
    // Scene frames (counted down) at which the barrel hops and throws.
    static constexpr int BONES_AT = 100;
    static constexpr int TRASH_AT = 60;
    static constexpr int KEY_AT = 30;

    ElementBarrel(Level7* level, int kind, int x, int y);
    ~ElementBarrel() override;

    bool hitTest(int hitX, int hitY) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas, int layerId) override;
    core::misc::Vector2 getPosition(const std::string& id) override;

    int getHandTime() const { return handTime; }
    float getHandY() const { return handY; }
    float getAppleY() const { return appleY; }
    int getHandFrame() const { return handAnimation.currentFrame; }
    bool isPieceActive(int piece) const { return bones[static_cast<std::size_t>(piece)].active; }
    bool isKeySearched() const { return keySearched; }
    bool isKeyTaken() const { return keyTaken; }
    const game::common::ItemDropDown& getKey() const { return *itemKey; }
    const game::common::ItemInteractive& getBarrel() const { return itemBarrel; }

private:
    void throwPiece(int piece);

    Game* game;
    const Level7Resources* resources;
    game::common::HitAreasList hitAreasList;
    std::unique_ptr<game::common::ItemDropDown> itemKey;
    game::common::ItemInteractive itemBarrel;
    core::misc::AnimatedElement handAnimation{3};
    std::array<core::misc::PhysicsObject, PIECES_COUNT> bones{};
    bool keySearched;
    bool keyTaken;
    int handTime = 0;
    float handY = 0.0f;
    float appleY = 0.0f;
};

} // namespace com::velk::quillmoor::scenes::game::level7::elements
