#pragma once

#include <memory>

#include "app/scenes/SceneResourcesBase.h"

namespace com::velk::core::graphics {
class GameCanvas;
class SimpleSprite;
} // namespace com::velk::core::graphics

namespace com::velk::quillmoor::scenes {

// Resources cut from the common atlas alone: they are there as soon as asked for, and the common atlas
// stays loaded, so there is nothing to release. The common "background" comes first, then the scene's
// own sprites (makeSprites).
class CommonAtlasResources : public SceneResourcesBase {
public:
    explicit CommonAtlasResources(managers::ResourcesManager* resourcesManager);
    ~CommonAtlasResources() override;

    // Builds the sprites and reports at once.
    void load() override;
    void destroy() override {}
    void drawBackground(core::graphics::GameCanvas& canvas) const { tileBackground(background.get(), canvas); }

    std::unique_ptr<core::graphics::SimpleSprite> background;
};

} // namespace com::velk::quillmoor::scenes
