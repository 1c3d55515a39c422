#pragma once

#include <memory>
#include <string>

#include "app/scenes/SceneResourcesBase.h"

namespace com::velk::core::graphics {
class GameCanvas;
class SimpleSprite;
} // namespace com::velk::core::graphics

namespace com::velk::quillmoor::scenes::menuChapters {

// The chapter menu's pictures: the cards come from the scene's own atlas, the background and the
// continue-or-restart dialog from the common atlas (which stays loaded for the whole run).
class SceneResources : public SceneResourcesBase {
public:
    static constexpr const char* ATLAS_URL = "menuChapters/images";

    explicit SceneResources(managers::ResourcesManager* resourcesManager);
    ~SceneResources() override;

    void load() override;
    // Safe to call more than once; the common atlas is never released here.
    void destroy() override;

    // The common "background" picture tiled across the canvas, neighbours overlapping by one unit.
    void drawBackground(core::graphics::GameCanvas& canvas) const { tileBackground(background.get(), canvas); }

    std::unique_ptr<core::graphics::SimpleSprite> background;
    std::unique_ptr<core::graphics::SimpleSprite> chaptersIcons;
    std::unique_ptr<core::graphics::SimpleSprite> border;
    std::unique_ptr<core::graphics::SimpleSprite> levelLock;
    std::unique_ptr<core::graphics::SimpleSprite> lockFade;
    std::unique_ptr<core::graphics::SimpleSprite> unlockButton;
    std::unique_ptr<core::graphics::SimpleSprite> restartMenu;
    std::unique_ptr<core::graphics::SimpleSprite> menuButtons;
    std::unique_ptr<core::graphics::SimpleSprite> menuIcons;

protected:
    void makeSprites() override;
    std::string atlasFailedMessage(const std::string& url) const override;
};

} // namespace com::velk::quillmoor::scenes::menuChapters
