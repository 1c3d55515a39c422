#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/scenes/IScene.h"
#include "core/misc/Event.h"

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

// Holds the one current scene, builds scenes by code and forwards the frame to an initialized scene.
class ScenesManager {
public:
    static constexpr const char* MARKET_DETAILS = "market://details?id=";
    static constexpr const char* MARKET_PUBLISHER = "market://search?q=pub:Velk+Forge";
    static constexpr const char* PACKAGE_NAME = "com.velk.quillmoor";
    static constexpr const char* POLICY_PAGE = "/policy/quillmoor_policy.html";

    ScenesManager(managers::ResourcesManager* resourcesManager, core::misc::GameAction* gameAction);
    ~ScenesManager();

    void setupManagers(managers::SettingsManager* settings, managers::RemoteSettingsManager* remoteSettings,
                       ad::VideoAdManager* videoAds);
    // Destroys the current scene and builds the scene for code (none for a code outside 0..9). Asked for
    // from inside the scene's own code, the switch happens as soon as that call returns.
    void setScene(int code);
    // Makes a scene built elsewhere the current one (tests drive the holder with their own scenes).
    void showScene(std::unique_ptr<IScene> newScene, int code);
    void makeAction(core::misc::GameAction& action);
    void update();
    void redraw(core::graphics::GameCanvas& canvas);
    void onRewarded(bool skipped);
    void openUrl(const std::string& url);
    void openMarketPage(const std::optional<std::string>& packageName = std::nullopt);
    // The privacy-policy page on the makers' web host (a build setting).
    static std::string policyUrl();
    void destroy();

    IScene* getScene() const { return scene.get(); }
    template <typename T>
    T* sceneAs() const {
        return dynamic_cast<T*>(scene.get());
    }
    // The code of the scene last built, -1 for none.
    int getSceneCode() const { return sceneCode; }

    managers::ResourcesManager* resourcesManager;
    managers::SettingsManager* settingsManager = nullptr;
    managers::RemoteSettingsManager* remoteSettingsManager = nullptr;
    ad::VideoAdManager* videoAdManager = nullptr;
    managers::GameSounds* gameSounds = nullptr;
    core::misc::GameAction* gameAction;

private:
    std::unique_ptr<IScene> buildScene(int code);
    void switchNow(int code);
    // Runs a call into the scene and applies a switch it asked for once the call has returned.
    template <typename F>
    void intoScene(F&& call);

    std::unique_ptr<IScene> scene;
    std::unique_ptr<managers::GameSounds> ownedGameSounds;
    int sceneCode = -1;
    int depth = 0;
    std::optional<int> pendingScene;
    core::misc::Event<bool>::Handle rewardHandle = 0;
};

} // namespace com::velk::quillmoor::scenes
