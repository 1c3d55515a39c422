/*
 * Builds the sprites synchronously inside load(), so unless a subclass holds back for other loads,
 * onResourcesLoaded is raised before load() returns and its handlers must be added beforehand.
 */
#include "app/scenes/CommonAtlasResources.h"

#include "app/managers/ResourcesManager.h"
#include "core/graphics/SimpleSprite.h"

namespace com::velk::quillmoor::scenes {

CommonAtlasResources::CommonAtlasResources(managers::ResourcesManager* resources) : SceneResourcesBase(resources) {}

CommonAtlasResources::~CommonAtlasResources() = default;

void CommonAtlasResources::load() {
    background = std::make_unique<core::graphics::SimpleSprite>(resourcesManager->commonAtlas, "background", 1, 1);
    makeSprites();
    checkResourcesLoaded();
}

} // namespace com::velk::quillmoor::scenes
