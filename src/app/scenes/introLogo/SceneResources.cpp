#include "app/scenes/introLogo/SceneResources.h"

#include "app/managers/ResourcesManager.h"
#include "core/graphics/ArmatureLoader.h"
#include "core/graphics/SimpleSprite.h"
#include "core/graphics/TexturesAtlas.h"
#include "core/graphics/TexturesProvider.h"
#include "platform/Log.h"

namespace com::velk::quillmoor::scenes::introLogo {

using core::graphics::ArmatureComponent;
using core::graphics::ArmatureLoader;
using core::graphics::SimpleSprite;
using core::graphics::TexturesAtlas;

namespace {
const char* const CAT_PARTS[] = {"cat_body", "cat_eye_point", "cat_head", "cat_leg",
                                 "cat_mouth", "cat_shadow",    "cat_tail"};
} // namespace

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
    catAnimationLoader = std::make_unique<ArmatureLoader>(*resourcesManager->activity);
    catAnimationLoader->addOnLoaded([this] { onAnimationLoaded(); });
    resourcesManager->texturesProvider->loadTexturesAtlas(ATLAS_URL, false);
    catAnimationLoader->load(CAT_ANIMATION_URL);
}

void SceneResources::onTexturesAtlasLoaded(const std::string& url, const std::shared_ptr<TexturesAtlas>& data) {
    if (url == ATLAS_URL) {
        if (!data) {
            // Empty pictures would show a broken screen; the scene stays black instead.
            platform::Log::line(std::string("Scene atlas did not load, the scene stays black: ") + ATLAS_URL);
            return;
        }
        atlasData = data;
        bant = std::make_unique<SimpleSprite>(atlasData, "bant", 1, 1);
        bg = std::make_unique<SimpleSprite>(atlasData, "bg", 1, 1);
        black_overlay = std::make_unique<SimpleSprite>(atlasData, "black_overlay", 1, 1);
        cloud1 = std::make_unique<SimpleSprite>(atlasData, "cloud1", 1, 1);
        cloud2 = std::make_unique<SimpleSprite>(atlasData, "cloud2", 1, 1);
        logo_text1 = std::make_unique<SimpleSprite>(atlasData, "logo_text1", 1, 1);
        logo_text2 = std::make_unique<SimpleSprite>(atlasData, "logo_text2", 1, 1);
        rope = std::make_unique<SimpleSprite>(atlasData, "rope", 1, 1);
    }
    checkResourcesLoaded();
}

void SceneResources::onAnimationLoaded() {
    checkResourcesLoaded();
}

void SceneResources::checkResourcesLoaded() {
    if (reported || failed || !atlasData || !catAnimationLoader || !catAnimationLoader->loaded) {
        return;
    }
    ArmatureComponent::SpritesTable table;
    for (const char* name : CAT_PARTS) {
        auto& sprite = catParts[name];
        sprite = std::make_unique<SimpleSprite>(atlasData, name, 1, 1);
        table[name] = sprite.get();
    }
    // Data that does not parse has been logged by the loader; like missing pictures it keeps the
    // scene black rather than showing it without its cat.
    if (!catAnimationLoader->init("", 1.0f, std::move(table))) {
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
    if (catAnimationLoader) {
        catAnimationLoader->destroy();
        catAnimationLoader.reset();
    }
    catParts.clear();
    bant.reset();
    bg.reset();
    black_overlay.reset();
    cloud1.reset();
    cloud2.reset();
    logo_text1.reset();
    logo_text2.reset();
    rope.reset();
    TexturesAtlas::destroy(atlasData);
}

} // namespace com::velk::quillmoor::scenes::introLogo
