/*
 * Chooses and cuts the pictures for one level and one kind of story. load turns away levels
 * outside the tables before it requests the atlas, and makeSprites then uses the level as an index
 * into those tables for the size of the grid.
 */
#include "app/scenes/introFrames/SceneResources.h"

#include "app/managers/ResourcesManager.h"
#include "core/graphics/SimpleSprite.h"
#include "platform/Log.h"

namespace com::velk::quillmoor::scenes::introFrames {

using core::graphics::SimpleSprite;

SceneResources::SceneResources(managers::ResourcesManager* resources, int storyLevel, int storyKind)
    : SceneResourcesBase(resources), level(storyLevel), kind(storyKind) {}

SceneResources::~SceneResources() {
    destroy();
}

std::string SceneResources::atlasUrl(int level) {
    return "level" + std::to_string(level) + "_intro/images";
}

// The tables have 8 entries with 0 unused, so 7 is the highest level. A further level needs an
// entry in all three tables.
bool SceneResources::hasStory(int level) {
    return level >= 1 && level < static_cast<int>(INTRO_FRAMES_X.size());
}

void SceneResources::load() {
    if (!hasStory(level)) {
        platform::Log::line("Story frames: level " + std::to_string(level) + " has no story");
        return;
    }
    requestAtlas(atlasUrl(level));
}

std::string SceneResources::atlasFailedMessage(const std::string& url) const {
    // Without its pictures the story cannot be told; the scene stays unready rather than skip it.
    return "Story frames: the atlas " + url + " did not load";
}

void SceneResources::makeSprites() {
    const auto index = static_cast<std::size_t>(level);
    background = std::make_unique<SimpleSprite>(resourcesManager->commonAtlas, "background", 1, 1);
    border = std::make_unique<SimpleSprite>(atlasData, "intro_border", 1, 1);
    if (kind == 1) {
        // Level 3 has END_FRAMES 4, so "end" is cut as one row of 4.
        introFrames = std::make_unique<SimpleSprite>(atlasData, "end", END_FRAMES[index], 1);
    } else {
        // Columns by rows: level 2 has 3 by 2, six pictures, while level 1 has 5 by 1.
        introFrames = std::make_unique<SimpleSprite>(atlasData, "intro", INTRO_FRAMES_X[index], INTRO_FRAMES_Y[index]);
        // IntroFrames checks topSprites for being empty before it takes entry 0, so the other
        // levels add nothing.
        if (level == 1 || level == 5) {
            topSprites.push_back(std::make_unique<SimpleSprite>(atlasData, "top", 1, 1));
        }
    }
}

void SceneResources::destroy() {
    // The sprites share the atlas; dropping them too lets its texture go now.
    introFrames.reset();
    border.reset();
    // makeSprites appends to this list, so it has to be emptied before sprites are made anew.
    topSprites.clear();
    releaseAtlas();
}

} // namespace com::velk::quillmoor::scenes::introFrames
