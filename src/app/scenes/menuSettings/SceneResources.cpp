#include "app/scenes/menuSettings/SceneResources.h"

#include "app/managers/ResourcesManager.h"
#include "core/graphics/GameCanvas.h"
#include "core/graphics/SimpleSprite.h"

namespace com::velk::quillmoor::scenes::menuSettings {

using core::graphics::SimpleSprite;

SceneResources::SceneResources(managers::ResourcesManager* resources) : resourcesManager(resources) {}

void SceneResources::load() {
    const auto& common = resourcesManager->commonAtlas;
    background = std::make_unique<SimpleSprite>(common, "background", 1, 1);
    menuButtons = std::make_unique<SimpleSprite>(common, "menu_buttons", 5, 1);
    menuIcons = std::make_unique<SimpleSprite>(common, "menu_icons", 8, 1);
    flagIcons = std::make_unique<SimpleSprite>(common, "flag_icons", 6, 2);
    onResourcesLoaded();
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

} // namespace com::velk::quillmoor::scenes::menuSettings
