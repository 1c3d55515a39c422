#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ArmatureWriter.h"
#include "OutputFolder.h"
#include "platform/skeleton/Armature.h"
#include "platform/skeleton/EventDispatcher.h"
#include "platform/skeleton/Factory.h"

namespace fs = std::filesystem;
namespace sk = com::velk::platform::skeleton;
using datagen::ArmatureWriter;
using Json = nlohmann::ordered_json;

namespace {

const fs::path MANIFESTS = fs::path(__FILE__).parent_path() / "../../tools/datagen/manifests";

std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

class TempFolder {
public:
    TempFolder() {
        path = fs::temp_directory_path() / ("armature_writer_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TempFolder() { fs::remove_all(path); }
    fs::path path;
};

std::unique_ptr<sk::Armature> build(const std::string& json, sk::Factory& factory) {
    const Json tree = Json::parse(json, nullptr, false);
    if (tree.is_discarded() || !factory.parseSkeletonData(tree, "", 1.0f, "written")) {
        return nullptr;
    }
    return factory.buildArmature("Armature");
}

// How far a point 20 units off each slot's origin (so turning counts too) gets from where the
// animation started it, per slot.
std::map<std::string, float> largestMoves(sk::Armature& armature, const std::string& animation) {
    std::map<std::string, sk::Point> start;
    std::map<std::string, float> moved;
    armature.animation().play(animation, 1);
    for (const sk::Slot* slot : armature.slots()) {
        start[slot->name()] = slot->globalMatrix().apply(20, 20);
    }
    for (int i = 0; i < 200 && !armature.animation().isCompleted(); ++i) {
        armature.advanceTime(1.0f / 30.0f);
        for (const sk::Slot* slot : armature.slots()) {
            const sk::Point p = slot->globalMatrix().apply(20, 20);
            const sk::Point s = start[slot->name()];
            moved[slot->name()] = std::max(moved[slot->name()], std::hypot(p.x - s.x, p.y - s.y));
        }
    }
    return moved;
}

} // namespace

TEST(ArmatureWriter, PetManifestsLoadInTheGameWithThePicturesAndAnimationsItAsksFor) {
    const std::map<std::string, std::set<std::string>> partsAsked = {
        {"gameVarod_ske",
         {"varod_body", "varod_eye", "varod_eye_point", "varod_hand", "varod_head", "varod_leg", "varod_mouth",
          "varod_shadow", "varod_tail", "varod_hat", "varod_backpack", "varod_backpack_ropes", "varod_paper"}},
        {"gameZuvu_ske",
         {"zuvu_bant", "zuvu_body", "zuvu_eye", "zuvu_eye_point", "zuvu_hand", "zuvu_head", "zuvu_leg1", "zuvu_leg2",
          "zuvu_mouth", "zuvu_shadow", "zuvu_tail", "zuvu_hat", "zuvu_backpack", "zuvu_backpack_ropes"}},
        {"introVarod_ske",
         {"varod_body", "varod_bottom", "varod_eye", "varod_eye_point", "varod_hand", "varod_head", "varod_mouth",
          "varod_tail"}},
        {"introZuvu_ske",
         {"zuvu_body", "zuvu_eye", "zuvu_eye_point", "zuvu_hand", "zuvu_head", "zuvu_leg", "zuvu_shadow", "zuvu_tail",
          "zuvu_mouth"}},
    };
    TempFolder temp;
    datagen::OutputFolder out(temp.path.string());
    std::vector<std::string> errors;
    std::vector<ArmatureWriter::Written> written;
    ASSERT_TRUE(ArmatureWriter::writeAll(MANIFESTS.string(), out, errors, &written)) << errors.front();
    std::set<std::string> names;
    for (const auto& w : written) {
        names.insert(w.name);
    }
    for (const auto& [name, parts] : partsAsked) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(names.count(name));
        sk::Factory factory;
        auto armature = build(readText(temp.path / "Animations" / (name + ".json")), factory);
        ASSERT_TRUE(armature);
        std::set<std::string> shown;
        for (const sk::Slot* slot : armature->slots()) {
            for (const auto& display : slot->displayList()) {
                shown.insert(display.name);
            }
        }
        EXPECT_EQ(shown, parts);
        for (const char* animation : {"idle", "action1", "action2", "action3"}) {
            SCOPED_TRACE(animation);
            ASSERT_TRUE(armature->animation().hasAnimation(animation));
            const auto moved = largestMoves(*armature, animation);
            const float most = std::max_element(moved.begin(), moved.end(), [](const auto& l, const auto& r) {
                                   return l.second < r.second;
                               })->second;
            EXPECT_GT(most, 4.0f) << "nothing visibly moves";
        }
        // Idle breathes, swings the tail and turns the head.
        const auto idle = largestMoves(*armature, "idle");
        EXPECT_GT(idle.at("head"), 2.0f);
        EXPECT_GT(idle.at("body"), 1.0f);
        sk::Factory again;
        auto fresh = build(readText(temp.path / "Animations" / (name + ".json")), again);
        fresh->animation().play("idle", 1);
        const float tailAngle = fresh->getSlot("tail")->globalMatrix().rotationDegrees();
        float swing = 0;
        for (int i = 0; i < 60; ++i) {
            fresh->advanceTime(1.0f / 30.0f);
            swing = std::max(swing, std::fabs(fresh->getSlot("tail")->globalMatrix().rotationDegrees() - tailAngle));
        }
        EXPECT_GT(swing, 8.0f);
    }
}

// The shop's own characters show every part the level cuts for them, and every animation the game
// plays moves something visibly.
TEST(ArmatureWriter, ShopCharactersHaveThePartsAndAnimationsTheLevelAsksFor) {
    struct Case {
        std::string name;
        std::set<std::string> parts;
        std::vector<std::string> animations;
    };
    const std::vector<Case> cases = {
        {"level5Cashier_ske",
         {"cashier_body", "cashier_head", "cashier_hand", "cashier_eye", "cashier_eye_point", "cashier_mouth"},
         {"idle", "action1", "action2", "action3"}},
        {"level5Pig_ske",
         {"pig_body", "pig_hand", "pig_head", "pig_leg", "pig_tail", "pig_eye", "pig_eye_point", "pig_mouth", "pig_hat",
          "pig_bag"},
         {"idle", "action1", "action2", "look"}},
    };
    TempFolder temp;
    datagen::OutputFolder out(temp.path.string());
    std::vector<std::string> errors;
    ASSERT_TRUE(ArmatureWriter::writeAll(MANIFESTS.string(), out, errors)) << errors.front();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sk::Factory factory;
        auto armature = build(readText(temp.path / "Animations" / (c.name + ".json")), factory);
        ASSERT_TRUE(armature);
        std::set<std::string> shown;
        for (const sk::Slot* slot : armature->slots()) {
            for (const auto& display : slot->displayList()) {
                shown.insert(display.name);
            }
        }
        EXPECT_EQ(shown, c.parts);
        for (const std::string& animation : c.animations) {
            SCOPED_TRACE(animation);
            ASSERT_TRUE(armature->animation().hasAnimation(animation));
            const auto moved = largestMoves(*armature, animation);
            const float most = std::max_element(moved.begin(), moved.end(), [](const auto& l, const auto& r) {
                                   return l.second < r.second;
                               })->second;
            EXPECT_GT(most, 4.0f) << "nothing visibly moves";
        }
    }
}

