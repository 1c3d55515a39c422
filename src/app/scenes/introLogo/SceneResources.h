#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "core/misc/Event.h"

namespace com::velk::core::graphics {
class ArmatureLoader;
class SimpleSprite;
class TexturesAtlas;
} // namespace com::velk::core::graphics
namespace com::velk::quillmoor::managers {
class ResourcesManager;
}

namespace com::velk::quillmoor::scenes::introLogo {

// The logo's pictures and the cat's armature data.
class SceneResources {
public:
    static constexpr const char* ATLAS_URL = "introLogo/images";
    static constexpr const char* CAT_ANIMATION_URL = "logoCat_ske";

    explicit SceneResources(managers::ResourcesManager* resourcesManager);
    ~SceneResources();
    SceneResources(const SceneResources&) = delete;
    SceneResources& operator=(const SceneResources&) = delete;

    void load();
    void onTexturesAtlasLoaded(const std::string& url, const std::shared_ptr<core::graphics::TexturesAtlas>& data);
    void onAnimationLoaded();
    // Raises onResourcesLoaded, once, when the atlas and the cat's data are in and the data parsed.
    void checkResourcesLoaded();
    void destroy();

    core::misc::Event<> onResourcesLoaded;
    managers::ResourcesManager* resourcesManager;
    std::shared_ptr<core::graphics::TexturesAtlas> atlasData;
    std::unique_ptr<core::graphics::ArmatureLoader> catAnimationLoader;
    std::unique_ptr<core::graphics::SimpleSprite> bant;
    std::unique_ptr<core::graphics::SimpleSprite> bg;
    std::unique_ptr<core::graphics::SimpleSprite> black_overlay;
    std::unique_ptr<core::graphics::SimpleSprite> cloud1;
    std::unique_ptr<core::graphics::SimpleSprite> cloud2;
    std::unique_ptr<core::graphics::SimpleSprite> logo_text1;
    std::unique_ptr<core::graphics::SimpleSprite> logo_text2;
    std::unique_ptr<core::graphics::SimpleSprite> rope;

private:
    void unsubscribe();

    // The cat's parts, each the region of the same name.
    std::unordered_map<std::string, std::unique_ptr<core::graphics::SimpleSprite>> catParts;
    core::misc::Event<>::Handle atlasHandle = 0;
    bool reported = false;
    bool failed = false;
};

} // namespace com::velk::quillmoor::scenes::introLogo
