#include "app/scenes/introPreload/SceneResources.h"

#include "app/managers/ResourcesManager.h"
#include "core/graphics/SimpleSprite.h"
#include "core/graphics/TexturesAtlas.h"
#include "core/graphics/TexturesProvider.h"
#include "platform/Log.h"

namespace com::velk::quillmoor::scenes::introPreload {

using core::graphics::SimpleSprite;
using core::graphics::TexturesAtlas;

SceneResources::SceneResources(managers::ResourcesManager* resources) : resourcesManager(resources) {}

SceneResources::~SceneResources() {
    destroy();
}

void SceneResources::load() {
    if (atlasHandle == 0) {
        atlasHandle = resourcesManager->texturesProvider->onTexturesAtlasLoaded.add(
            [this](const std::string& url, const std::shared_ptr<TexturesAtlas>& data) {
                onTexturesAtlasLoaded(url, data);
            });
    }
    resourcesManager->texturesProvider->loadTexturesAtlas(ATLAS_URL, false);
}

void SceneResources::onTexturesAtlasLoaded(const std::string& url, const std::shared_ptr<TexturesAtlas>& data) {
    if (url == ATLAS_URL) {
        if (!data) {
            // Empty pictures would show a broken screen; the scene stays black instead.
            platform::Log::line(std::string("Scene atlas did not load, the scene stays black: ") + ATLAS_URL);
            return;
        }
        atlasData = data;
        splash = std::make_unique<SimpleSprite>(atlasData, "splash", 1, 1);
        point = std::make_unique<SimpleSprite>(atlasData, "point", 2, 1);
    }
    checkResourcesLoaded();
}

void SceneResources::checkResourcesLoaded() {
    if (reported || !atlasData) {
        return;
    }
    reported = true;
    unsubscribe();
    onResourcesLoaded();
}

void SceneResources::onAnimationLoaded() {
    checkResourcesLoaded();
}

void SceneResources::unsubscribe() {
    if (atlasHandle != 0) {
        resourcesManager->texturesProvider->onTexturesAtlasLoaded.remove(atlasHandle);
        atlasHandle = 0;
    }
}

void SceneResources::destroy() {
    unsubscribe();
    splash.reset();
    point.reset();
    TexturesAtlas::destroy(atlasData);
}

} // namespace com::velk::quillmoor::scenes::introPreload
