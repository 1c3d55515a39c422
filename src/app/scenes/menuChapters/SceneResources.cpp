#include "app/scenes/menuChapters/SceneResources.h"

#include "app/managers/ResourcesManager.h"
#include "core/graphics/GameCanvas.h"
#include "core/graphics/SimpleSprite.h"
#include "core/graphics/TexturesAtlas.h"
#include "core/graphics/TexturesProvider.h"
#include "platform/Log.h"

namespace com::velk::quillmoor::scenes::menuChapters {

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
        // Without the cards there is nothing to choose from; the scene stays unready.
        platform::Log::line(std::string("Chapter menu: the atlas ") + ATLAS_URL + " did not load");
        return;
    }
    atlasData = atlas;
    const auto& common = resourcesManager->commonAtlas;
    background = std::make_unique<SimpleSprite>(common, "background", 1, 1);
    restartMenu = std::make_unique<SimpleSprite>(common, "restart_bg", 1, 1);
    menuButtons = std::make_unique<SimpleSprite>(common, "menu_buttons", 5, 1);
    menuIcons = std::make_unique<SimpleSprite>(common, "menu_icons", 8, 1);
    chaptersIcons = std::make_unique<SimpleSprite>(atlasData, "level_icons", 3, 3);
    border = std::make_unique<SimpleSprite>(atlasData, "level_border", 1, 1);
    lockFade = std::make_unique<SimpleSprite>(atlasData, "lock_fade", 1, 1);
    levelLock = std::make_unique<SimpleSprite>(atlasData, "menu_level_lock", 1, 1);
    unlockButton = std::make_unique<SimpleSprite>(atlasData, "unlock_button", 1, 1);
    onResourcesLoaded();
}

void SceneResources::destroy() {
    if (atlasHandle != 0) {
        resourcesManager->texturesProvider->onTexturesAtlasLoaded.remove(atlasHandle);
        atlasHandle = 0;
    }
    // The sprites share the atlas; dropping them too lets its texture go now.
    chaptersIcons.reset();
    border.reset();
    lockFade.reset();
    levelLock.reset();
    unlockButton.reset();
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

} // namespace com::velk::quillmoor::scenes::menuChapters
