/*
 * Requests the chapter menu's atlas and cuts its sprites, some from that atlas and some from the
 * common one. The two groups end differently: destroy drops the sprites of the scene's atlas,
 * while those of the common atlas live as long as this object.
 */
#include "app/scenes/menuChapters/SceneResources.h"

#include "app/managers/ResourcesManager.h"
#include "core/graphics/SimpleSprite.h"

namespace com::velk::quillmoor::scenes::menuChapters {

using core::graphics::SimpleSprite;

SceneResources::SceneResources(managers::ResourcesManager* resources) : SceneResourcesBase(resources) {}

// Calls this class's own destroy, which the base destructor could no longer reach. After an
// earlier destroy the resets find empty pointers and do nothing.
SceneResources::~SceneResources() {
    destroy();
}

void SceneResources::load() {
    requestAtlas(ATLAS_URL);
}

std::string SceneResources::atlasFailedMessage(const std::string& url) const {
    // Without the cards there is nothing to choose from; the scene stays unready.
    return "Chapter menu: the atlas " + url + " did not load";
}

void SceneResources::makeSprites() {
    const auto& common = resourcesManager->commonAtlas;
    background = std::make_unique<SimpleSprite>(common, "background", 1, 1);
    restartMenu = std::make_unique<SimpleSprite>(common, "restart_bg", 1, 1);
    menuButtons = std::make_unique<SimpleSprite>(common, "menu_buttons", 5, 1);
    menuIcons = std::make_unique<SimpleSprite>(common, "menu_icons", 8, 1);
    // A 3 by 3 grid, so nine card pictures share one sprite and are picked by frame number.
    chaptersIcons = std::make_unique<SimpleSprite>(atlasData, "level_icons", 3, 3);
    border = std::make_unique<SimpleSprite>(atlasData, "level_border", 1, 1);
    lockFade = std::make_unique<SimpleSprite>(atlasData, "lock_fade", 1, 1);
    levelLock = std::make_unique<SimpleSprite>(atlasData, "menu_level_lock", 1, 1);
    unlockButton = std::make_unique<SimpleSprite>(atlasData, "unlock_button", 1, 1);
}

void SceneResources::destroy() {
    // The sprites share the atlas; dropping them too lets its texture go now.
    chaptersIcons.reset();
    border.reset();
    lockFade.reset();
    levelLock.reset();
    unlockButton.reset();
    releaseAtlas();
}

} // namespace com::velk::quillmoor::scenes::menuChapters
