#pragma once

#include <memory>
#include <vector>

#include "app/scenes/SScene.h"

namespace com::velk::quillmoor::misc {
class MainControls;
}

namespace com::velk::quillmoor::scenes {

class SceneResourcesBase;

// The skeleton the intro and menu scenes share: the scene's resources report to onInitialized, the
// button bar, the handling of a tap and the title music.
class ShellScene : public SScene {
public:
    explicit ShellScene(ScenesManager* scenesManager);
    ~ShellScene() override;

    // Nothing happens while the scene is animated or not yet initialized. A release that stayed within
    // touch distance goes to releaseTouch; then the press is forgotten.
    void makeAction(core::misc::GameAction& action) override;
    // The scene's own handling of a tap.
    virtual void releaseTouch() {}
    // Destroys the scene's resources, then the base.
    void destroy() override;

    misc::MainControls* getMainControls() const { return mainControls.get(); }

protected:
    // Hands the resources' report to onInitialized and starts their load; called from the scene's own
    // constructor, so that a report made at once reaches the scene's onInitialized.
    void loadResources(SceneResourcesBase& resources);
    void makeControls(std::vector<int> buttonsCodes);
    // The title music on the layer "main"; it goes on when it already plays.
    void startIntroMusic();

    virtual void onBackPressed() {}
    // A finger went down or moved, after the button bar has looked at it.
    virtual void onTouchMoved(core::misc::GameAction&) {}
    // A finger came up, after the scene's own handling and before the press is forgotten.
    virtual void onTouchUp() {}
    virtual bool isReleaseAllowed() const { return true; }

    std::unique_ptr<misc::MainControls> mainControls;

private:
    SceneResourcesBase* shellResources = nullptr;
};

} // namespace com::velk::quillmoor::scenes
