#include "app/scenes/SceneResourcesBase.h"

#include <algorithm>

#include "app/managers/ResourcesManager.h"
#include "core/graphics/ArmatureLoader.h"
#include "core/graphics/GameCanvas.h"
#include "core/graphics/SimpleSprite.h"
#include "core/graphics/TexturesAtlas.h"
#include "core/graphics/TexturesProvider.h"
#include "platform/Log.h"

namespace com::velk::quillmoor::scenes {

using core::graphics::ArmatureLoader;
using core::graphics::TexturesAtlas;

SceneResourcesBase::SceneResourcesBase(managers::ResourcesManager* resources) : resourcesManager(resources) {}

SceneResourcesBase::~SceneResourcesBase() {
    unsubscribe();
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
        atlasFailed = true;
        platform::Log::line(atlasFailedMessage(url));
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
    // Empty pictures would show a broken screen; the scene stays black instead.
    return "Scene atlas did not load, the scene stays black: " + url;
}

void SceneResourcesBase::onAnimationLoaded() {
    checkResourcesLoaded();
}

void SceneResourcesBase::checkResourcesLoaded() {
    if (reported || failed || atlasFailed || !pendingAtlases.empty() || !otherLoadsDone()) {
        return;
    }
    if (!initLoaded()) {
        failed = true;
        return;
    }
    reported = true;
    unsubscribe();
    onResourcesLoaded();
}

std::unique_ptr<ArmatureLoader> SceneResourcesBase::makeAnimationLoader() {
    auto loader = std::make_unique<ArmatureLoader>(*resourcesManager->activity);
    loader->addOnLoaded([this] { onAnimationLoaded(); });
    return loader;
}

void SceneResourcesBase::destroyAnimationLoader(std::unique_ptr<ArmatureLoader>& loader) {
    if (loader) {
        loader->destroy();
        loader.reset();
    }
}

void SceneResourcesBase::unsubscribe() {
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
    const int last = canvas.getCanvasWidth() / (w - 1);
    for (int i = -1; i <= last; ++i) {
        background->draw(canvas, static_cast<float>(i * (w - 1)), 0.0f, 0);
    }
}

} // namespace com::velk::quillmoor::scenes
