/*
 * Loads a level's three atlases, its sound library and its armature files, and reports when the
 * non-atlas loads are done. The level registers its armatures first; load then creates the
 * loaders, subscribes to the sounds and sends out the requests. Arriving atlases are sorted into
 * their fields by url, and the level's own one triggers the cutting of sprites. The destroyed flag
 * makes late atlas arrivals do nothing, and the ready flag decides how destroy treats the loaders.
 */
#include "app/scenes/game/common/LevelResourcesBase.h"

#include "app/managers/ResourcesManager.h"
#include "core/graphics/ArmatureLoader.h"
#include "core/graphics/SimpleSprite.h"
#include "core/graphics/TexturesAtlas.h"
#include "core/graphics/TexturesProvider.h"
#include "core/sounds/SoundsProvider.h"

namespace com::velk::quillmoor::scenes::game::common {

using core::graphics::ArmatureComponent;
using core::graphics::ArmatureLoader;
using core::graphics::SimpleSprite;
using core::graphics::TexturesAtlas;

LevelResourcesBase::LevelResourcesBase(managers::ResourcesManager* resources, Settings levelSettings)
    : SceneResourcesBase(resources), settings(std::move(levelSettings)) {}

LevelResourcesBase::~LevelResourcesBase() {
    // The sounds provider outlives the level: its event must not call into a freed object.
    unsubscribeSounds();
}

// Keeps the address of the caller's pointer, which load fills later, so that field must stay in
// place as long as this object uses it. Entries have to be added before load, which creates a
// loader for each one listed.
void LevelResourcesBase::addArmature(std::unique_ptr<ArmatureLoader>& loader, std::string file) {
    armatures.push_back({&loader, std::move(file)});
}

void LevelResourcesBase::load() {
    // All loaders are created before any request goes out. If an answer comes at once,
    // otherLoadsDone then finds each loader present but not yet loaded, and reports false.
    for (Armature& a : armatures) {
        *a.loader = makeAnimationLoader();
    }
    soundsHandle = resourcesManager->soundsProvider->onSoundsLibLoaded.add(
        [this](const std::string& libId) { onSoundsLibLoaded(libId); });

    requestAtlas(COMMON_ATLAS);
    requestAtlas(settings.levelAtlas);
    requestAtlas(settings.miniGamesAtlas);
    resourcesManager->soundsProvider->loadSoundsLib(SOUNDS_LIB, settings.soundsUrl);
    for (Armature& a : armatures) {
        (*a.loader)->load(a.file);
    }
}

void LevelResourcesBase::atlasArrived(const std::string& url, const std::shared_ptr<TexturesAtlas>& atlas) {
    if (destroyed) {
        return;
    }
    if (url == COMMON_ATLAS) {
        commonAtlas = atlas;
    } else if (url == settings.miniGamesAtlas) {
        // Any url other than the two shared ones counts as the level's atlas. atlasData1 has to be
        // set before makeSprites, since cut reads from it.
        miniGamesAtlas = atlas;
    } else {
        atlasData1 = atlas;
        makeSprites();
    }
}

std::string LevelResourcesBase::atlasFailedMessage(const std::string& url) const {
    return settings.levelName + ": the atlas " + url + " did not load, the level cannot start";
}

std::unique_ptr<SimpleSprite> LevelResourcesBase::cut(const char* name, int cols, int rows) const {
    return std::make_unique<SimpleSprite>(atlasData1, name, cols, rows);
}

// The library's id is ignored: an event for another library only repeats the check, and
// otherLoadsDone asks for SOUNDS_LIB by itself.
void LevelResourcesBase::onSoundsLibLoaded(const std::string&) {
    checkResourcesLoaded();
}

void LevelResourcesBase::keepPart(ArmatureComponent::SpritesTable& table, const std::string& partName,
                                  std::unique_ptr<SimpleSprite> sprite) {
    // The table holds a bare pointer while partSprites owns the sprite, so a table is usable only
    // as long as this object lives. A repeated name replaces the table entry, but the earlier
    // sprite stays owned.
    table[partName] = sprite.get();
    partSprites.push_back(std::move(sprite));
}

ArmatureComponent::SpritesTable LevelResourcesBase::makePartsTable(
    const std::shared_ptr<TexturesAtlas>& atlas, const std::vector<std::string>& plainParts,
    const std::vector<std::string>& faceParts, const std::vector<std::pair<std::string, int>>& gridParts) {
    ArmatureComponent::SpritesTable table;
    for (const std::string& name : plainParts) {
        keepPart(table, name, std::make_unique<SimpleSprite>(atlas, name, 1, 1));
    }
    // Neighbouring frames of a stacked sheet must never bleed in.
    for (const std::string& name : faceParts) {
        keepPart(table, name, std::make_unique<SimpleSprite>(atlas, name, 1, 3, 0, 1, 0, 2));
    }
    for (const auto& [name, cols] : gridParts) {
        keepPart(table, name, std::make_unique<SimpleSprite>(atlas, name, cols, 1));
    }
    return table;
}

// False after destroy, so a late answer cannot report the level as loaded. An empty loader
// pointer, as before load, also counts as unfinished.
bool LevelResourcesBase::otherLoadsDone() const {
    if (destroyed) {
        return false;
    }
    for (const Armature& a : armatures) {
        if (!*a.loader || !(*a.loader)->loaded) {
            return false;
        }
    }
    return resourcesManager->soundsProvider->isLibLoaded(SOUNDS_LIB);
}

bool LevelResourcesBase::initLoaded() {
    initArmatures();
    // Set only after the armatures are built, because from then on destroy must keep the loader
    // objects alive.
    ready = true;
    return true;
}

void LevelResourcesBase::unsubscribeSounds() {
    // A handle of 0 means no subscription. Resetting it lets destroy and the destructor both call
    // this without removing the handler twice.
    if (soundsHandle != 0) {
        resourcesManager->soundsProvider->onSoundsLibLoaded.remove(soundsHandle);
        soundsHandle = 0;
    }
}

void LevelResourcesBase::destroy() {
    if (destroyed) {
        return;
    }
    // Raised before anything is released, so a callback during the teardown already sees the level
    // as gone and a second destroy returns early.
    destroyed = true;
    unsubscribeSounds();
    resourcesManager->soundsProvider->unloadSoundsLib(SOUNDS_LIB);
    TexturesAtlas::destroy(atlasData1);
    TexturesAtlas::destroy(commonAtlas);
    TexturesAtlas::destroy(miniGamesAtlas);
    releaseAtlas();
    for (Armature& a : armatures) {
        // A loader is still empty when destroy comes before load.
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
