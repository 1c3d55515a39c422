#pragma once

#include <memory>
#include <string>

#include "core/misc/Event.h"

namespace com::velk::core::graphics {
class SimpleSprite;
class TexturesAtlas;
} // namespace com::velk::core::graphics
namespace com::velk::quillmoor::managers {
class ResourcesManager;
}

namespace com::velk::quillmoor::scenes::introPreload {

// The loading screen's pictures: the splash and the two-frame dot.
class SceneResources {
public:
    static constexpr const char* ATLAS_URL = "introPreload/images";

    explicit SceneResources(managers::ResourcesManager* resourcesManager);
    ~SceneResources();
    SceneResources(const SceneResources&) = delete;
    SceneResources& operator=(const SceneResources&) = delete;

    void load();
    void onTexturesAtlasLoaded(const std::string& url, const std::shared_ptr<core::graphics::TexturesAtlas>& data);
    // Raises onResourcesLoaded, once, when the atlas is in.
    void checkResourcesLoaded();
    void onAnimationLoaded();
    void destroy();

    core::misc::Event<> onResourcesLoaded;
    managers::ResourcesManager* resourcesManager;
    std::shared_ptr<core::graphics::TexturesAtlas> atlasData;
    std::unique_ptr<core::graphics::SimpleSprite> splash;
    std::unique_ptr<core::graphics::SimpleSprite> point;

private:
    void unsubscribe();

    core::misc::Event<>::Handle atlasHandle = 0;
    bool reported = false;
};

} // namespace com::velk::quillmoor::scenes::introPreload
