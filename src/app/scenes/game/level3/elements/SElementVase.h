#pragma once

#include <memory>
#include <string>

#include "app/scenes/game/common/HitAreasList.h"
#include "app/scenes/game/common/SElement.h"
#include "core/misc/Types.h"

namespace com::velk::core::graphics {
class SimpleSprite;
}
namespace com::velk::quillmoor::scenes::game {
class Game;
}

namespace com::velk::quillmoor::scenes::game::level3::elements {

// A vase whose lid lifts for a moment at a tap and shows one digit of the door's code lock written
// beneath it. The vases store nothing.
class SElementVase : public common::SElement {
public:
    static constexpr int HIT_VASE = 0;
    static constexpr int OPEN_TIME = 30;
    static constexpr float LID_UP_Y = -50.0f;
    static constexpr float LID_EASING = 0.2f;
    static constexpr float DIGIT_SCALE = 0.6f;

    bool hitTest(int hitX, int hitY) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas, int layerId) override;
    // "HIT_VASE": the middle of the vase; anything else the element's place.
    core::misc::Vector2 getPosition(const std::string& id) override;

    int getDigit() const { return digit; }
    int getOpenTime() const { return openTime; }
    float getTopY() const { return topY; }

protected:
    // Where a vase draws its parts, from its draw x and y; the digit's y is a canvas y.
    struct Looks {
        const core::graphics::SimpleSprite* base;
        core::misc::Vector2 baseAt;
        const core::graphics::SimpleSprite* top;
        core::misc::Vector2 topAt;
        float digitY;
    };

    SElementVase(Game* game, int kind, int x, int y, int digit, const Looks& looks);

    Game* game;
    common::HitAreasList hitAreasList;

private:
    int digit;
    Looks looks;
    int openTime = 0;
    // The lid's offset: 0 shut, LID_UP_Y fully lifted.
    float topY = 0.0f;
};

} // namespace com::velk::quillmoor::scenes::game::level3::elements
