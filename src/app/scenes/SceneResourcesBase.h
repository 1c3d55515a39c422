#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/graphics/ArmatureComponent.h"
#include "core/misc/Event.h"

namespace com::velk::core::graphics {
class ArmatureLoader;
class GameCanvas;
class SimpleSprite;
class TexturesAtlas;
} // namespace com::velk::core::graphics
namespace com::velk::quillmoor::managers {
class ResourcesManager;
}

namespace com::velk::quillmoor::scenes {

// What every scene's resources share: asking for the scene's own atlases (answers for other urls are
// ignored), the armature loaders, raising onResourcesLoaded once when everything is in, and letting go
// of the scene's own atlas (never the common one).
//
// A scene with one atlas asks for it with requestAtlas and cuts its sprites in makeSprites; a scene
// with several asks for each and overrides atlasArrived to keep each. Other loads (armature data from
// makeAnimationLoader, sound libraries) join in through otherLoadsDone and initLoaded; whatever reports
// them calls checkResourcesLoaded (the loaders from makeAnimationLoader do, and so do the sound
// libraries asked for with requestSoundsLib). Resources cut only from the
// common atlas call checkResourcesLoaded straight from load().
class SceneResourcesBase {
public:
    explicit SceneResourcesBase(managers::ResourcesManager* resourcesManager);
    virtual ~SceneResourcesBase();
    SceneResourcesBase(const SceneResourcesBase&) = delete;
    SceneResourcesBase& operator=(const SceneResourcesBase&) = delete;

    // Starts the scene's loads (or, with nothing to wait for, reports at once).
    virtual void load() = 0;
    // Lets go of the scene's own loads, sprites and atlas; safe to call more than once.
    virtual void destroy() = 0;

    // Answers of the textures provider; urls not asked for are ignored.
    void onTexturesAtlasLoaded(const std::string& url, const std::shared_ptr<core::graphics::TexturesAtlas>& atlas);
    void onAnimationLoaded();
    // Raises onResourcesLoaded, once, when every atlas asked for and every armature is in and parsed.
    void checkResourcesLoaded();

    // The "background" picture tiled across the canvas: neighbours overlap by one unit.
    static void tileBackground(const core::graphics::SimpleSprite* background, core::graphics::GameCanvas& canvas);

    core::misc::Event<> onResourcesLoaded;
    managers::ResourcesManager* resourcesManager;
    std::shared_ptr<core::graphics::TexturesAtlas> atlasData;

protected:
    // Subscribes (once) and asks the provider for url.
    void requestAtlas(const std::string& url);
    // Loads a sound library with the scene. Whatever the answer, the scene goes on: a list that is
    // missing or broken has been logged by its loader, and its sounds stay silent.
    void requestSoundsLib(const std::string& libId, const std::string& url);
    // Stops waiting for the libraries asked for and unloads them.
    void releaseSoundsLibs();
    // Whether every library asked for has answered, loaded or not.
    bool soundsLibsAnswered() const { return pendingSoundsLibs.empty(); }
    // An atlas asked for is in (never null). The default keeps it as the scene's atlas and cuts the sprites.
    virtual void atlasArrived(const std::string& url, const std::shared_ptr<core::graphics::TexturesAtlas>& atlas);
    virtual void makeSprites() {}
    // The one line logged when an atlas asked for did not load; the game cannot go on without it and
    // ends (a black scene that takes no input would hold the player for ever).
    virtual std::string atlasFailedMessage(const std::string& url) const;

    // A loader that reports to onAnimationLoaded.
    std::unique_ptr<core::graphics::ArmatureLoader> makeAnimationLoader();
    // Parses a decorative armature once its read has ended: false when it is missing or broken (the
    // data folder or the loader has said why), and the scene shows without it.
    static bool initDecoration(core::graphics::ArmatureLoader& loader, core::graphics::ArmatureComponent::SpritesTable table);
    static void destroyAnimationLoader(std::unique_ptr<core::graphics::ArmatureLoader>& loader);
    // Whether the loads besides the atlases have arrived.
    virtual bool otherLoadsDone() const { return true; }
    // Parses what they read, once everything is in; false (logged by the loader) ends the game.
    virtual bool initLoaded() { return true; }

    // Removes the handler and destroys the scene's own atlas.
    void releaseAtlas();

private:
    void unsubscribe();

    void unsubscribeSounds();

    std::vector<std::string> pendingAtlases;
    core::misc::Event<>::Handle atlasHandle = 0;
    std::vector<std::string> soundsLibs;
    std::vector<std::string> pendingSoundsLibs;
    core::misc::Event<>::Handle soundsHandle = 0;
    bool atlasFailed = false;
    bool reported = false;
    bool failed = false;
};

} // namespace com::velk::quillmoor::scenes
