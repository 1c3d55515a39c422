#include "app/scenes/game/common/SLevelResources.h"

#include "app/managers/ResourcesManager.h"
#include "core/graphics/ArmatureLoader.h"
#include "core/graphics/SimpleSprite.h"
#include "core/graphics/TexturesAtlas.h"
#include "core/sounds/SoundsProvider.h"

namespace com::velk::quillmoor::scenes::game::common {

using core::graphics::ArmatureComponent;
using core::graphics::ArmatureLoader;
using core::graphics::SimpleSprite;
using core::graphics::TexturesAtlas;

SLevelResources::SLevelResources(managers::ResourcesManager* resources, Settings levelSettings)
    : SceneResourcesBase(resources), settings(std::move(levelSettings)) {}

SLevelResources::~SLevelResources() {
    // The sounds provider outlives the level: its event must not call into a freed object.
    unsubscribeSounds();
}

void SLevelResources::addArmature(std::unique_ptr<ArmatureLoader>& loader, std::string dataName) {
    armatures.push_back({&loader, std::move(dataName)});
}

void SLevelResources::load() {
    for (const Armature& a : armatures) {
        *a.loader = makeAnimationLoader();
    }
    soundsHandle = resourcesManager->soundsProvider->onSoundsLibLoaded.add(
        [this](const std::string& libId) { onSoundsLibLoaded(libId); });

    requestAtlas(COMMON_ATLAS);
    requestAtlas(settings.levelAtlas);
    requestAtlas(settings.miniGamesAtlas);
    resourcesManager->soundsProvider->loadSoundsLib(SOUNDS_LIB, settings.soundsUrl);
    for (const Armature& a : armatures) {
        (*a.loader)->load(a.dataName);
    }
}

void SLevelResources::atlasArrived(const std::string& url, const std::shared_ptr<TexturesAtlas>& atlas) {
    if (destroyed) {
        return;
    }
    if (url == COMMON_ATLAS) {
        commonAtlas = atlas;
    } else if (url == settings.miniGamesAtlas) {
        miniGamesAtlas = atlas;
    } else {
        atlasData1 = atlas;
        makeSprites();
    }
}

std::string SLevelResources::atlasFailedMessage(const std::string& url) const {
    return settings.levelName + ": the atlas " + url + " did not load, the level cannot start";
}

void SLevelResources::onSoundsLibLoaded(const std::string&) {
    checkResourcesLoaded();
}

ArmatureComponent::SpritesTable SLevelResources::makePartsTable(
    const std::shared_ptr<TexturesAtlas>& atlas, const std::vector<std::string>& plainParts,
    const std::vector<std::string>& faceParts, const std::vector<std::pair<std::string, int>>& gridParts) {
    ArmatureComponent::SpritesTable table;
    auto keep = [&](const std::string& name, std::unique_ptr<SimpleSprite> sprite) {
        table[name] = sprite.get();
        partSprites.push_back(std::move(sprite));
    };
    for (const std::string& name : plainParts) {
        keep(name, std::make_unique<SimpleSprite>(atlas, name, 1, 1));
    }
    // Eyes and mouths: three frames stacked, each trimmed by a unit at top and bottom so that
    // neighbouring frames never bleed in.
    for (const std::string& name : faceParts) {
        keep(name, std::make_unique<SimpleSprite>(atlas, name, 1, 3, 0, 1, 0, 2));
    }
    for (const auto& [name, cols] : gridParts) {
        keep(name, std::make_unique<SimpleSprite>(atlas, name, cols, 1));
    }
    return table;
}

void SLevelResources::keepPartSprite(std::unique_ptr<SimpleSprite> sprite) {
    partSprites.push_back(std::move(sprite));
}

bool SLevelResources::otherLoadsDone() const {
    if (destroyed || !resourcesManager->soundsProvider->isLibLoaded(SOUNDS_LIB)) {
        return false;
    }
    for (const Armature& a : armatures) {
        if (!*a.loader || !(*a.loader)->loaded) {
            return false;
        }
    }
    return true;
}

bool SLevelResources::initLoaded() {
    initArmatures();
    ready = true;
    return true;
}

void SLevelResources::unsubscribeSounds() {
    if (soundsHandle != 0) {
        resourcesManager->soundsProvider->onSoundsLibLoaded.remove(soundsHandle);
        soundsHandle = 0;
    }
}

void SLevelResources::destroy() {
    if (destroyed) {
        return;
    }
    destroyed = true;
    unsubscribeSounds();
    resourcesManager->soundsProvider->unloadSoundsLib(SOUNDS_LIB);
    TexturesAtlas::destroy(atlasData1);
    TexturesAtlas::destroy(commonAtlas);
    TexturesAtlas::destroy(miniGamesAtlas);
    releaseAtlas();
    for (const Armature& a : armatures) {
        if (!*a.loader) {
            continue;
        }
        if (!ready) {
            // Nothing was built from the loaders yet: freeing them stops the reads still on their way.
            a.loader->reset();
        } else {
            // The level's armatures still use the data; the loaders go with the level.
            (*a.loader)->destroy();
        }
    }
}

} // namespace com::velk::quillmoor::scenes::game::common
