/*
 * Turns JSON into shared skeleton data kept by name, and builds armatures from it. buildArmature
 * gathers the data, armature and skin in one BuildPackage and passes it to the virtual make hooks,
 * so a derived factory changes the objects without repeating the lookups. Slots are added in data
 * order, and finishBuild comes last because it sorts them. A base armature holds a share of its
 * data, so removing or replacing a registry entry leaves it usable.
 */
#include "platform/skeleton/Factory.h"

#include "platform/Log.h"
#include "platform/skeleton/SkeletonParser.h"

namespace com::velk::platform::skeleton {

std::shared_ptr<const SkeletonData> Factory::parseSkeletonData(const nlohmann::ordered_json& raw,
                                                               const std::string& name, float scale,
                                                               const std::string& source) {
    std::string error;
    std::shared_ptr<const SkeletonData> data = SkeletonParser::parse(raw, scale, error);
    if (!data) {
        Log::line("Incorrect armature data " + source + ": " + error);
        return nullptr;
    }
    addSkeletonData(data, name.empty() ? data->name : name);
    return data;
}

std::shared_ptr<const SkeletonData> Factory::parsePackedData(const Bytes& bytes, const std::string& name, float scale,
                                                             const std::string& source) {
    Log::line("Packed armature data is not supported, use the JSON form: " + source);
    return nullptr;
}

void Factory::addSkeletonData(std::shared_ptr<const SkeletonData> data, const std::string& name) {
    if (!data) {
        return;
    }
    for (auto& entry : registry) {
        if (entry.first == name) {
            // Replacing in place keeps the entry's position, so the first registered data stays
            // the default for an empty dataName.
            entry.second = std::move(data);
            return;
        }
    }
    registry.emplace_back(name, std::move(data));
}

std::shared_ptr<const SkeletonData> Factory::getSkeletonData(const std::string& name) const {
    for (const auto& entry : registry) {
        if (entry.first == name) {
            return entry.second;
        }
    }
    return nullptr;
}

void Factory::removeSkeletonData(const std::string& name) {
    // When the first entry goes, the next one becomes the default data. An unknown name changes
    // nothing.
    std::erase_if(registry, [&](const auto& entry) { return entry.first == name; });
}

std::unique_ptr<Armature> Factory::buildArmature(const std::string& armatureName, const std::string& dataName,
                                                 const std::string& skinName) {
    BuildPackage package;
    if (dataName.empty()) {
        // With an empty registry package.data stays null, and the check below reports it.
        if (!registry.empty()) {
            package.dataName = registry.front().first;
            package.data = registry.front().second;
        }
    } else {
        package.dataName = dataName;
        package.data = getSkeletonData(dataName);
    }
    if (!package.data) {
        Log::line("No armature data \"" + dataName + "\" to build armature \"" + armatureName + "\" from");
        return nullptr;
    }
    package.armature = package.data->findArmature(armatureName);
    if (!package.armature) {
        Log::line("No armature \"" + armatureName + "\" in armature data \"" + package.dataName + "\"");
        return nullptr;
    }
    package.skin = package.armature->findSkin(skinName);
    // An unknown skin does not stop the build. The skin may still be null after this, and the
    // slots then get no display list.
    if (!package.skin && !skinName.empty()) {
        Log::line("No skin \"" + skinName + "\" in armature \"" + package.armature->name + "\", using the default");
        package.skin = package.armature->findSkin({});
    }

    std::unique_ptr<Armature> armature = makeArmature(package);
    if (!armature) {
        return nullptr;
    }
    const auto& slots = package.armature->slots;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        std::unique_ptr<Slot> slot = makeSlot(package, slots[i], *armature);
        // A null from the hook gives up the whole build, and the unique_ptr frees the armature
        // made so far.
        if (!slot) {
            return nullptr;
        }
        // Displays are matched to slots by index, so slotDisplays must follow the order of the
        // armature's slots. With 5 slots and 3 lists, slots 3 and 4 get no list.
        if (package.skin && i < package.skin->slotDisplays.size()) {
            slot->setDisplayList(&package.skin->slotDisplays[i]);
            for (const auto& display : package.skin->slotDisplays[i]) {
                // The child is made once the display list is set but before the slot joins the
                // armature, so the hook must use the slot it is given: getSlot does not find it
                // yet.
                if (display.type == DisplayType::ARMATURE) {
                    makeChildArmature(package, *slot, display);
                }
            }
        }
        armature->addSlot(std::move(slot));
    }
    armature->finishBuild();
    return armature;
}

std::unique_ptr<Armature> Factory::makeArmature(const BuildPackage& package) {
    auto armature = std::make_unique<Armature>();
    // Having no event manager, the instance made by init drops every event until setEventManager
    // is called on it.
    armature->init(package.data, *package.armature, nullptr, nullptr, nullptr);
    return armature;
}

std::unique_ptr<Slot> Factory::makeSlot(const BuildPackage& package, const SlotData& slotData, Armature& armature) {
    auto slot = std::make_unique<Slot>();
    slot->init(slotData, armature);
    return slot;
}

} // namespace com::velk::platform::skeleton
