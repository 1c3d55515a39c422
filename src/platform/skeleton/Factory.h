#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/DataFolder.h"
#include "platform/skeleton/Armature.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/Slot.h"

namespace com::velk::platform::skeleton {

// Parses armature data, keeps it by name and builds armatures from it. The make* hooks let a
// derived factory decide what objects the armature is made of.
class Factory {
public:
    virtual ~Factory() = default;

    // Parses and registers under name (the data's own name when name is empty); a later data of the
    // same name replaces it. Null and one log line naming `source` when the tree is not armature data.
    std::shared_ptr<const SkeletonData> parseSkeletonData(const nlohmann::ordered_json& raw, const std::string& name,
                                                          float scale, const std::string& source);
    // The packed binary form is not read by this runtime: always null, with one log line.
    std::shared_ptr<const SkeletonData> parsePackedData(const Bytes& bytes, const std::string& name, float scale,
                                                        const std::string& source);

    void addSkeletonData(std::shared_ptr<const SkeletonData> data, const std::string& name);
    std::shared_ptr<const SkeletonData> getSkeletonData(const std::string& name) const;
    void removeSkeletonData(const std::string& name);
    void clear() { registry.clear(); }

    // Builds the named armature (empty: the first) of the named data (empty: the first registered)
    // with the named skin (empty: "default", else the first). Null and one log line when the data or
    // armature is missing.
    std::unique_ptr<Armature> buildArmature(const std::string& armatureName, const std::string& dataName = {},
                                            const std::string& skinName = {});

protected:
    struct BuildPackage {
        std::string dataName;
        std::shared_ptr<const SkeletonData> data;
        const ArmatureData* armature = nullptr;
        const SkinData* skin = nullptr;
    };

    // A new armature, initialised with the package's data. The base one has no proxy.
    virtual std::unique_ptr<Armature> makeArmature(const BuildPackage& package);
    // An armature shown inside a slot; not supported by the base factory (the slot shows nothing there).
    virtual void makeChildArmature(const BuildPackage& package, Slot& slot, const DisplayData& display) {}
    virtual std::unique_ptr<Slot> makeSlot(const BuildPackage& package, const SlotData& slotData, Armature& armature);

private:
    std::vector<std::pair<std::string, std::shared_ptr<const SkeletonData>>> registry;
};

} // namespace com::velk::platform::skeleton
