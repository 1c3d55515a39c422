/*
 * Owns the about page's sprites and fills in the loading steps of SceneResourcesBase for them,
 * while IntroAbout draws straight from the public members.
 */
#pragma once

#include <array>
#include <memory>
#include <string>

#include "app/scenes/SceneResourcesBase.h"

namespace com::velk::core::graphics {
class GameCanvas;
class SimpleSprite;
} // namespace com::velk::core::graphics

namespace com::velk::quillmoor::scenes::introAbout {

// The about page's six floating pictures, from its own atlas, and the common background.
class SceneResources : public SceneResourcesBase {
public:
    static constexpr const char* ATLAS_URL = "introAbout/images";
    // IntroAbout has a constant of the same value, and a static_assert there stops the build when
    // only one is changed.
    static constexpr int ITEMS_COUNT = 6;

    explicit SceneResources(managers::ResourcesManager* resourcesManager);
    // Defined in the .cpp, where SimpleSprite is complete, as unique_ptr needs for deleting it.
    ~SceneResources() override;

    void load() override;
    void destroy() override;
    void drawBackground(core::graphics::GameCanvas& canvas) const { tileBackground(background.get(), canvas); }

    std::unique_ptr<core::graphics::SimpleSprite> background;
    // item1 ... item6
    std::array<std::unique_ptr<core::graphics::SimpleSprite>, ITEMS_COUNT> items;

protected:
    void makeSprites() override;
    std::string atlasFailedMessage(const std::string& url) const override;
};

} // namespace com::velk::quillmoor::scenes::introAbout
