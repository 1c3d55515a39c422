/*
 * Requests the loading screen's own atlas and cuts two sprites from it when makeSprites() runs.
 */
#include "app/scenes/introPreload/SceneResources.h"

#include "core/graphics/SimpleSprite.h"

namespace com::velk::quillmoor::scenes::introPreload {

using core::graphics::SimpleSprite;

SceneResources::SceneResources(managers::ResourcesManager* resources) : SceneResourcesBase(resources) {}

SceneResources::~SceneResources() {
    // Inside a destructor this call resolves to this class's own destroy().
    destroy();
}

void SceneResources::load() {
    requestAtlas(ATLAS_URL);
}

void SceneResources::makeSprites() {
    splash = std::make_unique<SimpleSprite>(atlasData, "splash", 1, 1);
    point = std::make_unique<SimpleSprite>(atlasData, "point", 2, 1);
}

void SceneResources::destroy() {
    // Sprites cut from the atlas are dropped before it is released.
    splash.reset();
    point.reset();
    releaseAtlas();
}

} // namespace com::velk::quillmoor::scenes::introPreload
