#pragma once

#include <memory>
#include <string>

#include "app/scenes/game/common/SMiniGame.h"

namespace com::velk::core::graphics {
class SimpleSprite;
}
namespace com::velk::quillmoor::scenes::game::level7 {
class Level7;
}

namespace com::velk::quillmoor::scenes::game::level7::minigames {

// A gravestone's code, shown large. It only shows; a tap off it closes it.
class MiniGameRipCode : public game::common::SMiniGame {
public:
    explicit MiniGameRipCode(Level7* level, std::string code);
    ~MiniGameRipCode() override;

    // Inside the stone's touch area, which starts two units right of its drawn edge.
    bool hitTest(int hitX, int hitY, bool release, bool inTouchDistance) override;
    void redraw(core::graphics::GameCanvas& canvas) override;

    const std::string& getCode() const { return code; }

private:
    std::unique_ptr<core::graphics::SimpleSprite> background;
    std::string code;
};

} // namespace com::velk::quillmoor::scenes::game::level7::minigames
