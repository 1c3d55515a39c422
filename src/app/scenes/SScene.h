/*
 * Gives scenes their common managers and a three-state transition. The manager pointers are copied
 * from ScenesManager in the constructor and are not owned, so a scene built before setupManagers()
 * keeps null settings, ads and sounds.
 */
#pragma once

#include "app/scenes/IScene.h"

namespace com::velk::quillmoor::managers {
class ResourcesManager;
class SettingsManager;
class RemoteSettingsManager;
class GameSounds;
} // namespace com::velk::quillmoor::managers
namespace com::velk::quillmoor::ad {
class VideoAdManager;
}

namespace com::velk::quillmoor::scenes {

class ScenesManager;

// Base of every scene: the shared managers, readiness, and the opening and closing transitions
// (a black disc from the centre, or a fade to black).
class SScene : public IScene {
public:
    static constexpr int STATE_INIT = 0;
    static constexpr int STATE_NORMAL = 1;
    static constexpr int STATE_HIDE_ANIMATION = 2;
    static constexpr int FADE_MODE_CIRCLE = 0;
    static constexpr int FADE_MODE_ALPHA = 1;

    explicit SScene(ScenesManager* scenesManager);

    virtual void playFadeOutSound();
    virtual void onInitialized();
    bool isInitialized() override;
    virtual void close(int nextSceneCode, bool skipAnimation);
    void makeAction(core::misc::GameAction& action) override;
    void onRewarded(bool skipped) override;
    virtual void initFadeAnimation();
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas) override;
    void destroy() override;

    // Also true before the first redraw(), since STATE_INIT is not STATE_NORMAL. While opening,
    // the disc stops counting at 0.3, three updates after 0.7, though it is still shrinking.
    bool isAnimated() const;
    void showVideoAd(bool checkCount);

    ScenesManager* scenesManager;
    managers::ResourcesManager* resourcesManager;
    managers::SettingsManager* settingsManager;
    managers::RemoteSettingsManager* remoteSettingsManager;
    ad::VideoAdManager* videoAdManager;
    managers::GameSounds* gameSounds;
    core::misc::GameAction* gameAction;

    int getState() const { return state; }
    int getNextSceneCode() const { return nextSceneCode; }
    float getHideRadius() const { return hideRadius; }
    float getOverlayAlpha() const { return overlayAlpha; }
    int getFadeMode() const { return fadeMode; }

protected:
    int state = STATE_INIT;
    int nextSceneCode = 0;
    float hideRadius = 0.0f;
    float overlayAlpha = 0.0f;
    // Has to be chosen before the first redraw(), where initFadeAnimation() covers the screen by
    // this mode. A later change would leave the other mode's cover standing, since update() moves
    // just one of the two.
    int fadeMode = FADE_MODE_CIRCLE;
    bool initialized = false;
};

} // namespace com::velk::quillmoor::scenes
