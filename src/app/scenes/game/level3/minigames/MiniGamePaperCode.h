#pragma once

#include <memory>
#include <string>

#include "app/scenes/game/common/SMiniGame.h"

namespace com::velk::core::graphics {
class SimpleSprite;
}
namespace com::velk::quillmoor::scenes::game::level3 {
class Level3;
}

namespace com::velk::quillmoor::scenes::game::level3::minigames {

// The paper from the rope, opened to show the abacus code. It only shows; a tap off it closes it.
class MiniGamePaperCode : public common::SMiniGame {
public:
    explicit MiniGamePaperCode(Level3* level);
    ~MiniGamePaperCode() override;

    // True strictly inside the paper's touch area, which starts 10 units right of its drawn edge.
    bool hitTest(int hitX, int hitY, bool release, bool inTouchDistance) override;
    void redraw(core::graphics::GameCanvas& canvas) override;

    const std::string& getCode() const { return code; }

private:
    std::unique_ptr<core::graphics::SimpleSprite> background;
    std::string code;
};

} // namespace com::velk::quillmoor::scenes::game::level3::minigames