TEST(ArmatureWriter, KeysBecomeTimedFramesWithTweensAndSteps) {
    const std::string manifest = R"({
      "name": "tiny_ske", "frameRate": 10,
      "parts": {"p": {"size": [20, 60], "grid": [1, 3]}},
      "bones": [{"name": "root"}, {"name": "b", "parent": "root", "at": [5, -5], "rotate": 10, "length": 8}],
      "slots": [{"name": "s", "bone": "b", "part": "p", "pivot": [0, 1], "hidden": true}],
      "animations": [{"name": "idle", "duration": 10, "playTimes": 2,
        "bones": {"b": {"move": [[0, 0, 0], [4, 2, 0]], "rotate": [[0, 0], [6, 30]], "step": false},
                  "root": {"scale": [[0, 1, 1], [5, 2, 2]], "step": true}},
        "slots": {"s": [[0, -1], [3, 0]]},
        "events": [[7, "tap"], [0, "begin"]]}]})";
    std::vector<std::string> errors;
    const auto json = ArmatureWriter::toArmatureJson(manifest, "tiny.json", errors);
    ASSERT_TRUE(json) << errors.front();
    const Json out = Json::parse(*json);
    const Json& arm = out["armature"][0];
    EXPECT_EQ(arm["name"], "Armature");
    EXPECT_EQ(arm["bone"][1]["transform"], (Json{{"x", 5.0}, {"y", -5.0}, {"skX", 10.0}, {"skY", 10.0}}));
    EXPECT_EQ(arm["slot"][0]["displayIndex"], -1);
    const Json& display = arm["skin"][0]["slot"][0]["display"][0];
    EXPECT_EQ(display["width"], 20.0);
    EXPECT_EQ(display["height"], 20.0); // one frame of the sheet
    const Json& anim = arm["animation"][0];
    EXPECT_EQ(anim["playTimes"], 2);
    const Json& move = anim["bone"][0]["translateFrame"];
    ASSERT_EQ(move.size(), 2u);
    EXPECT_EQ(move[0]["duration"], 4);
    EXPECT_EQ(move[0]["tweenEasing"], 0);
    EXPECT_EQ(move[1]["duration"], 6); // the last key holds to the end
    EXPECT_FALSE(move[1].contains("tweenEasing"));
    EXPECT_FALSE(anim["bone"][1]["scaleFrame"][0].contains("tweenEasing"));
    EXPECT_EQ(anim["slot"][0]["displayFrame"][1]["value"], 0);
    const Json expectedEvents = Json::parse(
        R"([{"duration": 0, "event": "begin"}, {"duration": 7}, {"duration": 0, "event": "tap"}])");
    EXPECT_EQ(anim["frame"], expectedEvents);

    sk::Factory factory;
    auto armature = build(*json, factory);
    ASSERT_TRUE(armature);
    std::vector<std::string> events;
    sk::EventDispatcher dispatcher;
    armature->runtime().setEventManager(&dispatcher);
    dispatcher.addEventListener(sk::EventObject::FRAME_EVENT,
                                [&](const std::string&, const sk::EventObject& e) { events.push_back(e.name); });
    armature->animation().play("idle", 1);
    for (int i = 0; i < 10; ++i) {
        armature->advanceTime(0.1f);
    }
    EXPECT_EQ(events, (std::vector<std::string>{"begin", "tap"}));
    EXPECT_TRUE(armature->getSlot("s")->hasDisplay());
}

