#include "app/scenes/introAbout/SceneResources.h"

#include "app/managers/ResourcesManager.h"
#include "core/graphics/GameCanvas.h"
#include "core/graphics/SimpleSprite.h"
#include "core/graphics/TexturesAtlas.h"
#include "core/graphics/TexturesProvider.h"
#include "platform/Log.h"

namespace com::velk::quillmoor::scenes::introAbout {

using core::graphics::SimpleSprite;
using core::graphics::TexturesAtlas;

SceneResources::SceneResources(managers::ResourcesManager* resources) : resourcesManager(resources) {}

SceneResources::~SceneResources() {
    destroy();
}

void SceneResources::load() {
    atlasHandle = resourcesManager->texturesProvider->onTexturesAtlasLoaded.add(
        [this](const std::string& url, const std::shared_ptr<TexturesAtlas>& atlas) { onTexturesAtlasLoaded(url, atlas); });
    resourcesManager->texturesProvider->loadTexturesAtlas(ATLAS_URL, false);
}

void SceneResources::onTexturesAtlasLoaded(const std::string& url, const std::shared_ptr<TexturesAtlas>& atlas) {
    if (url != ATLAS_URL) {
        return;
    }
    resourcesManager->texturesProvider->onTexturesAtlasLoaded.remove(atlasHandle);
    atlasHandle = 0;
    if (!atlas) {
        platform::Log::line(std::string("About: the atlas ") + ATLAS_URL + " did not load");
        return;
    }
    atlasData = atlas;
    background = std::make_unique<SimpleSprite>(resourcesManager->commonAtlas, "background", 1, 1);
    for (int i = 0; i < ITEMS_COUNT; ++i) {
        items[static_cast<std::size_t>(i)] = std::make_unique<SimpleSprite>(atlasData, "item" + std::to_string(i + 1), 1, 1);
    }
    onResourcesLoaded();
}

void SceneResources::destroy() {
    if (atlasHandle != 0) {
        resourcesManager->texturesProvider->onTexturesAtlasLoaded.remove(atlasHandle);
        atlasHandle = 0;
    }
    // The sprites share the atlas; dropping them too lets its texture go now.
    for (auto& item : items) {
        item.reset();
    }
    TexturesAtlas::destroy(atlasData);
}

void SceneResources::drawBackground(core::graphics::GameCanvas& canvas) const {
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

} // namespace com::velk::quillmoor::scenes::introAbout
