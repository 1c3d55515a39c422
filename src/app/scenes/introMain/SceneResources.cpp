#include "app/scenes/introMain/SceneResources.h"

#include "app/managers/ResourcesManager.h"
#include "core/graphics/ArmatureLoader.h"
#include "core/graphics/SimpleSprite.h"
#include "core/graphics/TexturesAtlas.h"
#include "core/graphics/TexturesProvider.h"
#include "platform/Log.h"

namespace com::velk::quillmoor::scenes::introMain {

using core::graphics::ArmatureLoader;
using core::graphics::SimpleSprite;
using core::graphics::TexturesAtlas;

SceneResources::SceneResources(managers::ResourcesManager* resources) : resourcesManager(resources) {}

SceneResources::~SceneResources() {
    destroy();
}

void SceneResources::load() {
    if (atlasHandle == 0) {
        atlasHandle = resourcesManager->texturesProvider->onTexturesAtlasLoaded.add(
            [this](const std::string& url, const std::shared_ptr<TexturesAtlas>& data) {
                onTexturesAtlasLoaded(url, data);
            });
    }
    varodAnimationLoader = std::make_unique<ArmatureLoader>(*resourcesManager->activity);
    varodAnimationLoader->addOnLoaded([this] { onAnimationLoaded(); });
    zuvuAnimationLoader = std::make_unique<ArmatureLoader>(*resourcesManager->activity);
    zuvuAnimationLoader->addOnLoaded([this] { onAnimationLoaded(); });
    resourcesManager->texturesProvider->loadTexturesAtlas(ATLAS_URL, false);
    varodAnimationLoader->load(VAROD_ANIMATION_URL);
    zuvuAnimationLoader->load(ZUVU_ANIMATION_URL);
}

void SceneResources::onTexturesAtlasLoaded(const std::string& url, const std::shared_ptr<TexturesAtlas>& data) {
    if (url == ATLAS_URL) {
        if (!data) {
            // Empty pictures would show a broken screen; the scene stays black instead.
            platform::Log::line(std::string("Scene atlas did not load, the scene stays black: ") + ATLAS_URL);
            return;
        }
        atlasData = data;
        background = std::make_unique<SimpleSprite>(resourcesManager->commonAtlas, "background", 1, 1);
        // Each language names its own title picture.
        title = std::make_unique<SimpleSprite>(atlasData, resourcesManager->getText(TITLE_TEXT_KEY), 1, 1);
        cloud = std::make_unique<SimpleSprite>(atlasData, "cloud", 1, 1);
        grass_back = std::make_unique<SimpleSprite>(atlasData, "grass_back", 1, 1);
        grass_front_1 = std::make_unique<SimpleSprite>(atlasData, "grass_front_1", 1, 1);
        grass_front_2 = std::make_unique<SimpleSprite>(atlasData, "grass_front_2", 1, 1);
        grass_green = std::make_unique<SimpleSprite>(atlasData, "grass_green", 1, 1);
        picnic = std::make_unique<SimpleSprite>(atlasData, "picnic", 1, 1);
        tree1 = std::make_unique<SimpleSprite>(atlasData, "tree1", 1, 1);
        tree2 = std::make_unique<SimpleSprite>(atlasData, "tree2", 1, 1);
    }
    checkResourcesLoaded();
}

void SceneResources::onAnimationLoaded() {
    checkResourcesLoaded();
}

std::unordered_map<std::string, SimpleSprite*> SceneResources::makeParts(PartNames names) {
    std::unordered_map<std::string, SimpleSprite*> table;
    for (const char* name : names) {
        const std::string part(name);
        const bool sheet = part.ends_with("_eye") || part.ends_with("_mouth");
        auto& sprite = parts[part];
        sprite = sheet ? std::make_unique<SimpleSprite>(atlasData, part, 1, 3, 0, 1, 0, 2)
                       : std::make_unique<SimpleSprite>(atlasData, part, 1, 1);
        table[part] = sprite.get();
    }
    return table;
}

void SceneResources::checkResourcesLoaded() {
    if (reported || failed || !atlasData || !varodAnimationLoader || !varodAnimationLoader->loaded ||
        !zuvuAnimationLoader || !zuvuAnimationLoader->loaded) {
        return;
    }
    auto varodParts = makeParts({"varod_body", "varod_bottom", "varod_eye", "varod_eye_point", "varod_hand",
                                 "varod_head", "varod_mouth", "varod_tail"});
    auto zuvuParts = makeParts({"zuvu_body", "zuvu_eye", "zuvu_eye_point", "zuvu_hand", "zuvu_head", "zuvu_leg",
                                "zuvu_shadow", "zuvu_tail", "zuvu_mouth"});
    // Data that does not parse has been logged by the loader; like missing pictures it keeps the
    // scene black rather than showing it without its pets.
    const bool varodParsed = varodAnimationLoader->init("", 1.0f, std::move(varodParts));
    const bool zuvuParsed = zuvuAnimationLoader->init("", 1.0f, std::move(zuvuParts));
    if (!varodParsed || !zuvuParsed) {
        failed = true;
        return;
    }
    reported = true;
    unsubscribe();
    onResourcesLoaded();
}

void SceneResources::unsubscribe() {
    if (atlasHandle != 0) {
        resourcesManager->texturesProvider->onTexturesAtlasLoaded.remove(atlasHandle);
        atlasHandle = 0;
    }
}

void SceneResources::destroy() {
    unsubscribe();
    if (varodAnimationLoader) {
        varodAnimationLoader->destroy();
        varodAnimationLoader.reset();
    }
    if (zuvuAnimationLoader) {
        zuvuAnimationLoader->destroy();
        zuvuAnimationLoader.reset();
    }
    parts.clear();
    background.reset();
    cloud.reset();
    grass_back.reset();
    grass_front_1.reset();
    grass_front_2.reset();
    grass_green.reset();
    picnic.reset();
    title.reset();
    tree1.reset();
    tree2.reset();
    TexturesAtlas::destroy(atlasData);
}

} // namespace com::velk::quillmoor::scenes::introMain
