#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <unordered_map>

#include "app/scenes/SceneResourcesBase.h"

namespace com::velk::core::graphics {
class ArmatureLoader;
class SimpleSprite;
} // namespace com::velk::core::graphics

namespace com::velk::quillmoor::scenes::introMain {

// The title screen's pictures and the two pets' armature data.
class SceneResources : public SceneResourcesBase {
public:
    static constexpr const char* ATLAS_URL = "introMain/images";
    static constexpr const char* VAROD_ANIMATION_URL = "introVarod_ske";
    static constexpr const char* ZUVU_ANIMATION_URL = "introZuvu_ske";
    // Names the title picture's region in each language.
    static constexpr const char* TITLE_TEXT_KEY = "tarnfell_image";

    explicit SceneResources(managers::ResourcesManager* resourcesManager);
    ~SceneResources() override;

    void load() override;
    void destroy() override;

    std::unique_ptr<core::graphics::ArmatureLoader> varodAnimationLoader;
    std::unique_ptr<core::graphics::ArmatureLoader> zuvuAnimationLoader;
    // Whether each pet's data parsed (a pet without it is left out).
    bool varodReady = false;
    bool zuvuReady = false;
    std::unique_ptr<core::graphics::SimpleSprite> background;
    std::unique_ptr<core::graphics::SimpleSprite> cloud;
    std::unique_ptr<core::graphics::SimpleSprite> grass_back;
    std::unique_ptr<core::graphics::SimpleSprite> grass_front_1;
    std::unique_ptr<core::graphics::SimpleSprite> grass_front_2;
    std::unique_ptr<core::graphics::SimpleSprite> grass_green;
    std::unique_ptr<core::graphics::SimpleSprite> picnic;
    std::unique_ptr<core::graphics::SimpleSprite> title;
    std::unique_ptr<core::graphics::SimpleSprite> tree1;
    std::unique_ptr<core::graphics::SimpleSprite> tree2;

protected:
    void makeSprites() override;
    bool otherLoadsDone() const override;
    bool initLoaded() override;

private:
    using PartNames = std::initializer_list<const char*>;
    // The pet's sprites by part name (each the region of that name); eyes and mouths are 1 x 3 sheets.
    std::unordered_map<std::string, core::graphics::SimpleSprite*> makeParts(PartNames names);

    std::unordered_map<std::string, std::unique_ptr<core::graphics::SimpleSprite>> parts;
};

} // namespace com::velk::quillmoor::scenes::introMain
