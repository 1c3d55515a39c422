/*
 * Requests what a level draws and plays, files it as it arrives and lets go of it at the end.
 * loadLevel starts the requests, keepAtlas stores an arriving atlas in its field, and
 * soundsAndLoadersDone tells whether the sounds and armature reads have finished. destroyLevel
 * sets the destroyed mark, after which arriving atlases are dropped and soundsAndLoadersDone stays
 * false. The ready mark is only read here, to choose how a loader is released.
 */
#include "app/scenes/game/common/SLevelResources.h"

#include "app/managers/ResourcesManager.h"
#include "core/graphics/ArmatureLoader.h"
#include "core/graphics/SimpleSprite.h"
#include "core/graphics/TexturesAtlas.h"

namespace com::velk::quillmoor::scenes::game::common {

using core::graphics::ArmatureComponent;
using core::graphics::SimpleSprite;
using core::graphics::TexturesAtlas;

SLevelResources::SLevelResources(managers::ResourcesManager* resources, std::string url)
    : SceneResourcesBase(resources), soundsUrl(std::move(url)) {}

SLevelResources::SLevelResources(managers::ResourcesManager* resources, std::string url, int level)
    : SceneResourcesBase(resources), soundsUrl(std::move(url)), levelNumber(level) {}

// Defined here because partSprites needs the full SimpleSprite type to delete its sprites, and the
// header only declares that class.
SLevelResources::~SLevelResources() = default;

std::string SLevelResources::atlasFailedMessage(const std::string& url) const {
    // The two-argument constructor leaves levelNumber at 0, so such a level logs the base class's
    // line.
    if (levelNumber <= 0) {
        return SceneResourcesBase::atlasFailedMessage(url);
    }
    return "Level " + std::to_string(levelNumber) + ": the atlas " + url + " did not load, the level cannot start";
}

void SLevelResources::loadLevel(std::span<const char* const> atlasUrls, std::span<const ArmatureFile> armatures) {
    // All loaders are created before the first request, so a readiness check run in between finds
    // each one present.
    for (const ArmatureFile& armature : armatures) {
        *armature.loader = makeAnimationLoader();
    }
    for (const char* url : atlasUrls) {
        requestAtlas(url);
    }
    loadSounds();
    for (const ArmatureFile& armature : armatures) {
        (*armature.loader)->load(armature.file);
    }
}

bool SLevelResources::soundsAndLoadersDone(std::span<const ArmatureFile> armatures) const {
    if (destroyed || !soundsLoaded()) {
        return false;
    }
    // Finished is enough: a creature whose file did not come plays without its animation (the data
    // folder said why), as one whose file is broken does.
    for (const ArmatureFile& armature : armatures) {
        // A loader not created yet counts as pending; with an empty armature list the sounds alone
        // decide.
        if (!*armature.loader || !(*armature.loader)->finished) {
            return false;
        }
    }
    return true;
}

void SLevelResources::destroyLevel(std::span<std::shared_ptr<TexturesAtlas>* const> atlases,
                                   std::span<const ArmatureFile> armatures) {
    if (destroyed) {
        return;
    }
    // Marked before the releases, so a keepAtlas or second destroyLevel call made during them
    // returns at once.
    destroyed = true;
    releaseSounds();
    // The sprites in partSprites are not freed here; they last as long as this object, and so do
    // the raw pointers in the part tables.
    for (std::shared_ptr<TexturesAtlas>* atlas : atlases) {
        TexturesAtlas::destroy(*atlas);
    }
    releaseAtlas();
    for (const ArmatureFile& armature : armatures) {
        releaseLoader(*armature.loader);
    }
}

void SLevelResources::keepAtlas(const std::string& url, const std::shared_ptr<TexturesAtlas>& atlas,
                                std::span<const AtlasField> fields) {
    if (destroyed) {
        return;
    }
    for (const AtlasField& f : fields) {
        // Compared by content; the first match ends the search, and a url that matches no field is
        // ignored.
        if (url == f.url) {
            *f.field = atlas;
            // cutSprites takes no argument, so the field is filled first for it to read the atlas
            // from.
            if (f.cutSprites) {
                f.cutSprites();
            }
            return;
        }
    }
}

std::vector<SLevelResources::PartCut> SLevelResources::partsByName(std::initializer_list<const char*> plain,
                                                                   std::initializer_list<const char*> faces,
                                                                   bool fromCommon) {
    // Only the name pointers are stored, so the names must outlive the returned parts, as string
    // literals do.
    std::vector<PartCut> parts;
    for (const char* name : plain) {
        parts.push_back({.name = name, .fromCommon = fromCommon});
    }
    for (const char* name : faces) {
        parts.push_back({.name = name, .eyeSheet = true, .fromCommon = fromCommon});
    }
    return parts;
}

void SLevelResources::loadSounds() {
    requestSoundsLib(SOUNDS_LIB, soundsUrl);
}

bool SLevelResources::soundsLoaded() const {
    // Answered is enough: a level whose list is missing or broken plays silent (its loader said why).
    return soundsLibsAnswered();
}

void SLevelResources::releaseSounds() {
    releaseSoundsLibs();
}

void SLevelResources::releaseLoader(std::unique_ptr<core::graphics::ArmatureLoader>& loader) {
    if (!loader) {
        return;
    }
    // A reset leaves the caller's pointer null, so a repeated call returns above; after destroy
    // the pointer stays set.
    if (!ready) {
        loader.reset();
    } else {
        loader->destroy();
    }
}

std::unique_ptr<SimpleSprite> SLevelResources::cut(const std::shared_ptr<TexturesAtlas>& atlas, const char* name,
                                                   int cols, int rows) {
    return std::make_unique<SimpleSprite>(atlas, name, cols, rows);
}

ArmatureComponent::SpritesTable SLevelResources::makePartsTable(const std::vector<PartCut>& parts,
                                                                const std::shared_ptr<TexturesAtlas>& levelAtlas,
                                                                const std::shared_ptr<TexturesAtlas>& commonAtlas) {
    ArmatureComponent::SpritesTable table;
    for (const PartCut& part : parts) {
        const std::shared_ptr<TexturesAtlas>& atlas = part.fromCommon ? commonAtlas : levelAtlas;
        // An eye sheet is always cut as 1 column by 3 rows; the part's own cols and rows are not
        // read.
        auto sprite = part.eyeSheet ? std::make_unique<SimpleSprite>(atlas, part.name, 1, 3, 0, 1, 0, 2)
                                    : std::make_unique<SimpleSprite>(atlas, part.name, part.cols, part.rows);
        // The table borrows the sprite; moving its owner into partSprites does not move the sprite
        // itself, so the pointer holds even when the vector grows.
        table[part.name] = sprite.get();
        partSprites.push_back(std::move(sprite));
    }
    return table;
}

} // namespace com::velk::quillmoor::scenes::game::common
