#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/scenes/SceneResourcesBase.h"
#include "core/graphics/ArmatureComponent.h"
#include "core/misc/Event.h"

namespace com::velk::core::graphics {
class ArmatureLoader;
class SimpleSprite;
class TexturesAtlas;
} // namespace com::velk::core::graphics

namespace com::velk::quillmoor::scenes::game::common {

// What the resources of every level share: the atlas all levels use, the level's own atlas and its
// mini-games atlas, the sound library "level", and the armatures of its characters. Ready once all of
// them have arrived, whatever their order, and only once; a load that never arrives leaves it waiting.
//
// A level's resources pass their urls in Settings, name each armature with addArmature in their
// constructor, cut their sprites in makeSprites (called when the level atlas arrives) and build the
// part tables in initArmatures.
class LevelResourcesBase : public SceneResourcesBase {
public:
    using onResourcesLoadedAction = core::misc::Event<>::Handler;

    static constexpr const char* COMMON_ATLAS = "level_common/images";
    static constexpr const char* SOUNDS_LIB = "level";

    struct Settings {
        // "Level 2", for the log.
        std::string levelName;
        std::string levelAtlas;
        std::string miniGamesAtlas;
        std::string soundsUrl;
    };

    LevelResourcesBase(managers::ResourcesManager* resourcesManager, Settings settings);
    ~LevelResourcesBase() override;

    void load() override;
    void onSoundsLibLoaded(const std::string& libId);
    // Lets go of the loads and the library; whatever arrives afterwards is dropped.
    void destroy() override;

    core::misc::Event<>::Handle addOnResourcesLoaded(onResourcesLoadedAction action) {
        return onResourcesLoaded.add(std::move(action));
    }
    void removeOnResourcesLoaded(core::misc::Event<>::Handle handle) { onResourcesLoaded.remove(handle); }

    bool isReady() const { return ready; }
    bool isDestroyed() const { return destroyed; }

    std::shared_ptr<core::graphics::TexturesAtlas> atlasData1;
    std::shared_ptr<core::graphics::TexturesAtlas> commonAtlas;
    std::shared_ptr<core::graphics::TexturesAtlas> miniGamesAtlas;

protected:
    // The loader is made (reporting to onAnimationLoaded) and reads the file in load(), in the order
    // of the calls.
    void addArmature(std::unique_ptr<core::graphics::ArmatureLoader>& loader, std::string file);
    // Every armature is in: give each loader its part table.
    virtual void initArmatures() = 0;

    // The part-name table of one armature: every part cut from the atlas under its own name. Eyes and
    // mouths are three frames stacked, each trimmed by a unit at top and bottom; grid parts are cols x 1.
    core::graphics::ArmatureComponent::SpritesTable makePartsTable(
        const std::shared_ptr<core::graphics::TexturesAtlas>& atlas, const std::vector<std::string>& plainParts,
        const std::vector<std::string>& faceParts, const std::vector<std::pair<std::string, int>>& gridParts);
    // A part drawn with a sprite of its own; the table keeps only a pointer to it.
    void keepPart(core::graphics::ArmatureComponent::SpritesTable& table, const std::string& partName,
                  std::unique_ptr<core::graphics::SimpleSprite> sprite);
    // A sprite of the level atlas, cols x rows frames.
    std::unique_ptr<core::graphics::SimpleSprite> cut(const char* name, int cols, int rows) const;

    void atlasArrived(const std::string& url, const std::shared_ptr<core::graphics::TexturesAtlas>& atlas) override;
    std::string atlasFailedMessage(const std::string& url) const override;
    bool otherLoadsDone() const override;
    bool initLoaded() override;

private:
    struct Armature {
        std::unique_ptr<core::graphics::ArmatureLoader>* loader;
        std::string file;
    };

    void unsubscribeSounds();

    Settings settings;
    std::vector<Armature> armatures;
    std::uint64_t soundsHandle = 0;
    // The sprites the armatures draw their parts with.
    std::vector<std::unique_ptr<core::graphics::SimpleSprite>> partSprites;
    bool ready = false;
    bool destroyed = false;
};

} // namespace com::velk::quillmoor::scenes::game::common
