/*
 * Gathers a level's shared and own atlases and armatures into lists and hands them to the base
 * class for loading, checking and teardown. Each entry pairs a file with the address of the field
 * that receives it, so load, atlasArrived and destroy must cover the same set.
 */
#include "app/scenes/game/common/LevelFrameResources.h"

#include "core/graphics/ArmatureLoader.h"
#include "core/graphics/SimpleSprite.h"
#include "core/graphics/TexturesAtlas.h"

namespace com::velk::quillmoor::scenes::game::common {

using core::graphics::TexturesAtlas;

LevelFrameResources::LevelFrameResources(managers::ResourcesManager* resources, std::string soundsUrl, int level,
                                         const char* miniGamesUrl, std::vector<AtlasField> ownAtlases,
                                         std::initializer_list<ArmatureFile> ownArmatures)
    : SLevelResources(resources, std::move(soundsUrl), level),
      armatures{{&varodAnimationLoader, VAROD_ARMATURE}, {&zuvuAnimationLoader, ZUVU_ARMATURE}},
      miniGamesAtlasUrl(miniGamesUrl), levelAtlases(std::move(ownAtlases)) {
    // The cats' two entries are already in the list, so the level's own creatures follow them in
    // loading order.
    armatures.insert(armatures.end(), ownArmatures.begin(), ownArmatures.end());
}

// Defined here, where ArmatureLoader and SimpleSprite are complete; the header only declares them,
// and unique_ptr needs the full type to delete its object.
LevelFrameResources::~LevelFrameResources() = default;

void LevelFrameResources::load() {
    std::vector<const char*> urls = {COMMON_ATLAS};
    for (const AtlasField& own : levelAtlases) {
        urls.push_back(own.url);
    }
    urls.push_back(miniGamesAtlasUrl);
    loadLevel(urls, armatures);
}

void LevelFrameResources::atlasArrived(const std::string& url, const std::shared_ptr<TexturesAtlas>& atlas) {
    // Both shared atlases are matched by the same urls that load requests; one missing here would
    // have no field to go to.
    std::vector<AtlasField> fields = {{COMMON_ATLAS, &commonAtlas}, {miniGamesAtlasUrl, &miniGamesAtlas}};
    fields.insert(fields.end(), levelAtlases.begin(), levelAtlases.end());
    keepAtlas(url, atlas, fields);
}

bool LevelFrameResources::otherLoadsDone() const {
    return soundsAndLoadersDone(armatures);
}

void LevelFrameResources::destroy() {
    // Pointers to the fields rather than copies of the shared pointers, so the teardown acts on
    // the members themselves.
    std::vector<std::shared_ptr<TexturesAtlas>*> atlases;
    for (const AtlasField& own : levelAtlases) {
        atlases.push_back(own.field);
    }
    atlases.push_back(&commonAtlas);
    atlases.push_back(&miniGamesAtlas);
    destroyLevel(atlases, armatures);
}

} // namespace com::velk::quillmoor::scenes::game::common
