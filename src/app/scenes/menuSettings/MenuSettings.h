#pragma once

#include <array>
#include <memory>
#include <string>

#include "app/scenes/ShellScene.h"
#include "core/misc/Types.h"

namespace com::velk::quillmoor::scenes::menuSettings {

class SceneResources;

// Three big buttons: sound on or off, the next of the eight languages (shown by its flag and its own
// name), and the about screen.
class MenuSettings : public ShellScene {
public:
    static constexpr int BUTTON_SOUND = 0;
    static constexpr int BUTTON_LANGUAGE = 1;
    static constexpr int BUTTON_ABOUT = 2;
    static constexpr int BUTTONS_COUNT = 3;
    static constexpr int ICON_SOUND_ON = 4;
    static constexpr int ICON_SOUND_OFF = 5;
    static constexpr float BUTTONS_Y = 320.0f;

    static constexpr std::array<const char*, 8> LANG_ORDER = {"en", "ru", "it", "es", "ar", "hi", "vi", "tr"};
    // Each language's own name, never translated. The Arabic and Hindi names are written the way the
    // fonts draw them, as the packed texts are: joined letters, and the short i sign before its consonant.
    static constexpr std::array<const char*, 8> LANG_TITLE = {
        "English", "Русский", "Italiano", "Español", "\uFECB\uFEAE\uFE8F", "\u093F\u0939\u0902\u0926\u0940",
        "Việt",    "Türkçe"};

    explicit MenuSettings(ScenesManager* manager);
    ~MenuSettings() override;

    void onInitialized() override;
    void updatePositions();
    void releaseTouch() override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas) override;

    // Index in LANG_ORDER of the language in use (0 when it is none of them).
    int languageIndex() const;
    core::misc::Vector2 getButtonPosition(int index) const { return buttonsPositions.at(static_cast<std::size_t>(index)); }
    int getButtonIcon(int index) const { return buttonsIcons.at(static_cast<std::size_t>(index)); }
    float getButtonScale(int index) const { return buttonsScale.at(static_cast<std::size_t>(index)); }
    int getClickedButton() const { return clickedButton; }
    // The caption under a button as it is drawn now.
    std::string getButtonCaption(int index) const;
    SceneResources* getSceneResources() const { return sceneResources.get(); }

protected:
    void onBackPressed() override;
    void onTouchMoved(core::misc::GameAction& gameAction) override;
    void onTouchUp() override;

private:
    std::unique_ptr<SceneResources> sceneResources;
    std::array<core::misc::Vector2, BUTTONS_COUNT> buttonsPositions{};
    std::array<std::string, BUTTONS_COUNT> buttonsTitle;
    std::array<int, BUTTONS_COUNT> buttonsIcons{};
    std::array<int, BUTTONS_COUNT> buttonsColors{};
    std::array<float, BUTTONS_COUNT> buttonsScale{1.0f, 1.0f, 1.0f};
    int clickedButton = -1;
};

} // namespace com::velk::quillmoor::scenes::menuSettings
