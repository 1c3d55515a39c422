#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/graphics/ArmatureComponent.h"
#include "core/misc/Event.h"
#include "platform/Host.h"
#include "platform/skeleton/Factory.h"

namespace com::velk::core::graphics {

// Reads one armature data file ("Animations/" + url + ".json") from the packaged data and builds the
// armatures of the components that ask for them.
class ArmatureLoader : public platform::skeleton::Factory {
public:
    using LoadedAction = std::function<void()>;

    explicit ArmatureLoader(platform::Host& activity);
    ~ArmatureLoader() override;
    ArmatureLoader(const ArmatureLoader&) = delete;
    ArmatureLoader& operator=(const ArmatureLoader&) = delete;

    std::string url;
    // The data text has been read.
    bool loaded = false;
    // The read has ended, whether or not it brought the text.
    bool finished = false;
    // The read has ended without the text (the file is missing or unreadable).
    bool readFailed() const { return finished && !loaded; }

    // Reads the file on a later frame, then raises onLoaded (also when the read fails). A load still
    // running is dropped.
    void load(const std::string& dataUrl);
    void setJson(std::string data) {
        armatureJson = std::move(data);
        parsedTree.reset();
    }
    // Parses the text read and registers it under name (the data's own name when empty); false and
    // one log line when it is not armature data, false alone when the read failed.
    bool init(const std::string& name, float scale, ArmatureComponent::SpritesTable spritesTable);
    // Builds the named armature into the component and calls its initialize(); on a failed build
    // (one log line) or after a failed read (no further line) the component stays empty and draws nothing.
    void initArmatureComponent(ArmatureComponent& armatureComponent, const std::string& armatureName,
                               const std::string& armatureDataName, const std::string& skinName);
    void destroy() {}

    misc::Event<>::Handle addOnLoaded(LoadedAction action) { return onLoaded.add(std::move(action)); }
    void removeOnLoaded(misc::Event<>::Handle handle) { onLoaded.remove(handle); }

protected:
    std::unique_ptr<platform::skeleton::Armature> makeArmature(const BuildPackage& package) override;
    // Armatures inside slots are not used by the game.
    void makeChildArmature(const BuildPackage& package, platform::skeleton::Slot& slot,
                           const platform::skeleton::DisplayData& display) override {}
    std::unique_ptr<platform::skeleton::Slot> makeSlot(const BuildPackage& package,
                                                       const platform::skeleton::SlotData& slotData,
                                                       platform::skeleton::Armature& armature) override;

private:
    // Every armature load answers in the order asked; its address names their line of results.
    static inline const char ARMATURES_LINE = 0;
    static platform::Routine loadArmatureJson(ArmatureLoader* self, std::string path);
    std::string dataPath() const { return "Animations/" + url + ".json"; }

    misc::Event<> onLoaded;
    platform::Host& activity;
    std::string armatureJson;
    // The text read, already parsed off the frame thread.
    std::optional<nlohmann::ordered_json> parsedTree;
    ArmatureComponent* lastCreatedArmatureComponent = nullptr;
    std::shared_ptr<const ArmatureComponent::SpritesTable> sprites;
    platform::skeleton::RuntimeInstance* currentInstance = nullptr;
    platform::Host::RoutineId routine = 0;
};

} // namespace com::velk::core::graphics
