#include "app/scenes/introFrames/SceneResources.h"

#include "app/managers/ResourcesManager.h"
#include "core/graphics/GameCanvas.h"
#include "core/graphics/SimpleSprite.h"
#include "core/graphics/TexturesAtlas.h"
#include "core/graphics/TexturesProvider.h"
#include "platform/Log.h"

namespace com::velk::quillmoor::scenes::introFrames {

using core::graphics::SimpleSprite;
using core::graphics::TexturesAtlas;

SceneResources::SceneResources(managers::ResourcesManager* resources, int storyLevel, int storyKind)
    : resourcesManager(resources), level(storyLevel), kind(storyKind) {}

SceneResources::~SceneResources() {
    destroy();
}

std::string SceneResources::atlasUrl(int level) {
    return "level" + std::to_string(level) + "_intro/images";
}

bool SceneResources::hasStory(int level) {
    return level >= 1 && level < static_cast<int>(INTRO_FRAMES_X.size());
}

void SceneResources::load() {
    if (!hasStory(level)) {
        platform::Log::line("Story frames: level " + std::to_string(level) + " has no story");
        return;
    }
    atlasHandle = resourcesManager->texturesProvider->onTexturesAtlasLoaded.add(
        [this](const std::string& url, const std::shared_ptr<TexturesAtlas>& atlas) { onTexturesAtlasLoaded(url, atlas); });
    resourcesManager->texturesProvider->loadTexturesAtlas(atlasUrl(level), false);
}

void SceneResources::onTexturesAtlasLoaded(const std::string& url, const std::shared_ptr<TexturesAtlas>& atlas) {
    if (url != atlasUrl(level)) {
        return;
    }
    resourcesManager->texturesProvider->onTexturesAtlasLoaded.remove(atlasHandle);
    atlasHandle = 0;
    if (!atlas) {
        // Without its pictures the story cannot be told; the scene stays unready rather than skip it.
        platform::Log::line("Story frames: the atlas " + url + " did not load");
        return;
    }
    atlasData = atlas;
    const auto index = static_cast<std::size_t>(level);
    background = std::make_unique<SimpleSprite>(resourcesManager->commonAtlas, "background", 1, 1);
    border = std::make_unique<SimpleSprite>(atlasData, "intro_border", 1, 1);
    if (kind == 1) {
        introFrames = std::make_unique<SimpleSprite>(atlasData, "end", END_FRAMES[index], 1);
    } else {
        introFrames = std::make_unique<SimpleSprite>(atlasData, "intro", INTRO_FRAMES_X[index], INTRO_FRAMES_Y[index]);
        if (level == 1 || level == 5) {
            topSprites.push_back(std::make_unique<SimpleSprite>(atlasData, "top", 1, 1));
        }
    }
    onResourcesLoaded();
}

void SceneResources::destroy() {
    if (atlasHandle != 0) {
        resourcesManager->texturesProvider->onTexturesAtlasLoaded.remove(atlasHandle);
        atlasHandle = 0;
    }
    // The sprites share the atlas; dropping them too lets its texture go now.
    introFrames.reset();
    border.reset();
    topSprites.clear();
    TexturesAtlas::destroy(atlasData);
}

void SceneResources::drawBackground(core::graphics::GameCanvas& canvas) const {
    if (!background) {
        return;
    }
    const int w = background->getWidth();
    if (w <= 1) {
        return; // a picture this narrow cannot tile (and would divide by zero)
    }
    const int last = canvas.getCanvasWidth() / (w - 1);
    for (int i = -1; i <= last; ++i) {
        background->draw(canvas, static_cast<float>(i * (w - 1)), 0.0f, 0);
    }
}

} // namespace com::velk::quillmoor::scenes::introFrames
