/*
 * Builds the settings scene's three sprites from one shared atlas, picking each by name; the
 * constructor only hands the manager to the base class, and makeSprites reads the atlas through
 * it.
 */
#include "app/scenes/menuSettings/SceneResources.h"

#include "app/managers/ResourcesManager.h"
#include "core/graphics/SimpleSprite.h"

namespace com::velk::quillmoor::scenes::menuSettings {

using core::graphics::SimpleSprite;

SceneResources::SceneResources(managers::ResourcesManager* resources) : CommonAtlasResources(resources) {}

// Defaulted here because deleting the sprites needs SimpleSprite's full definition.
SceneResources::~SceneResources() = default;

void SceneResources::makeSprites() {
    const auto& common = resourcesManager->commonAtlas;
    menuButtons = std::make_unique<SimpleSprite>(common, "menu_buttons", 5, 1);
    menuIcons = std::make_unique<SimpleSprite>(common, "menu_icons", 8, 1);
    flagIcons = std::make_unique<SimpleSprite>(common, "flag_icons", 6, 2);
}

} // namespace com::velk::quillmoor::scenes::menuSettings
