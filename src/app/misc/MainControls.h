#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/misc/Types.h"

namespace com::velk::core::graphics {
class GameCanvas;
class SimpleSprite;
} // namespace com::velk::core::graphics
namespace com::velk::quillmoor::scenes {
class SScene;
}

namespace com::velk::quillmoor::misc {

// The corner button bar: one button code per fixed slot, placed from the canvas corners, drawn from the
// button sheet (frame = code), shrinking while pressed.
class MainControls {
public:
    static constexpr int NONE = -1;
    static constexpr int BUTTON_PAUSE = 0;
    static constexpr int BUTTON_SETTINGS = 1;
    static constexpr int BUTTON_BACK = 2;
    static constexpr int BUTTON_NEXT = 3;
    static constexpr int BUTTON_ABOUT = 4;
    static constexpr int BUTTON_POLICY = 5;
    static constexpr int BUTTON_YOUTUBE = 6;
    static constexpr int BUTTON_INSTAGRAM = 7;
    static constexpr int BUTTON_GAMES = 8;
    static constexpr int BUTTON_HELP = 9;
    static constexpr int BUTTON_CLOSE = 10;

    MainControls(scenes::SScene* scene, const core::graphics::SimpleSprite* sprite, std::vector<int> buttonsCodes);

    void updatePositions();
    void checkTouch();
    bool isButtonClicked(int code) const;
    bool isAnyButtonClicked() const { return clickedButtonId >= 0; }
    void reset() { clickedButtonId = -1; }
    void hideButton(int code, bool hidden);
    void update();
    void redraw(core::graphics::GameCanvas& canvas);

    int SETTINGS_BUTTON_POSITION = 60;

    int getClickedButtonId() const { return clickedButtonId; }
    core::misc::Vector2 getButtonPosition(int slot) const { return buttonsPositions.at(static_cast<std::size_t>(slot)); }
    float getButtonScale(int slot) const { return buttonsScale.at(static_cast<std::size_t>(slot)); }
    // The caption as it is drawn now (fetched again until the texts have arrived).
    std::string getButtonLabel(int slot) const;

private:
    static std::optional<std::string> labelKey(int code);

    scenes::SScene* scene;
    const core::graphics::SimpleSprite* sprite;
    int lastGameWidth = 0;
    std::vector<int> buttonsCodes;
    std::vector<std::optional<std::string>> buttonsLabels;
    std::vector<float> buttonsScale;
    std::vector<core::misc::Vector2> buttonsPositions;
    std::vector<bool> hiddenButtons;
    int clickedButtonId = -1;
};

} // namespace com::velk::quillmoor::misc
