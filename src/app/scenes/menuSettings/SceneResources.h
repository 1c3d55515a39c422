#pragma once

#include <memory>

#include "core/misc/Event.h"

namespace com::velk::core::graphics {
class GameCanvas;
class SimpleSprite;
} // namespace com::velk::core::graphics
namespace com::velk::quillmoor::managers {
class ResourcesManager;
}

namespace com::velk::quillmoor::scenes::menuSettings {

// The settings menu's pictures, all cut from the common atlas: they are there as soon as asked for.
class SceneResources {
public:
    explicit SceneResources(managers::ResourcesManager* resourcesManager);

    // Builds the sprites and reports at once.
    void load();
    // The common atlas stays loaded: nothing to release.
    void destroy() {}
    void drawBackground(core::graphics::GameCanvas& canvas) const;

    core::misc::Event<> onResourcesLoaded;
    managers::ResourcesManager* resourcesManager;
    std::unique_ptr<core::graphics::SimpleSprite> background;
    std::unique_ptr<core::graphics::SimpleSprite> menuButtons;
    std::unique_ptr<core::graphics::SimpleSprite> menuIcons;
    std::unique_ptr<core::graphics::SimpleSprite> flagIcons;
};

} // namespace com::velk::quillmoor::scenes::menuSettings
