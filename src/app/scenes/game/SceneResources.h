#pragma once

#include <memory>

#include "core/misc/Event.h"

namespace com::velk::core::graphics {
class SimpleSprite;
}
namespace com::velk::quillmoor::managers {
class ResourcesManager;
}

namespace com::velk::quillmoor::scenes::game {

// The game scene's own pictures: the three sprites of the inventory bar, all from the common atlas
// (so nothing is read and nothing is released here).
class SceneResources {
public:
    explicit SceneResources(managers::ResourcesManager* resourcesManager);
    ~SceneResources();

    // Builds the sprites and reports at once: the common atlas is already in memory.
    void load();

    core::misc::Event<> onResourcesLoaded;
    managers::ResourcesManager* resourcesManager;
    std::unique_ptr<core::graphics::SimpleSprite> inventory_box;
    std::unique_ptr<core::graphics::SimpleSprite> inventory_selected;
    // Frame 0 the left arrow, frame 1 the right one.
    std::unique_ptr<core::graphics::SimpleSprite> inventory_arrow;
};

} // namespace com::velk::quillmoor::scenes::game
