#pragma once

#include <string>

#include "app/scenes/game/common/HitAreasList.h"
#include "app/scenes/game/common/SElement.h"
#include "app/scenes/game/level7/common/LampSwing.h"
#include "core/misc/AnimatedElement.h"
#include "core/misc/Types.h"

namespace com::velk::quillmoor::scenes::game {
class Game;
}
namespace com::velk::quillmoor::scenes::game::level7 {
class Level7;
class Level7Resources;
} // namespace com::velk::quillmoor::scenes::game::level7

namespace com::velk::quillmoor::scenes::game::level7::elements {

// The chandelier in the house with two candles; the lit right one can be taken. A tap on it swings
// it, and while it swings from a push it takes no taps.
class ElementChandelier : public game::common::SElement {
public:
    static constexpr int HIT_BASE = 0;
    static constexpr int HIT_CANDLE = 1;

    ElementChandelier(Level7* level, int kind, int x, int y);

    bool hitTest(int hitX, int hitY) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas, int layerId) override;
    core::misc::Vector2 getPosition(const std::string& id) override;

    bool isCandleTaken() const { return candleTaken; }
    const common::LampSwing& getSwing() const { return swing; }

private:
    Game* game;
    const Level7Resources* resources;
    game::common::HitAreasList hitAreasList;
    core::misc::AnimatedElement fireAnimation{3};
    bool candleTaken;
    common::LampSwing swing;
};

} // namespace com::velk::quillmoor::scenes::game::level7::elements
