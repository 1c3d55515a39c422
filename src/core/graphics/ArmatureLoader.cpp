#include "core/graphics/ArmatureLoader.h"

#include <nlohmann/json.hpp>

#include "platform/Log.h"

namespace com::velk::core::graphics {

namespace sk = platform::skeleton;

ArmatureLoader::ArmatureLoader(platform::Host& activity) : activity(activity) {}

ArmatureLoader::~ArmatureLoader() {
    if (routine != 0) {
        activity.stopRoutine(routine);
    }
}

void ArmatureLoader::load(const std::string& dataUrl) {
    if (routine != 0) {
        activity.stopRoutine(routine);
        routine = 0;
    }
    url = dataUrl;
    loaded = false;
    finished = false;
    routine = activity.startRoutine(loadArmatureJson(this, dataPath()));
}

namespace {

bool isPackedData(const platform::Bytes& bytes) {
    return bytes.size() >= 4 && bytes[0] == 'D' && bytes[1] == 'B' && bytes[2] == 'D' && bytes[3] == 'T';
}

} // namespace

platform::Routine ArmatureLoader::loadArmatureJson(ArmatureLoader* self, std::string path) {
    std::optional<platform::Bytes> bytes = co_await self->activity.readFile(path);
    // The data folder has already said why a read failed.
    self->loaded = bytes.has_value();
    self->armatureJson.clear();
    self->parsedTree.reset();
    if (bytes) {
        self->armatureJson.assign(bytes->begin(), bytes->end());
    }
    if (!bytes || !isPackedData(*bytes)) {
        // Parsed on a worker; a failed read still waits its turn, so loaders answer in the order asked.
        // Named: temporaries inside a co_await expression are not safe on every compiler.
        auto parsing = self->activity.offFrame<std::optional<nlohmann::ordered_json>>(
            &ARMATURES_LINE, [text = std::move(bytes)]() -> std::optional<nlohmann::ordered_json> {
                if (!text) {
                    return std::nullopt;
                }
                return nlohmann::ordered_json::parse(text->begin(), text->end(), nullptr, false);
            });
        self->parsedTree = co_await parsing;
    }
    self->routine = 0;
    self->finished = true;
    self->onLoaded();
}

bool ArmatureLoader::init(const std::string& name, float scale, ArmatureComponent::SpritesTable spritesTable) {
    sprites = std::make_shared<const ArmatureComponent::SpritesTable>(std::move(spritesTable));
    if (readFailed()) {
        return false; // the data folder has said why; there is no text to complain about
    }
    const std::string source = dataPath();
    if (armatureJson.starts_with("DBDT")) {
        return parsePackedData(platform::Bytes(armatureJson.begin(), armatureJson.end()), name, scale, source) !=
               nullptr;
    }
    // The tree parsed with the load serves the first init; a later one parses the text again.
    const auto tree = parsedTree ? std::move(*parsedTree) : nlohmann::ordered_json::parse(armatureJson, nullptr, false);
    parsedTree.reset();
    if (tree.is_discarded()) {
        platform::Log::line("Incorrect armature data " + source + ": not valid JSON");
        return false;
    }
    return parseSkeletonData(tree, name, scale, source) != nullptr;
}

void ArmatureLoader::initArmatureComponent(ArmatureComponent& armatureComponent, const std::string& armatureName,
                                           const std::string& armatureDataName, const std::string& skinName) {
    if (armatureComponent.updating) {
        platform::Log::line("Armature " + armatureName + " of " + dataPath() + " cannot be rebuilt inside its own update");
        return;
    }
    lastCreatedArmatureComponent = &armatureComponent;
    armatureComponent.sprites = sprites;
    armatureComponent.activity = &activity;
    // Without its file the component stays empty; the missing file was the one line about it.
    std::unique_ptr<sk::Armature> built =
        readFailed() ? nullptr : buildArmature(armatureName, armatureDataName, skinName);
    if (!built) {
        armatureComponent.runtimeInstance.reset();
    }
    armatureComponent.armatureObject = std::move(built);
    armatureComponent.destroyed = false;
    armatureComponent.initialize();
}

std::unique_ptr<sk::Armature> ArmatureLoader::makeArmature(const BuildPackage& package) {
    ArmatureComponent* component = lastCreatedArmatureComponent;
    auto instance = std::make_unique<sk::RuntimeInstance>(component);
    currentInstance = instance.get();
    auto armature = std::make_unique<sk::Armature>();
    armature->init(package.data, *package.armature, component, nullptr, component ? instance.get() : nullptr);
    if (component) {
        component->runtimeInstance = std::move(instance);
    } else {
        currentInstance = &armature->runtime();
    }
    return armature;
}

std::unique_ptr<sk::Slot> ArmatureLoader::makeSlot(const BuildPackage& package, const sk::SlotData& slotData,
                                                   sk::Armature& armature) {
    auto slot = std::make_unique<sk::Slot>();
    slot->init(slotData, armature);
    return slot;
}

} // namespace com::velk::core::graphics
