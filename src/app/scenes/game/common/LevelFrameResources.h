#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "app/scenes/game/common/SLevelResources.h"

namespace com::velk::core::graphics {
class ArmatureLoader;
class SimpleSprite;
class TexturesAtlas;
} // namespace com::velk::core::graphics

namespace com::velk::quillmoor::scenes::game::common {

// What every level's resources hold and do the same way: the common atlas, the level's own atlases
// and its mini-games' atlas, the two cats' armatures beside the level's own creatures, the inventory
// and dropped-item sheets, and the load, the readiness check and the teardown of all of them. The
// level names its own atlases and its armatures, cuts its sprites and builds its part tables.
class LevelFrameResources : public SLevelResources {
public:
    static constexpr const char* COMMON_ATLAS = "level_common/images";
    static constexpr const char* VAROD_ARMATURE = "gameVarod_ske";
    static constexpr const char* ZUVU_ARMATURE = "gameZuvu_ske";

    ~LevelFrameResources() override;

    // The common atlas, the level's own, the mini-games' one, the sound library, then the armatures'
    // reads in the level's order.
    void load() override;
    // Lets go of the loads and the library; whatever arrives afterwards is dropped.
    void destroy() override;

    std::shared_ptr<core::graphics::TexturesAtlas> commonAtlas;
    std::shared_ptr<core::graphics::TexturesAtlas> miniGamesAtlas;
    std::unique_ptr<core::graphics::ArmatureLoader> varodAnimationLoader;
    std::unique_ptr<core::graphics::ArmatureLoader> zuvuAnimationLoader;

    // Frame N pictures inventory item N.
    std::shared_ptr<core::graphics::SimpleSprite> inventory;
    // Frame N pictures dropped item N while it falls and lies on the ground.
    std::unique_ptr<core::graphics::SimpleSprite> dd_items;

protected:
    // ownAtlases: the level's own atlases in loading order, each with the field that keeps it and the
    // cutting of its sprites. ownArmatures: its own creatures' loaders with their files, read after the
    // two cats'.
    LevelFrameResources(managers::ResourcesManager* resourcesManager, std::string soundsUrl, int levelNumber,
                        const char* miniGamesAtlasUrl, std::vector<AtlasField> ownAtlases,
                        std::initializer_list<ArmatureFile> ownArmatures);

    void atlasArrived(const std::string& url, const std::shared_ptr<core::graphics::TexturesAtlas>& atlas) override;
    bool otherLoadsDone() const override;

    // Every loader with its file, in loading order: the cats first.
    std::vector<ArmatureFile> armatures;

private:
    const char* miniGamesAtlasUrl;
    const std::vector<AtlasField> levelAtlases;
};

} // namespace com::velk::quillmoor::scenes::game::common
