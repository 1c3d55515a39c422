#pragma once

#include <memory>
#include <string>

#include "app/scenes/game/common/SMiniGame.h"

namespace com::velk::core::graphics {
class SimpleSprite;
class TexturesAtlas;
} // namespace com::velk::core::graphics

namespace com::velk::quillmoor::scenes::game::common {

// A found note, stone or paper shown large with a code written across it in the default font. It
// only shows; a tap off it closes it.
class MiniGameCodeNote : public SMiniGame {
public:
    struct Settings {
        // The picture's region in the level's close-up atlas.
        const char* region;
        // The picture's left edge, and the touch area's (they differ where the picture has a margin),
        // from the canvas middle; both share the top.
        int drawLeft;
        int touchLeft;
        float top;
        // Baseline of the code, centred on the canvas middle.
        float codeY;
        float codeScale;
    };

    MiniGameCodeNote(Game* game, const std::shared_ptr<core::graphics::TexturesAtlas>& atlas, std::string code,
                     const Settings& settings);
    ~MiniGameCodeNote() override;

    // Strictly inside the picture's touch area.
    bool hitTest(int hitX, int hitY, bool release, bool inTouchDistance) override;
    void redraw(core::graphics::GameCanvas& canvas) override;

    const std::string& getCode() const { return code; }

private:
    std::unique_ptr<core::graphics::SimpleSprite> background;
    std::string code;
    Settings settings;
};

} // namespace com::velk::quillmoor::scenes::game::common
