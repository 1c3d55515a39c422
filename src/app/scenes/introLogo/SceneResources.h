#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "app/scenes/SceneResourcesBase.h"

namespace com::velk::core::graphics {
class ArmatureLoader;
class SimpleSprite;
} // namespace com::velk::core::graphics

namespace com::velk::quillmoor::scenes::introLogo {

// The logo's pictures and the cat's armature data.
class SceneResources : public SceneResourcesBase {
public:
    static constexpr const char* ATLAS_URL = "introLogo/images";
    static constexpr const char* CAT_ANIMATION_URL = "logoCat_ske";

    explicit SceneResources(managers::ResourcesManager* resourcesManager);
    ~SceneResources() override;

    void load() override;
    void destroy() override;

    std::unique_ptr<core::graphics::ArmatureLoader> catAnimationLoader;
    // Whether the cat's data parsed (the logo shows without the cat otherwise).
    bool catReady = false;
    std::unique_ptr<core::graphics::SimpleSprite> bant;
    std::unique_ptr<core::graphics::SimpleSprite> bg;
    std::unique_ptr<core::graphics::SimpleSprite> black_overlay;
    std::unique_ptr<core::graphics::SimpleSprite> cloud1;
    std::unique_ptr<core::graphics::SimpleSprite> cloud2;
    std::unique_ptr<core::graphics::SimpleSprite> logo_text1;
    std::unique_ptr<core::graphics::SimpleSprite> logo_text2;
    std::unique_ptr<core::graphics::SimpleSprite> rope;

protected:
    void makeSprites() override;
    bool otherLoadsDone() const override;
    bool initLoaded() override;

private:
    // The cat's parts, each the region of the same name.
    std::unordered_map<std::string, std::unique_ptr<core::graphics::SimpleSprite>> catParts;
};

} // namespace com::velk::quillmoor::scenes::introLogo