TEST(ArmatureWriter, RejectsBrokenManifestsNamingTheFile) {
    const std::string good = R"("frameRate": 10, "parts": {"p": {"size": [10, 10]}},
      "bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "root", "part": "p"}])";
    struct Case {
        std::string text;
        const char* says;
    };
    const Case cases[] = {
        {"[1]", "not a JSON object"},
        {R"({"name": "../evil", )" + good + R"(, "animations": [{"name": "a", "duration": 1}]})", "letters, digits"},
        {R"({"name": "x", )" + good + R"(, "animations": [{"name": "a", "duration": 4,
            "bones": {"root": {"move": [[0, 0, 0], [5, 1, 1]]}}}]})",
         "within the duration"},
        {R"({"name": "x", )" + good + R"(, "animations": [{"name": "a", "duration": 4,
            "bones": {"root": {"move": [[1, 0, 0]]}}}]})",
         "rise from 0"},
        {R"({"name": "x", )" + good + R"(, "animations": [{"name": "a", "duration": 4,
            "bones": {"ghost": {"rotate": [[0, 3]]}}}]})",
         "not a bone"},
        {R"({"name": "x", )" + good + R"(, "animations": [{"name": "a", "duration": 4,
            "slots": {"s": [[0, 2]]}}]})",
         "0 (shown) or -1"},
        {R"({"name": "x", "parts": {"p": {"size": [10, 10]}, "q": {"size": [4, 4]}}, "bones": [{"name": "root"}],
            "slots": [{"name": "s", "bone": "root", "part": "p"}], "animations": [{"name": "a", "duration": 1}]})",
         "no slot shows it"},
        {R"({"name": "x", "parts": {"p": {"size": [10, 10]}}, "bones": [{"name": "root"}],
            "slots": [{"name": "s", "bone": "root", "part": "r"}], "animations": [{"name": "a", "duration": 1}]})",
         "not listed"},
        {R"({"name": "x", "parts": {"p": {"size": [10, 10]}}, "bones": [{"name": "b", "parent": "root"}, {"name": "root"}],
            "slots": [{"name": "s", "bone": "b", "part": "p"}], "animations": [{"name": "a", "duration": 1}]})",
         "earlier bone"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> errors;
        EXPECT_FALSE(ArmatureWriter::toArmatureJson(c.text, "armatures/bad.json", errors)) << c.text;
        ASSERT_EQ(errors.size(), 1u) << c.text;
        EXPECT_EQ(errors[0].rfind("armatures/bad.json: ", 0), 0u) << errors[0];
        EXPECT_NE(errors[0].find(c.says), std::string::npos) << errors[0];
    }
}

TEST(ArmatureWriter, WritesEachManifestOnceAndReportsClashes) {
    TempFolder manifests;
    TempFolder output;
    datagen::OutputFolder out(output.path.string());
    std::vector<std::string> errors;
    EXPECT_TRUE(ArmatureWriter::writeAll(manifests.path.string(), out, errors)); // no armature folder: nothing to do
    EXPECT_EQ(out.filesWritten(), 0);

    fs::create_directories(manifests.path / "armatures");
    const std::string manifest = R"({"name": "one_ske", "parts": {"p": {"size": [10, 10]}}, "bones": [{"name": "r"}],
      "slots": [{"name": "s", "bone": "r", "part": "p"}], "animations": [{"name": "idle", "duration": 2}]})";
    std::ofstream(manifests.path / "armatures" / "a.json") << manifest;
    std::ofstream(manifests.path / "armatures" / "b.json") << manifest;
    std::ofstream(manifests.path / "armatures" / "c.json") << "{";
    EXPECT_FALSE(ArmatureWriter::writeAll(manifests.path.string(), out, errors));
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("b.json"), std::string::npos);
    EXPECT_NE(errors[1].find("c.json"), std::string::npos);
    EXPECT_TRUE(fs::exists(output.path / "Animations" / "one_ske.json"));
}
