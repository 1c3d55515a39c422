#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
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

// What a level's resources add to a scene's: the level's sound library (loaded under the id "level"
// and waited for until it answers), the part tables of its armatures, and the ready and destroyed marks.
class SLevelResources : public SceneResourcesBase {
public:
    using onResourcesLoadedAction = core::misc::Event<>::Handler;

    static constexpr const char* SOUNDS_LIB = "level";

    // One armature part: cut from the level's atlas or the common one under its own name.
    struct PartCut {
        const char* name;
        int cols = 1;
        int rows = 1;
        // Three frames stacked, each trimmed by a unit at top and bottom so that neighbours never
        // bleed in (eyes and mouths).
        bool eyeSheet = false;
        bool fromCommon = false;
    };

    SLevelResources(managers::ResourcesManager* resourcesManager, std::string soundsUrl);
    // A numbered level says its number in the line logged when one of its atlases did not load.
    SLevelResources(managers::ResourcesManager* resourcesManager, std::string soundsUrl, int levelNumber);
    ~SLevelResources() override;

    core::misc::Event<>::Handle addOnResourcesLoaded(onResourcesLoadedAction action) {
        return onResourcesLoaded.add(std::move(action));
    }
    void removeOnResourcesLoaded(core::misc::Event<>::Handle handle) { onResourcesLoaded.remove(handle); }

    bool isReady() const { return ready; }
    bool isDestroyed() const { return destroyed; }

protected:
    // Asks for the library; its answer re-runs the readiness check.
    void loadSounds();
    // Whether the level's sound library has answered (a missing or broken one leaves the level silent).
    virtual bool soundsLoaded() const;
    // Unsubscribes and drops the library.
    void releaseSounds();
    // Lets go of an armature loader: before the build it is freed, which stops a read still on its
    // way; after it the armatures built from it keep its data, and it only stops.
    void releaseLoader(std::unique_ptr<core::graphics::ArmatureLoader>& loader);

    // A sprite of cols x rows frames cut from the atlas region name.
    static std::unique_ptr<core::graphics::SimpleSprite> cut(const std::shared_ptr<core::graphics::TexturesAtlas>& atlas,
                                                             const char* name, int cols, int rows);
    // The sprites kept with the resources, which outlive every armature drawn with them.
    core::graphics::ArmatureComponent::SpritesTable makePartsTable(
        const std::vector<PartCut>& parts, const std::shared_ptr<core::graphics::TexturesAtlas>& levelAtlas,
        const std::shared_ptr<core::graphics::TexturesAtlas>& commonAtlas);

    // One armature: its loader and the file it reads.
    struct ArmatureFile {
        std::unique_ptr<core::graphics::ArmatureLoader>* loader;
        const char* file;
    };
    // The whole of a level's load: a loader for each armature, the atlases in the order given, the sound
    // library, then the armatures' reads in the order given.
    void loadLevel(std::span<const char* const> atlasUrls, std::span<const ArmatureFile> armatures);
    // Not destroyed, the sound library in and every armature's read finished, with its data or without.
    bool soundsAndLoadersDone(std::span<const ArmatureFile> armatures) const;
    // Once only: drops the sound library, destroys the level's atlases and lets go of every loader;
    // whatever arrives afterwards is dropped.
    void destroyLevel(std::span<std::shared_ptr<core::graphics::TexturesAtlas>* const> atlases,
                      std::span<const ArmatureFile> armatures);
    // One atlas of the level: its url, the field that keeps it and, for the level's own atlases, the
    // cutting of their sprites once it is in.
    struct AtlasField {
        const char* url;
        std::shared_ptr<core::graphics::TexturesAtlas>* field;
        std::function<void()> cutSprites = {};
    };
    // Keeps an atlas that arrived in the field its url names and cuts its sprites; once destroyed,
    // whatever arrives is dropped.
    void keepAtlas(const std::string& url, const std::shared_ptr<core::graphics::TexturesAtlas>& atlas,
                   std::span<const AtlasField> fields);
    // Plain parts then three-frame eye and mouth sheets, all cut from the same atlas under their own names.
    static std::vector<PartCut> partsByName(std::initializer_list<const char*> plain,
                                            std::initializer_list<const char*> faces, bool fromCommon);

    std::string atlasFailedMessage(const std::string& url) const override;

    bool ready = false;
    bool destroyed = false;

private:
    std::string soundsUrl;
    int levelNumber = 0;
    std::vector<std::unique_ptr<core::graphics::SimpleSprite>> partSprites;
};

} // namespace com::velk::quillmoor::scenes::game::common
