/*
 * Builds the about page's sprites: load asks for the page's own atlas, makeSprites cuts the items
 * out of it and takes the background from the common atlas.
 */
#include "app/scenes/introAbout/SceneResources.h"

#include "app/managers/ResourcesManager.h"
#include "core/graphics/SimpleSprite.h"

namespace com::velk::quillmoor::scenes::introAbout {

using core::graphics::SimpleSprite;

SceneResources::SceneResources(managers::ResourcesManager* resources) : SceneResourcesBase(resources) {}

SceneResources::~SceneResources() {
    destroy();
}

void SceneResources::load() {
    requestAtlas(ATLAS_URL);
}

std::string SceneResources::atlasFailedMessage(const std::string& url) const {
    return "About: the atlas " + url + " did not load";
}

void SceneResources::makeSprites() {
    background = std::make_unique<SimpleSprite>(resourcesManager->commonAtlas, "background", 1, 1);
    // Region names count from 1, the array from 0: items[0] is item1, items[5] is item6.
    for (int i = 0; i < ITEMS_COUNT; ++i) {
        items[static_cast<std::size_t>(i)] = std::make_unique<SimpleSprite>(atlasData, "item" + std::to_string(i + 1), 1, 1);
    }
}

void SceneResources::destroy() {
    // The sprites share the atlas; dropping them too lets its texture go now.
    for (auto& item : items) {
        item.reset();
    }
    // The background is left alone, as it comes from the common atlas.
    releaseAtlas();
}

} // namespace com::velk::quillmoor::scenes::introAbout
