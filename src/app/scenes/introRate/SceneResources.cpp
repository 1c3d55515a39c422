/*
 * Cuts the rating prompt's two sprites from the shared common atlas, so no atlas is requested
 * here.
 */
#include "app/scenes/introRate/SceneResources.h"

#include "app/managers/ResourcesManager.h"
#include "core/graphics/SimpleSprite.h"

namespace com::velk::quillmoor::scenes::introRate {

using core::graphics::SimpleSprite;

SceneResources::SceneResources(managers::ResourcesManager* resources) : CommonAtlasResources(resources) {}

SceneResources::~SceneResources() = default;

void SceneResources::makeSprites() {
    // The common atlas must be loaded by the time this runs.
    const auto& common = resourcesManager->commonAtlas;
    button = std::make_unique<SimpleSprite>(common, "green_button", 1, 1);
    star = std::make_unique<SimpleSprite>(common, "menu_star", 1, 1);
}

} // namespace com::velk::quillmoor::scenes::introRate
