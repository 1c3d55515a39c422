// Armature data: parsed, every armature built and every animation played through a few steps.
#include <nlohmann/json.hpp>

#include "FuzzSupport.h"
#include "platform/skeleton/Armature.h"
#include "platform/skeleton/Factory.h"

namespace fz = com::velk::fuzz;
namespace sk = com::velk::platform::skeleton;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fz::silenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // With no callback and exceptions off, a syntax error comes back as a discarded value instead
    // of a throw, which would otherwise end the fuzzing run.
    auto tree = nlohmann::ordered_json::parse(data, data + size, nullptr, false);
    if (tree.is_discarded()) {
        return 0;
    }
    sk::Factory factory;
    auto skeleton = factory.parseSkeletonData(tree, "", 1.0f, "fuzz/ske.json");
    if (!skeleton) {
        return 0;
    }
    for (const auto& armatureData : skeleton->armatures) {
        auto armature = factory.buildArmature(armatureData.name);
        if (!armature) {
            continue;
        }
        for (const auto& name : armature->animation().animationNames()) {
            // One armature plays all its animations in turn, so what one leaves behind meets the
            // next. Six steps of 0.25 advance each by 1.5 in total.
            armature->animation().play(name, 2);
            for (int step = 0; step < 6; ++step) {
                armature->advanceTime(0.25f);
            }
        }
        // Asked for after the real animations, so the step that follows runs on an armature that
        // has already been played.
        armature->animation().play("no such animation", 1);
        armature->advanceTime(0.1f);
    }
    return 0;
}
