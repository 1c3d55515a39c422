#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "core/misc/Event.h"

namespace com::velk::core::graphics {
class GameCanvas;
class SimpleSprite;
class TexturesAtlas;
} // namespace com::velk::core::graphics
namespace com::velk::quillmoor::managers {
class ResourcesManager;
}

namespace com::velk::quillmoor::scenes::introAbout {

// The about page's six floating pictures, from its own atlas, and the common background.
class SceneResources {
public:
    static constexpr const char* ATLAS_URL = "introAbout/images";
    static constexpr int ITEMS_COUNT = 6;

    explicit SceneResources(managers::ResourcesManager* resourcesManager);
    ~SceneResources();
    SceneResources(const SceneResources&) = delete;
    SceneResources& operator=(const SceneResources&) = delete;

    void load();
    void onTexturesAtlasLoaded(const std::string& url, const std::shared_ptr<core::graphics::TexturesAtlas>& atlas);
    void destroy();
    void drawBackground(core::graphics::GameCanvas& canvas) const;

    core::misc::Event<> onResourcesLoaded;
    managers::ResourcesManager* resourcesManager;
    std::shared_ptr<core::graphics::TexturesAtlas> atlasData;
    std::unique_ptr<core::graphics::SimpleSprite> background;
    // item1 ... item6
    std::array<std::unique_ptr<core::graphics::SimpleSprite>, ITEMS_COUNT> items;

private:
    std::uint64_t atlasHandle = 0;
};

} // namespace com::velk::quillmoor::scenes::introAbout
