#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/scenes/SceneResourcesBase.h"

namespace com::velk::core::graphics {
class GameCanvas;
class SimpleSprite;
} // namespace com::velk::core::graphics

namespace com::velk::quillmoor::scenes::introFrames {

// The pictures of one level's story: before the level (kind 0) a grid of opening pictures, after it
// (kind 1) a row of closing ones, from the atlas "level" + level + "_intro/images".
class SceneResources : public SceneResourcesBase {
public:
    // Indexed by level; entry 0 belongs to no level.
    static constexpr std::array<int, 8> INTRO_FRAMES_X = {0, 5, 3, 5, 4, 4, 4, 3};
    static constexpr std::array<int, 8> INTRO_FRAMES_Y = {0, 1, 2, 1, 1, 1, 1, 1};
    static constexpr std::array<int, 8> END_FRAMES = {0, 3, 3, 4, 3, 4, 3, 3};

    SceneResources(managers::ResourcesManager* resourcesManager, int level, int kind);
    ~SceneResources() override;

    static std::string atlasUrl(int level);
    // Levels 1 to 7 have a story.
    static bool hasStory(int level);

    void load() override;
    void destroy() override;
    void drawBackground(core::graphics::GameCanvas& canvas) const { tileBackground(background.get(), canvas); }

    int level;
    int kind;
    std::unique_ptr<core::graphics::SimpleSprite> background;
    std::unique_ptr<core::graphics::SimpleSprite> introFrames;
    std::vector<std::unique_ptr<core::graphics::SimpleSprite>> topSprites;
    std::unique_ptr<core::graphics::SimpleSprite> border;

protected:
    void makeSprites() override;
    std::string atlasFailedMessage(const std::string& url) const override;
};

} // namespace com::velk::quillmoor::scenes::introFrames
