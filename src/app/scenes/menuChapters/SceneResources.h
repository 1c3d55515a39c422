#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/misc/Event.h"

namespace com::velk::core::graphics {
class GameCanvas;
class SimpleSprite;
class TexturesAtlas;
} // namespace com::velk::core::graphics
namespace com::velk::quillmoor::managers {
class ResourcesManager;
}

namespace com::velk::quillmoor::scenes::menuChapters {

// The chapter menu's pictures: the cards come from the scene's own atlas, the background and the
// continue-or-restart dialog from the common atlas (which stays loaded for the whole run).
class SceneResources {
public:
    static constexpr const char* ATLAS_URL = "menuChapters/images";

    explicit SceneResources(managers::ResourcesManager* resourcesManager);
    ~SceneResources();
    SceneResources(const SceneResources&) = delete;
    SceneResources& operator=(const SceneResources&) = delete;

    void load();
    void onTexturesAtlasLoaded(const std::string& url, const std::shared_ptr<core::graphics::TexturesAtlas>& atlas);
    // Safe to call more than once; the common atlas is never released here.
    void destroy();

    // The common "background" picture tiled across the canvas, neighbours overlapping by one unit.
    void drawBackground(core::graphics::GameCanvas& canvas) const;

    core::misc::Event<> onResourcesLoaded;
    managers::ResourcesManager* resourcesManager;
    std::shared_ptr<core::graphics::TexturesAtlas> atlasData;
    std::unique_ptr<core::graphics::SimpleSprite> background;
    std::unique_ptr<core::graphics::SimpleSprite> chaptersIcons;
    std::unique_ptr<core::graphics::SimpleSprite> border;
    std::unique_ptr<core::graphics::SimpleSprite> levelLock;
    std::unique_ptr<core::graphics::SimpleSprite> lockFade;
    std::unique_ptr<core::graphics::SimpleSprite> unlockButton;
    std::unique_ptr<core::graphics::SimpleSprite> restartMenu;
    std::unique_ptr<core::graphics::SimpleSprite> menuButtons;
    std::unique_ptr<core::graphics::SimpleSprite> menuIcons;

private:
    std::uint64_t atlasHandle = 0;
};

} // namespace com::velk::quillmoor::scenes::menuChapters
