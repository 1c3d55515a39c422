#include "app/scenes/game/common/LevelFrameResources.h"

#include "core/graphics/ArmatureLoader.h"
#include "core/graphics/SimpleSprite.h"
#include "core/graphics/TexturesAtlas.h"

namespace com::velk::quillmoor::scenes::game::common {

using core::graphics::TexturesAtlas;

LevelFrameResources::LevelFrameResources(managers::ResourcesManager* resources, std::string soundsUrl, int level,
                                         const char* miniGamesUrl)
    : SLevelResources(resources, std::move(soundsUrl), level), miniGamesAtlasUrl(miniGamesUrl) {}

LevelFrameResources::~LevelFrameResources() = default;

void LevelFrameResources::load() {
    std::vector<const char*> urls = {COMMON_ATLAS};
    for (const AtlasField& own : levelAtlases()) {
        urls.push_back(own.url);
    }
    urls.push_back(miniGamesAtlasUrl);
    loadLevel(urls, armatureFiles());
}

void LevelFrameResources::atlasArrived(const std::string& url, const std::shared_ptr<TexturesAtlas>& atlas) {
    std::vector<AtlasField> fields = {{COMMON_ATLAS, &commonAtlas}, {miniGamesAtlasUrl, &miniGamesAtlas}};
    for (AtlasField& own : levelAtlases()) {
        fields.push_back(std::move(own));
    }
    keepAtlas(url, atlas, fields);
}

bool LevelFrameResources::otherLoadsDone() const {
    return soundsAndLoadersDone(armatureFiles());
}

void LevelFrameResources::destroy() {
    std::vector<std::shared_ptr<TexturesAtlas>*> atlases;
    for (const AtlasField& own : levelAtlases()) {
        atlases.push_back(own.field);
    }
    atlases.push_back(&commonAtlas);
    atlases.push_back(&miniGamesAtlas);
    destroyLevel(atlases, armatureFiles());
}

} // namespace com::velk::quillmoor::scenes::game::common
