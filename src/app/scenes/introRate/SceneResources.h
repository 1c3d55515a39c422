#pragma once

#include <memory>

#include "app/scenes/CommonAtlasResources.h"

namespace com::velk::core::graphics {
class SimpleSprite;
}

namespace com::velk::quillmoor::scenes::introRate {

// The rating prompt's pictures, all cut from the common atlas.
class SceneResources : public CommonAtlasResources {
public:
    explicit SceneResources(managers::ResourcesManager* resourcesManager);
    ~SceneResources() override;

    std::unique_ptr<core::graphics::SimpleSprite> button;
    std::unique_ptr<core::graphics::SimpleSprite> star;

protected:
    void makeSprites() override;
};

} // namespace com::velk::quillmoor::scenes::introRate
