#pragma once

#include <string>

#include "app/scenes/game/common/HitAreasList.h"
#include "app/scenes/game/common/ItemInteractive.h"
#include "app/scenes/game/common/SElement.h"
#include "core/misc/Types.h"

namespace com::velk::quillmoor::scenes::game {
class Game;
}
namespace com::velk::quillmoor::scenes::game::level4 {
class Level4;
class Level4Resources;
} // namespace com::velk::quillmoor::scenes::game::level4

namespace com::velk::quillmoor::scenes::game::level4::elements {

// The stone with the keypad's code carved on it, behind two bushes. Each tap on a bush moves it 30
// units further aside (left for the first, right for the second), easing there, up to three taps;
// after all six the whole code shows between them.
class ElementCodeStone : public game::common::SElement {
public:
    static constexpr int HIT_BUSH1 = 0;
    static constexpr int HIT_BUSH2 = 1;
    static constexpr int HIT_CODE = 2;
    static constexpr int MAX_CLICKS = 3;
    static constexpr float CLICK_STEP = 30.0f;
    static constexpr float EASING = 0.1f;

    ElementCodeStone(Level4* level, int kind, int x, int y);

    bool hitTest(int hitX, int hitY) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas, int layerId) override;
    core::misc::Vector2 getPosition(const std::string& id) override;

    int getBush1Clicks() const { return bush1Clicks; }
    int getBush2Clicks() const { return bush2Clicks; }
    float getBush1X() const { return bush1X; }
    float getBush2X() const { return bush2X; }

private:
    // A stored count outside 0..3 would put the bush anywhere: read within range.
    int storedClicks(int slot) const;
    void tapBush(game::common::ItemInteractive& bush, int& clicks, int slot);

    Game* game;
    Level4Resources* resources;
    game::common::HitAreasList hitAreasList;
    int bush1Clicks;
    int bush2Clicks;
    float bush1X;
    float bush2X;
    game::common::ItemInteractive itemBush1;
    game::common::ItemInteractive itemBush2;
};

} // namespace com::velk::quillmoor::scenes::game::level4::elements
