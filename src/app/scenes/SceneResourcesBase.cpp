/*
 * Gathers a scene's asynchronous loads and reports once when all are in. Each request notes its id
 * or url as pending, subscribes to the provider if needed and starts the load; the answer strikes
 * the entry and leads to checkResourcesLoaded(), which does nothing until both lists are empty and
 * otherLoadsDone() agrees. The result flags are never reset, so one object serves one round of
 * loading.
 */
#include "app/scenes/SceneResourcesBase.h"

#include <algorithm>

#include "app/managers/ResourcesManager.h"
#include "core/graphics/ArmatureLoader.h"
#include "core/graphics/GameCanvas.h"
#include "core/graphics/SimpleSprite.h"
#include "core/graphics/TexturesAtlas.h"
#include "core/graphics/TexturesProvider.h"
#include "core/sounds/SoundsProvider.h"
#include "platform/Log.h"

namespace com::velk::quillmoor::scenes {

using core::graphics::ArmatureLoader;
using core::graphics::TexturesAtlas;

SceneResourcesBase::SceneResourcesBase(managers::ResourcesManager* resources) : resourcesManager(resources) {}

SceneResourcesBase::~SceneResourcesBase() {
    unsubscribe();
    // The sounds provider outlives the scene: its event must not call into a freed object.
    unsubscribeSounds();
}

void SceneResourcesBase::requestSoundsLib(const std::string& libId, const std::string& url) {
    core::sounds::SoundsProvider& sounds = *resourcesManager->soundsProvider;
    if (soundsHandle == 0) {
        soundsHandle = sounds.onSoundsLibLoaded.add([this](const std::string& loadedId) {
            const auto pending = std::find(pendingSoundsLibs.begin(), pendingSoundsLibs.end(), loadedId);
            if (pending == pendingSoundsLibs.end()) {
                return;
            }
            pendingSoundsLibs.erase(pending);
            checkResourcesLoaded();
        });
    }
    // Asking twice for one library adds two pending entries, each needing its own answer, but a
    // single entry to unload. The pending entry is made before loadSoundsLib() runs, so an answer
    // given inside that call is still matched.
    if (std::find(soundsLibs.begin(), soundsLibs.end(), libId) == soundsLibs.end()) {
        soundsLibs.push_back(libId);
    }
    pendingSoundsLibs.push_back(libId);
    sounds.loadSoundsLib(libId, url);
}

void SceneResourcesBase::unsubscribeSounds() {
    if (soundsHandle != 0) {
        resourcesManager->soundsProvider->onSoundsLibLoaded.remove(soundsHandle);
        soundsHandle = 0;
    }
}

void SceneResourcesBase::releaseSoundsLibs() {
    unsubscribeSounds();
    pendingSoundsLibs.clear();
    for (const std::string& libId : soundsLibs) {
        resourcesManager->soundsProvider->unloadSoundsLib(libId);
    }
    soundsLibs.clear();
}

void SceneResourcesBase::requestAtlas(const std::string& url) {
    if (atlasHandle == 0) {
        atlasHandle = resourcesManager->texturesProvider->onTexturesAtlasLoaded.add(
            [this](const std::string& loadedUrl, const std::shared_ptr<TexturesAtlas>& atlas) {
                onTexturesAtlasLoaded(loadedUrl, atlas);
            });
    }
    pendingAtlases.push_back(url);
    resourcesManager->texturesProvider->loadTexturesAtlas(url, false);
}

void SceneResourcesBase::onTexturesAtlasLoaded(const std::string& url, const std::shared_ptr<TexturesAtlas>& atlas) {
    // With A and B pending, an answer for C is ignored, A leaves the subscription in place, and B
    // removes it.
    const auto pending = std::find(pendingAtlases.begin(), pendingAtlases.end(), url);
    if (pending == pendingAtlases.end()) {
        return;
    }
    // Every request is answered once: nothing more is coming for this url.
    pendingAtlases.erase(pending);
    if (pendingAtlases.empty()) {
        unsubscribe();
    }
    if (!atlas) {
        // This flag blocks checkResourcesLoaded() for good, so answers still to come cannot report
        // the scene as loaded.
        atlasFailed = true;
        resourcesManager->cannotGoOn(atlasFailedMessage(url) + "; the game cannot go on");
        return;
    }
    atlasArrived(url, atlas);
    checkResourcesLoaded();
}

void SceneResourcesBase::atlasArrived(const std::string&, const std::shared_ptr<TexturesAtlas>& atlas) {
    atlasData = atlas;
    makeSprites();
}

std::string SceneResourcesBase::atlasFailedMessage(const std::string& url) const {
    return "Scene atlas did not load: " + url;
}

void SceneResourcesBase::onAnimationLoaded() {
    checkResourcesLoaded();
}

void SceneResourcesBase::checkResourcesLoaded() {
    if (reported || failed || atlasFailed || !pendingAtlases.empty() || !pendingSoundsLibs.empty() ||
        !otherLoadsDone()) {
        return;
    }
    // Either outcome sets a flag that stops later calls at the guard above, so initLoaded() does
    // not parse the same data twice.
    if (!initLoaded()) {
        failed = true;
        resourcesManager->cannotGoOn("A scene's data could not be used (see above); the game cannot go on");
        return;
    }
    // Set before the event is raised, so a handler that leads back here does not raise it again.
    reported = true;
    unsubscribe();
    unsubscribeSounds();
    onResourcesLoaded();
}

std::unique_ptr<ArmatureLoader> SceneResourcesBase::makeAnimationLoader() {
    auto loader = std::make_unique<ArmatureLoader>(*resourcesManager->activity);
    // The callback captures this, so the loader must be destroyed no later than the object it
    // reports to.
    loader->addOnLoaded([this] { onAnimationLoaded(); });
    return loader;
}

bool SceneResourcesBase::initDecoration(ArmatureLoader& loader, core::graphics::ArmatureComponent::SpritesTable table) {
    return loader.loaded && loader.init("", 1.0f, std::move(table));
}

void SceneResourcesBase::destroyAnimationLoader(std::unique_ptr<ArmatureLoader>& loader) {
    if (loader) {
        loader->destroy();
        loader.reset();
    }
}

void SceneResourcesBase::unsubscribe() {
    // A handle of 0 means not subscribed, which lets the destructor call this after an earlier
    // release.
    if (atlasHandle != 0) {
        resourcesManager->texturesProvider->onTexturesAtlasLoaded.remove(atlasHandle);
        atlasHandle = 0;
    }
}

void SceneResourcesBase::releaseAtlas() {
    unsubscribe();
    pendingAtlases.clear();
    TexturesAtlas::destroy(atlasData);
}

void SceneResourcesBase::tileBackground(const core::graphics::SimpleSprite* background,
                                        core::graphics::GameCanvas& canvas) {
    if (!background) {
        return;
    }
    const int w = background->getWidth();
    if (w <= 1) {
        return; // a picture this narrow cannot tile (and would divide by zero)
    }
    // With a width of 101 and a canvas of 960, last is 9: tiles start at -100, 0, 100 and so on to
    // 900, and the final one reaches 1001, past the right edge.
    const int last = canvas.getCanvasWidth() / (w - 1);
    for (int i = -1; i <= last; ++i) {
        background->draw(canvas, static_cast<float>(i * (w - 1)), 0.0f, 0);
    }
}

} // namespace com::velk::quillmoor::scenes
