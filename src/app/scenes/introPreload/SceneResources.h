/*
 * Declares an owner for one atlas and the sprites cut from it, with loading and release split into
 * separate overrides.
 */
#pragma once

#include <memory>

#include "app/scenes/SceneResourcesBase.h"

namespace com::velk::core::graphics {
class SimpleSprite;
}

namespace com::velk::quillmoor::scenes::introPreload {

// The loading screen's pictures: the splash and the two-frame dot.
class SceneResources : public SceneResourcesBase {
public:
    static constexpr const char* ATLAS_URL = "introPreload/images";

    explicit SceneResources(managers::ResourcesManager* resourcesManager);
    // Defined in the source file, where SimpleSprite is complete, as unique_ptr needs the full
    // type to delete it.
    ~SceneResources() override;

    void load() override;
    void destroy() override;

    std::unique_ptr<core::graphics::SimpleSprite> splash;
    std::unique_ptr<core::graphics::SimpleSprite> point;

protected:
    void makeSprites() override;
};

} // namespace com::velk::quillmoor::scenes::introPreload
