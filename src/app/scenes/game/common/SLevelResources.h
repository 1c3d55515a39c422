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
class TexturesAtlas;
} // namespace com::velk::core::graphics

namespace com::velk::quillmoor::scenes::game::common {

// What every level's resources load alike: the shared level atlas, the level's own atlas (whose
// sprites are cut at once), its mini-games atlas, its sound library under the id "level" and its
// armatures. Ready once everything has arrived; a load that never arrives leaves it waiting.
//
// A level names its urls in the Settings, registers its armature loaders in its constructor
// (addArmature), cuts its sprites in makeSprites and builds the armatures' part tables in
// initArmatures.
class SLevelResources : public SceneResourcesBase {
public:
    static constexpr const char* COMMON_ATLAS = "level_common/images";
    static constexpr const char* SOUNDS_LIB = "level";

    struct Settings {
        std::string levelAtlas;
        std::string miniGamesAtlas;
        std::string soundsUrl;
        // How the level calls itself in log lines ("Level 3").
        std::string levelName;
    };

    SLevelResources(managers::ResourcesManager* resourcesManager, Settings settings);
    ~SLevelResources() override;

    // The loaders, then the atlases, the sound library and the armature data, in that order.
    void load() override;
    void onSoundsLibLoaded(const std::string& libId);
    // Lets go of the loads and the library; whatever arrives afterwards is dropped.
    void destroy() override;

    core::misc::Event<>::Handle addOnResourcesLoaded(core::misc::Event<>::Handler action) {
        return onResourcesLoaded.add(std::move(action));
    }
    void removeOnResourcesLoaded(core::misc::Event<>::Handle handle) { onResourcesLoaded.remove(handle); }

    bool isReady() const { return ready; }
    bool isDestroyed() const { return destroyed; }
    const Settings& getSettings() const { return settings; }

    std::shared_ptr<core::graphics::TexturesAtlas> atlasData1;
    std::shared_ptr<core::graphics::TexturesAtlas> commonAtlas;
    std::shared_ptr<core::graphics::TexturesAtlas> miniGamesAtlas;

protected:
    // The loader field is filled by load() and reads the armature data of that name.
    void addArmature(std::unique_ptr<core::graphics::ArmatureLoader>& loader, std::string dataName);
    virtual void initArmatures() {}

    // The part-name table of one armature: every part cut from the atlas under its own name; face parts
    // are three frames stacked, grid parts cols x 1.
    core::graphics::ArmatureComponent::SpritesTable makePartsTable(
        const std::shared_ptr<core::graphics::TexturesAtlas>& atlas, const std::vector<std::string>& plainParts,
        const std::vector<std::string>& faceParts, const std::vector<std::pair<std::string, int>>& gridParts = {});
    // Keeps a part sprite cut by the level itself for as long as the resources live.
    void keepPartSprite(std::unique_ptr<core::graphics::SimpleSprite> sprite);

    void atlasArrived(const std::string& url, const std::shared_ptr<core::graphics::TexturesAtlas>& atlas) override;
    std::string atlasFailedMessage(const std::string& url) const override;
    bool otherLoadsDone() const override;
    bool initLoaded() override;

private:
    struct Armature {
        std::unique_ptr<core::graphics::ArmatureLoader>* loader;
        std::string dataName;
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
