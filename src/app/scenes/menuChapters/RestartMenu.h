#pragma once

#include <array>
#include <string>

#include "core/misc/Event.h"
#include "core/misc/Types.h"

namespace com::velk::core::graphics {
class GameCanvas;
}
namespace com::velk::core::misc {
class GameAction;
}
namespace com::velk::quillmoor::managers {
class ResourcesManager;
}

namespace com::velk::quillmoor::scenes::menuChapters {

class MenuChapters;
class SceneResources;

// The dialog over the chapter menu for a level that was already started: restart it from its story,
// or continue it. A tap outside the panel (or the back key, through the owner) closes it.
class RestartMenu {
public:
    static constexpr int BUTTON_RESTART = 0;
    static constexpr int BUTTON_CONTINUE = 1;
    static constexpr int BUTTONS_COUNT = 2;
    // The panel's top-left corner: x from the canvas middle.
    static constexpr float PANEL_X = -250.0f;
    static constexpr float PANEL_Y = 120.0f;

    explicit RestartMenu(MenuChapters* main);

    void activate();
    void close();
    bool isActive() const { return active; }
    bool checkButtonCollision(int index, float x, float y) const;
    void makeAction(core::misc::GameAction& gameAction);
    void releaseTouch();
    void update();
    void redraw(core::graphics::GameCanvas& canvas);
    void drawButtonIcon(core::graphics::GameCanvas& canvas, float drawX, int index);
    void drawButtonText(core::graphics::GameCanvas& canvas, float drawX, int index);

    int getClickedButton() const { return clickedButton; }
    float getButtonScale(int index) const { return buttonsScale.at(static_cast<std::size_t>(index)); }
    const std::string& getButtonTitle(int index) const { return buttonsTitle.at(static_cast<std::size_t>(index)); }

    core::misc::Event<> onClosed;
    MenuChapters* main;
    SceneResources* sceneResources;
    managers::ResourcesManager* resourcesManager;

private:
    std::array<core::misc::Vector2, BUTTONS_COUNT> buttonsPositions;
    std::array<std::string, BUTTONS_COUNT> buttonsTitle;
    std::array<int, BUTTONS_COUNT> buttonsIcons;
    std::array<int, BUTTONS_COUNT> buttonsColors;
    std::array<float, BUTTONS_COUNT> buttonsScale;
    float buttonScale = 0.9f;
    int clickedButton = -1;
    bool active = false;
};

} // namespace com::velk::quillmoor::scenes::menuChapters
