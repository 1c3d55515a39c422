/*
 * Builds the inventory sprites from the shared common atlas and reports within the same call, so
 * listeners have to be added before load.
 */
#include "app/scenes/game/SceneResources.h"

#include "app/managers/ResourcesManager.h"
#include "core/graphics/SimpleSprite.h"
#include "core/graphics/TexturesAtlas.h"

namespace com::velk::quillmoor::scenes::game {

using core::graphics::SimpleSprite;

SceneResources::SceneResources(managers::ResourcesManager* resources) : resourcesManager(resources) {}

SceneResources::~SceneResources() = default;

void SceneResources::load() {
    std::shared_ptr<core::graphics::TexturesAtlas> atlas = resourcesManager->commonAtlas;
    inventory_box = std::make_unique<SimpleSprite>(atlas, "inventory_box", 1, 1);
    inventory_selected = std::make_unique<SimpleSprite>(atlas, "inventory_selected", 1, 1);
    inventory_arrow = std::make_unique<SimpleSprite>(atlas, "inventory_arrow", 2, 1);
    // Fired last, because Game builds its inventory and level inside this call and the sprites
    // must already exist.
    onResourcesLoaded();
}

} // namespace com::velk::quillmoor::scenes::game
