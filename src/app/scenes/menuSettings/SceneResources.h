/*
 * Declares the settings scene's set of owned sprites, which the makeSprites override fills in.
 */
#pragma once

#include <memory>

#include "app/scenes/CommonAtlasResources.h"

namespace com::velk::core::graphics {
class SimpleSprite;
}

namespace com::velk::quillmoor::scenes::menuSettings {

// The settings menu's pictures, all cut from the common atlas.
class SceneResources : public CommonAtlasResources {
public:
    explicit SceneResources(managers::ResourcesManager* resourcesManager);
    ~SceneResources() override;

    // All three pointers are null until makeSprites has run; running it again replaces the sprites
    // and frees the earlier ones.
    std::unique_ptr<core::graphics::SimpleSprite> menuButtons;
    std::unique_ptr<core::graphics::SimpleSprite> menuIcons;
    std::unique_ptr<core::graphics::SimpleSprite> flagIcons;

protected:
    void makeSprites() override;
};

} // namespace com::velk::quillmoor::scenes::menuSettings
