#pragma once

#include <memory>
#include <string>

#include "app/scenes/game/common/HitAreasList.h"
#include "app/scenes/game/common/SElement.h"
#include "core/misc/AnimatedElement.h"

namespace com::velk::core::graphics {
class SimpleSprite;
}
namespace com::velk::quillmoor::scenes::game {
class Game;
}
namespace com::velk::quillmoor::scenes::game::level7 {
class Level7;
class Level7Resources;
} // namespace com::velk::quillmoor::scenes::game::level7

namespace com::velk::quillmoor::scenes::game::level7::elements {

// A leaking pipe in the house: it puffs steam now and then until any of the three repair pieces is
// used on its leak. The three pipes differ only in their pictures and where the leak is.
class ElementPipe : public game::common::SElement {
public:
    static constexpr int HIT_HOLE = 0;
    static constexpr int HOLE_RADIUS = 28;
    static constexpr int PUFF_TIME = 50;
    // A quiet spell lasts PAUSE_MIN frames and up to PAUSE_RANGE more.
    static constexpr int PAUSE_MIN = 120;
    static constexpr int PAUSE_RANGE = 90;

    struct Look {
        const std::unique_ptr<core::graphics::SimpleSprite>* pipe;
        core::misc::Vector2 pipeAt;
        const std::unique_ptr<core::graphics::SimpleSprite>* fix;
        core::misc::Vector2 fixAt;
        core::misc::Vector2 steamAt;
        float steamRotation;
        core::misc::Vector2 hole;
        int stateId;
    };

    ElementPipe(Level7* level, int kind, int x, int y, Look look);

    bool hitTest(int hitX, int hitY) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas, int layerId) override;
    core::misc::Vector2 getPosition(const std::string& id) override;

    bool isFixed() const { return pipeFixed; }
    bool isSteaming() const { return steamTime > 0; }
    // Whether the item is one of the repair pieces any pipe takes.
    static bool isFixItem(int item);

private:
    static int nextPause();

    Game* game;
    const Level7Resources* resources;
    game::common::HitAreasList hitAreasList;
    core::misc::AnimatedElement steamAnimation{3};
    Look look;
    bool pipeFixed;
    int noSteamTime = 0;
    int steamTime = 0;
};

} // namespace com::velk::quillmoor::scenes::game::level7::elements
