#pragma once

#include <memory>

#include "app/scenes/ShellScene.h"

namespace com::velk::quillmoor::scenes::menuChapters {

class RestartMenu;
class SceneResources;

// The endless carousel of chapter cards. The card that settles in the middle is the active level; a tap
// on it starts a new level with its story, or opens the continue-or-restart dialog for a started one.
class MenuChapters : public ShellScene {
public:
    // The update button of an announced chapter is pressed inside this box, centred under the card.
    static constexpr int UPDATE_BUTTON_WIDTH = 300;
    static constexpr int UPDATE_BUTTON_HEIGHT = 120;
    static constexpr float UPDATE_BUTTON_Y = 560.0f;
    static constexpr float MAX_SWAP_SPEED = 5.0f;

    explicit MenuChapters(ScenesManager* manager);
    ~MenuChapters() override;

    void onInitialized() override;
    void makeAction(core::misc::GameAction& gameAction) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas) override;

    void setTargetChapter(int value);
    static int getMappingId(int id);
    void releaseTouch() override;
    void onRestartMenuClosed();

    SceneResources* getSceneResources() const { return sceneResources.get(); }
    RestartMenu* getRestartMenu() const { return restartMenu.get(); }
    float getSwapSpeed() const { return swapSpeed; }
    float getActiveChapter() const { return activeChapter; }
    int getTargetChapter() const { return targetChapter; }
    bool isDragged() const { return dragged; }
    float getButtonScale() const { return buttonScale; }

private:
    // A playable, locked or announced level as the cards show it.
    bool isAnnounced(int level) const;
    bool isUpdateShown(int level) const;
    void setMusicVolume(float volumeWhenOn);
    void drawLevelLine(core::graphics::GameCanvas& canvas, int level);

    std::unique_ptr<SceneResources> sceneResources;
    std::unique_ptr<RestartMenu> restartMenu;
    float swapSpeed = 0.0f;
    float activeChapter = 0.0f;
    float activeChapterOffset = 0.0f;
    int lastActiveChapter = 0;
    int targetChapter = 0;
    bool dragged = false;
    bool buttonClicked = false;
    bool updateButtonClicked = false;
    float buttonScale = 1.0f;
};

} // namespace com::velk::quillmoor::scenes::menuChapters
