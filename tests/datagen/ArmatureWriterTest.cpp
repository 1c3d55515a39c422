/*
 * Checks the tool that turns short armature manifests into the skeleton JSON the game loads. Most
 * tests go the whole way: a manifest is converted, the result is parsed by the runtime's factory,
 * and the armature is then posed or played to see where slots, mesh vertices and named points end
 * up. Others compare the written JSON directly, or feed in broken manifests and look at the
 * messages. The real manifests and the example are read from the source tree, while written files
 * go to a temporary folder. Expected positions are worked out by hand, with y pointing down and
 * positive angles turning x towards y.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <span>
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
#include "core/graphics/ArmatureTestFixture.h"
#include "platform/skeleton/Armature.h"
#include "platform/skeleton/EventDispatcher.h"
#include "platform/skeleton/Factory.h"

namespace fs = std::filesystem;
namespace sk = com::velk::platform::skeleton;
using datagen::ArmatureWriter;
using Json = nlohmann::ordered_json;

namespace {

// Built from the path of this source file, so the test doesn't depend on the folder it is started
// from.
const fs::path MANIFESTS = fs::path(__FILE__).parent_path() / "../../tools/datagen/manifests";

// Reads the bytes unchanged. A file that can't be opened gives an empty string and not an error,
// so callers find out later: build() returns null for it, and the README test checks for empty
// text itself.
std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

// A folder that starts empty and is deleted with the object. Its name contains the name of the
// running test, so it can only be created inside a test, where current_test_info() is not null.
class TempFolder {
public:
    TempFolder() {
        path = fs::temp_directory_path() / ("armature_writer_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an earlier run may have left if it ended before the destructor ran.
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TempFolder() { fs::remove_all(path); }
    fs::path path;
};

// Loads JSON the way the game does. Null means that the text is no JSON or that the factory
// refused it, so callers assert on the result before using it. The factory belongs to the caller
// and is declared before the armature, so it outlives it.
std::unique_ptr<sk::Armature> build(const std::string& json, sk::Factory& factory) {
    // The last argument turns exceptions off; bad text gives a discarded value, which the next
    // line tests.
    const Json tree = Json::parse(json, nullptr, false);
    if (tree.is_discarded() || !factory.parseSkeletonData(tree, "", 1.0f, "written")) {
        return nullptr;
    }
    // The writer gives its armature this fixed name, whatever the manifest is called.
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
    // Stops when the animation ends, or after 200 steps of 1/30 second, about 6.7 seconds, so one
    // that never completes can't hang the test.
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

// Converts the real manifests and loads four of them. The part sets are compared for equality, so
// a picture the manifest adds fails just like one it lacks; change the set here together with the
// manifest. Each of the four animations must move some slot by more than 4 units.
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
    // The message is only evaluated when the assertion fails, so front() relies on writeAll
    // leaving at least one error whenever it returns false.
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
            // Takes the slot that moved furthest; one clearly moving part is enough for an
            // animation to count as visible.
            const float most = std::max_element(moved.begin(), moved.end(), [](const auto& l, const auto& r) {
                                   return l.second < r.second;
                               })->second;
            EXPECT_GT(most, 4.0f) << "nothing visibly moves";
        }
        // Idle breathes, swings the tail and turns the head.
        const auto idle = largestMoves(*armature, "idle");
        EXPECT_GT(idle.at("head"), 2.0f);
        EXPECT_GT(idle.at("body"), 1.0f);
        // A second armature, because the first has just played every animation and the tail's
        // angle is to be measured from an untouched start.
        sk::Factory again;
        auto fresh = build(readText(temp.path / "Animations" / (name + ".json")), again);
        fresh->animation().play("idle", 1);
        const float tailAngle = fresh->getSlot("tail")->globalMatrix().rotationDegrees();
        float swing = 0;
        // Covers two seconds. The swing is the largest turn away from the first angle, to either
        // side, and not the full width from one side to the other.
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
    // The animation lists differ between characters: the cashier has "action3", the pig has "look"
    // in its place. Names are those of the written files, without the extension.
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

// Follows one small manifest into JSON and then into the runtime. Keys name the frame they start
// at, whereas the output stores how long each frame lasts: moves at 0 and 4 in an animation of 10
// frames become durations 4 and 6. A frame that glides to the next one has "tweenEasing"; a
// stepped one, or the last, has none.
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
    // The one "rotate" value is written as both skew angles, which together make a plain rotation.
    EXPECT_EQ(arm["bone"][1]["transform"], (Json{{"x", 5.0}, {"y", -5.0}, {"skX", 10.0}, {"skY", 10.0}}));
    // "hidden" becomes display index -1, so the slot starts with no picture until a key shows it.
    EXPECT_EQ(arm["slot"][0]["displayIndex"], -1);
    const Json& display = arm["skin"][0]["slot"][0]["display"][0];
    EXPECT_EQ(display["width"], 20.0);
    // The sheet is 60 high and its grid has three rows, so one frame is 60 / 3 = 20 high.
    EXPECT_EQ(display["height"], 20.0); // one frame of the sheet
    const Json& anim = arm["animation"][0];
    EXPECT_EQ(anim["playTimes"], 2);
    // Mind the indices: among the armature's bones "b" is number 1, but in this animation it is
    // number 0 and "root" is number 1.
    const Json& move = anim["bone"][0]["translateFrame"];
    ASSERT_EQ(move.size(), 2u);
    EXPECT_EQ(move[0]["duration"], 4);
    EXPECT_EQ(move[0]["tweenEasing"], 0);
    EXPECT_EQ(move[1]["duration"], 6); // the last key holds to the end
    EXPECT_FALSE(move[1].contains("tweenEasing"));
    EXPECT_FALSE(anim["bone"][1]["scaleFrame"][0].contains("tweenEasing"));
    EXPECT_EQ(anim["slot"][0]["displayFrame"][1]["value"], 0);
    // The manifest gives "tap" at 7 before "begin" at 0, so the writer has to sort them. Events
    // sit on frames of length 0, and the gap between them is a frame of 7 without an event.
    const Json expectedEvents = Json::parse(
        R"([{"duration": 0, "event": "begin"}, {"duration": 7}, {"duration": 0, "event": "tap"}])");
    EXPECT_EQ(anim["frame"], expectedEvents);

    sk::Factory factory;
    auto armature = build(*json, factory);
    ASSERT_TRUE(armature);
    std::vector<std::string> events;
    sk::EventDispatcher dispatcher;
    // Connected before play(), so that the event on frame 0 can be heard.
    armature->runtime().setEventManager(&dispatcher);
    dispatcher.addEventListener(sk::EventObject::FRAME_EVENT,
                                [&](const std::string&, const sk::EventObject& e) { events.push_back(e.name); });
    // The explicit count of 1 replaces the manifest's two plays. Ten steps of 0.1 second at 10
    // frames a second are just one run, so each event comes once.
    armature->animation().play("idle", 1);
    for (int i = 0; i < 10; ++i) {
        armature->advanceTime(0.1f);
    }
    EXPECT_EQ(events, (std::vector<std::string>{"begin", "tap"}));
    // The slot was hidden at frame 0 and shown by its key at frame 3.
    EXPECT_TRUE(armature->getSlot("s")->hasDisplay());
}

// Each text breaks one rule, and the writer must answer with exactly one message that starts with
// the file name and contains the given words. The wording is thus part of the test: rephrasing a
// message in the writer means changing it here.
TEST(ArmatureWriter, RejectsBrokenManifestsNamingTheFile) {
    // A run of members without the outer braces, to be pasted between "name" and "animations".
    // Cases that need other parts, bones or slots write their own and leave out "frameRate", which
    // is optional.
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
        {R"({"name": "x", )" + good + R"(, "animations": [{"name": "a", "duration": 4,
            "bones": {"root": {"rotate": [[0, 0, "bouncy"], [4, 9]]}}}]})",
         "linear, in, out, inOut or step"},
        {R"({"name": "x", )" + good + R"(, "animations": [{"name": "a", "duration": 4,
            "bones": {"root": {"step": true, "ease": "in", "rotate": [[0, 0], [4, 9]]}}}]})",
         "disagree"},
        {R"({"name": "x", )" + good + R"(, "animations": [{"name": "a", "duration": 4,
            "slots": {"s": [[0, 0, "in"]]}}]})",
         "a key is [frame, value]"},
        {R"({"name": "x", "parts": {"p": {"size": [10, 10]}}, "bones": [{"name": "root"}],
            "slots": [{"name": "s", "bone": "root", "part": "p", "mesh": {"grid": [0, 3]}}],
            "animations": [{"name": "a", "duration": 1}]})",
         "\"grid\" is [columns, rows]"},
        {R"({"name": "x", "parts": {"p": {"size": [10, 10]}}, "bones": [{"name": "root"}],
            "slots": [{"name": "s", "bone": "root", "part": "p", "mesh": {"bones": ["root", "tail"]}}],
            "animations": [{"name": "a", "duration": 1}]})",
         "not a bone"},
        {R"({"name": "x", "parts": {"p": {"size": [10, 10]}}, "bones": [{"name": "root"}],
            "slots": [{"name": "s", "bone": "root", "part": "p", "mesh": {"bones": ["root"], "along": "x"}}],
            "animations": [{"name": "a", "duration": 1}]})",
         "between two bones"},
        {R"({"name": "x", )" + good + R"(, "points": [{"name": "p", "bone": "root"}],
            "animations": [{"name": "a", "duration": 1}]})",
         "a part has that name"},
        {R"({"name": "x", )" + good + R"(, "points": [{"name": "s", "bone": "root"}],
            "animations": [{"name": "a", "duration": 1}]})",
         "a slot or point has that name"},
        {R"({"name": "x", )" + good + R"(, "points": [{"name": "tip_point", "bone": "root"}],
            "animations": [{"name": "a", "duration": 2, "slots": {"tip_point": [[0, -1]]}}]})",
         "a point always shows"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> errors;
        EXPECT_FALSE(ArmatureWriter::toArmatureJson(c.text, "armatures/bad.json", errors)) << c.text;
        ASSERT_EQ(errors.size(), 1u) << c.text;
        // rfind() with position 0 can only match at the very start, so this is a "starts with"
        // check.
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
    // The unnamed stream closes at the end of the statement, so the text is on disk before
    // writeAll looks for it.
    std::ofstream(manifests.path / "armatures" / "a.json") << manifest;
    std::ofstream(manifests.path / "armatures" / "b.json") << manifest;
    std::ofstream(manifests.path / "armatures" / "c.json") << "{";
    EXPECT_FALSE(ArmatureWriter::writeAll(manifests.path.string(), out, errors));
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("b.json"), std::string::npos);
    EXPECT_NE(errors[1].find("c.json"), std::string::npos);
    EXPECT_TRUE(fs::exists(output.path / "Animations" / "one_ske.json"));
}

namespace {

namespace graphics = com::velk::core::graphics;
using com::velk::core::misc::Vector2;
using com::velk::testing::ArmatureFixture;

const fs::path EXAMPLE = fs::path(__FILE__).parent_path() / "../../tools/datagen/examples/exampleSprout_ske.json";

// Converts a manifest that is expected to be good. ASSERT can't be used in a function that returns
// a value, so a failure is recorded here and an empty string goes back, from which build() makes
// null.
std::string written(const std::string& manifest) {
    std::vector<std::string> errors;
    const auto json = ArmatureWriter::toArmatureJson(manifest, "test.json", errors);
    EXPECT_TRUE(json) << (errors.empty() ? std::string() : errors.front());
    return json.value_or(std::string());
}

// A stalk 40 wide and 100 tall standing on the base bone, the tip bone halfway up: the bottom row
// of vertices belongs to the base, the top row to the tip, the middle row half to each. A plain
// square rides unweighted on the tip.
const char* STALK = R"({
  "name": "stalk_ske", "frameRate": 10,
  "parts": {"stalk": {"size": [40, 100]}, "square": {"size": [20, 20]}},
  "bones": [{"name": "base"}, {"name": "tip", "parent": "base", "at": [0, -50]}],
  "slots": [{"name": "stalk", "bone": "base", "part": "stalk", "pivot": [0.5, 1],
             "mesh": {"grid": [1, 2], "bones": ["base", "tip"], "blend": [1, 0]}},
            {"name": "square", "bone": "tip", "part": "square", "mesh": {}}],
  "animations": [{"name": "idle", "duration": 1}]})";

// Moves the point through the armature as a bone would: the bone's setup plus the pose.
void pose(sk::Armature& armature, const std::string& bone, float degrees) {
    // Sets the angle on top of the bone's setup rotation, without any animation. The value stays
    // until it is set again, so a test that poses several cases in a row must set both bones each
    // time.
    armature.getBone(bone)->animationPose().rotate = degrees;
    // The pose was changed behind the armature's back, so its transforms are marked as out of date
    // before they are worked out again.
    armature.invalidate();
    armature.updateTransforms();
}

std::vector<Vector2> vertexPairs(const std::vector<float>& flat) {
    std::vector<Vector2> out;
    // Testing i + 1 keeps the loop right for an empty list, where size() - 1 would wrap around to
    // a huge number.
    for (std::size_t i = 0; i + 1 < flat.size(); i += 2) {
        out.push_back({flat[i], flat[i + 1]});
    }
    return out;
}

} // namespace

// A grid of 1 by 2 cells has 2 by 3 vertices, listed row by row from the top left. The pivot [0.5,
// 1] puts the origin at the middle of the bottom edge, so x runs from -20 to 20 and y from -100 to
// 0. Each cell gives two triangles.
TEST(ArmatureWriter, AMeshGridIsWeightedAlongThePictureBetweenItsTwoBones) {
    const Json arm = Json::parse(written(STALK))["armature"][0];
    const Json& stalk = arm["skin"][0]["slot"][0]["display"][0];
    EXPECT_EQ(stalk["type"], "mesh");
    EXPECT_EQ(stalk["vertices"], Json::parse("[-20.0, -100.0, 20.0, -100.0, -20.0, -50.0, 20.0, -50.0, -20.0, 0.0, 20.0, 0.0]"));
    EXPECT_EQ(stalk["uvs"], Json::parse("[0.0, 0.0, 1.0, 0.0, 0.0, 0.5, 1.0, 0.5, 0.0, 1.0, 1.0, 1.0]"));
    EXPECT_EQ(stalk["triangles"], Json::parse("[0, 1, 2, 1, 3, 2, 2, 3, 4, 3, 5, 4]"));
    // Per vertex: a count, then bone index and weight pairs (0 the base, 1 the tip).
    EXPECT_EQ(stalk["weights"], Json::parse("[1, 1, 1, 1, 1, 1, 2, 0, 0.5, 1, 0.5, 2, 0, 0.5, 1, 0.5, 1, 0, 1, 1, 0, 1]"));
    // An empty "mesh" gives a single cell around the centre. With no bones named there are no
    // weights, and the vertices stay relative to the slot.
    const Json& square = arm["skin"][0]["slot"][1]["display"][0];
    EXPECT_FALSE(square.contains("weights"));
    EXPECT_EQ(square["vertices"], Json::parse("[-10.0, -10.0, 10.0, -10.0, -10.0, 10.0, 10.0, 10.0]"));
}

// A weighted vertex is the average of where its bones would each carry it. With the tip at 90
// degrees about (0, -50), the middle left vertex stays at (-20, -50) for the base and goes to (0,
// -70) for the tip, which averages to (-10, -60). At 180 degrees the two middle vertices meet in
// one point.
TEST(ArmatureWriter, MeshVerticesFollowTheirBonesAtEveryAngle) {
    sk::Factory factory;
    auto armature = build(written(STALK), factory);
    ASSERT_TRUE(armature);
    struct Case {
        float base, tip;
        std::vector<Vector2> stalk; // top left, top right, middle left, middle right, bottom left, bottom right
    };
    const Case cases[] = {
        {0, 0, {{-20, -100}, {20, -100}, {-20, -50}, {20, -50}, {-20, 0}, {20, 0}}},
        // The tip turns about its joint; the middle row goes half way; the bottom stays.
        {0, 90, {{50, -70}, {50, -30}, {-10, -60}, {10, -40}, {-20, 0}, {20, 0}}},
        {0, -90, {{-50, -30}, {-50, -70}, {-10, -40}, {10, -60}, {-20, 0}, {20, 0}}},
        {0, 180, {{20, 0}, {-20, 0}, {0, -50}, {0, -50}, {-20, 0}, {20, 0}}},
        // Turning the base carries the whole stalk, tip included.
        {90, 0, {{100, -20}, {100, 20}, {50, -20}, {50, 20}, {0, -20}, {0, 20}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "base " << c.base << ", tip " << c.tip);
        pose(*armature, "base", c.base);
        pose(*armature, "tip", c.tip);
        const auto got = vertexPairs(armature->getSlot("stalk")->meshVertices());
        ASSERT_EQ(got.size(), c.stalk.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_NEAR(got[i].x, c.stalk[i].x, 1e-3) << "vertex " << i;
            EXPECT_NEAR(got[i].y, c.stalk[i].y, 1e-3) << "vertex " << i;
        }
    }
    // The unweighted square rides on the tip: turned a quarter about the joint at (0, -50).
    pose(*armature, "base", 0);
    pose(*armature, "tip", 90);
    const auto square = vertexPairs(armature->getSlot("square")->meshVertices());
    const std::vector<Vector2> expected = {{10, -60}, {10, -40}, {-10, -60}, {-10, -40}};
    ASSERT_EQ(square.size(), expected.size());
    for (std::size_t i = 0; i < square.size(); ++i) {
        EXPECT_NEAR(square[i].x, expected[i].x, 1e-3) << i;
        EXPECT_NEAR(square[i].y, expected[i].y, 1e-3) << i;
    }
}

// Weighted vertices are written in armature space; at the setup pose they must lie where the same
// mesh riding on its slot lies, however the bones and the slot are placed and turned.
TEST(ArmatureWriter, AWeightedMeshStartsWhereTheSlotPlacesItsPicture) {
    const std::string manifest = R"({
      "name": "placed_ske", "parts": {"p": {"size": [30, 60], "grid": [1, 2]}},
      "bones": [{"name": "root", "at": [3, 4], "rotate": 20}, {"name": "arm", "parent": "root", "at": [40, -10], "rotate": -65},
                {"name": "hand", "parent": "arm", "at": [25, 5], "rotate": 30}],
      "slots": [{"name": "plain", "bone": "arm", "part": "p", "at": [6, -8], "rotate": 15, "pivot": [0.2, 0.9],
                 "mesh": {"grid": [3, 2]}},
                {"name": "one", "bone": "arm", "part": "p", "at": [6, -8], "rotate": 15, "pivot": [0.2, 0.9],
                 "mesh": {"grid": [3, 2], "bones": ["arm"]}},
                {"name": "two", "bone": "arm", "part": "p", "at": [6, -8], "rotate": 15, "pivot": [0.2, 0.9],
                 "mesh": {"grid": [3, 2], "bones": ["hand", "root"], "along": "x", "blend": [0.2, 0.7]}}],
      "animations": [{"name": "idle", "duration": 1}]})";
    sk::Factory factory;
    auto armature = build(written(manifest), factory);
    ASSERT_TRUE(armature);
    const auto plain = armature->getSlot("plain")->meshVertices();
    // 3 by 2 cells make 4 by 3 vertices with two numbers each.
    ASSERT_EQ(plain.size(), 24u);
    // The first vertex is the picture's top-left corner: (-0.2 w, -0.9 h) from the slot's point.
    const sk::Point corner = armature->getSlot("plain")->globalMatrix().apply(-6, -27);
    EXPECT_NEAR(plain[0], corner.x, 1e-3);
    EXPECT_NEAR(plain[1], corner.y, 1e-3);
    for (const char* slot : {"one", "two"}) {
        SCOPED_TRACE(slot);
        const auto& v = armature->getSlot(slot)->meshVertices();
        ASSERT_EQ(v.size(), plain.size());
        for (std::size_t i = 0; i < v.size(); ++i) {
            EXPECT_NEAR(v[i], plain[i], 2e-3) << i;
        }
    }
}

// An ease on a key shapes the stretch from that key to the next. Curved stretches are written as
// one linear frame per data frame: "in" squares the progress, so the way from 0 to 100 over four
// frames passes 6.25, 25 and 56.25. Straight stretches need no extra frames and stay one frame of
// length 2.
TEST(ArmatureWriter, EasedKeysAreWrittenFrameByFrameAlongTheirCurve) {
    const std::string manifest = R"({
      "name": "eased_ske", "frameRate": 10, "parts": {"p": {"size": [10, 10]}},
      "bones": [{"name": "b"}, {"name": "c", "parent": "b"}],
      "slots": [{"name": "s", "bone": "c", "part": "p"}],
      "animations": [{"name": "rise", "duration": 8, "playTimes": 1, "bones": {
        "b": {"rotate": [[0, 0, "in"], [4, 100], [6, 100, "linear"], [8, 60]]},
        "c": {"ease": "inOut", "move": [[0, 0, 0], [4, 40, -80, "step"], [6, 0, 0]]}}}]})";
    const Json anim = Json::parse(written(manifest))["armature"][0]["animation"][0];
    const Json& rotate = anim["bone"][0]["rotateFrame"];
    std::vector<double> values, durations;
    for (const auto& f : rotate) {
        values.push_back(f["rotate"].get<double>());
        durations.push_back(f["duration"].get<double>());
        // Only the last frame lacks a tween, as nothing follows it. The comparison is by address,
        // which works because f refers to the element in the array itself.
        EXPECT_EQ(f.contains("tweenEasing"), &f != &rotate.back());
    }
    EXPECT_EQ(values, (std::vector<double>{0, 6.25, 25, 56.25, 100, 100, 60}));
    // The last key sits on the final frame, 8, so its duration is 0; the lengths add up to 8.
    EXPECT_EQ(durations, (std::vector<double>{1, 1, 1, 1, 2, 2, 0}));
    const Json& move = anim["bone"][1]["translateFrame"];
    // Four single frames for the curve, one for the step and one for the last key. The track's
    // "inOut" applies where a key names no ease of its own. At a quarter of the way it has covered
    // 2 * 0.25 * 0.25 = 0.125, and 40 * 0.125 = 5.
    ASSERT_EQ(move.size(), 6u);
    EXPECT_EQ(move[1]["x"], 5.0);  // in and out: slow at both ends
    EXPECT_EQ(move[2]["y"], -40.0);
    EXPECT_EQ(move[3]["y"], -70.0);
    EXPECT_EQ(move[4]["duration"], 2); // stepped: holds, then jumps
    EXPECT_FALSE(move[4].contains("tweenEasing"));

    // The runtime plays the curve.
    sk::Factory factory;
    auto armature = build(written(manifest), factory);
    ASSERT_TRUE(armature);
    armature->animation().play("rise");
    // One angle for each data frame from 1 to 10. Frame 7 lies half way between 100 and 60, and
    // the last two steps run past the end to show that the final angle is held.
    const double expected[] = {6.25, 25, 56.25, 100, 100, 100, 80, 60, 60, 60};
    for (double angle : expected) {
        armature->advanceTime(0.1f);
        EXPECT_NEAR(armature->getBone("b")->globalMatrix().rotationDegrees(), angle, 1e-3);
    }
    EXPECT_TRUE(armature->animation().isCompleted());
}

// A hand at the end of an arm, turned by an eased action played once, then held.
TEST(ArmatureWriter, ANamedPointFollowsItsBoneThroughAnAnimationAndHoldsItsPose) {
    const std::string manifest = R"({
      "name": "reach_ske", "frameRate": 10, "parts": {"arm": {"size": [30, 10]}},
      "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "at": [10, -20], "length": 30}],
      "slots": [{"name": "arm", "bone": "arm", "part": "arm", "pivot": [0, 0.5]}],
      "points": [{"name": "hand_point", "bone": "arm", "at": [30, 0]}],
      "animations": [{"name": "idle", "duration": 1},
                     {"name": "reach", "duration": 10, "playTimes": 1,
                      "bones": {"arm": {"rotate": [[0, 0, "out"], [10, 90]]}}}]})";
    ArmatureFixture fixture(written(manifest), {{"arm", 30, 10}});
    graphics::ArmatureComponent component;
    ASSERT_TRUE(fixture.build(component));
    // The component advances by the host's frame time and not by data frames. The loop below has 3
    // written into it, so this must be checked first.
    const float perFrame = 1.0f / 10.0f / fixture.host.deltaTime(); // updates per data frame
    ASSERT_NEAR(perFrame, 3.0f, 1e-3);
    component.animation().play("reach");
    struct At {
        int frame;
        float x, y, rotation;
    };
    // Out-eased: at frame 5 it has turned 67.5 degrees, not half of 90.
    const At at[] = {{0, 40, -20, 0},
                     {5, 10 + 30 * std::cos(67.5f * 3.14159265f / 180), -20 + 30 * std::sin(67.5f * 3.14159265f / 180), 67.5f},
                     {10, 10, 10, 90},
                     {20, 10, 10, 90}};
    // Kept outside the loop, since playback runs on from one check to the next and is not started
    // again.
    int frame = 0;
    for (const auto& a : at) {
        for (; frame < a.frame; ++frame) {
            for (int u = 0; u < 3; ++u) {
                component.update();
            }
        }
        SCOPED_TRACE(a.frame);
        const auto p = component.getPosition("hand_point", {1, 1});
        EXPECT_NEAR(p.x, a.x, 1e-3);
        EXPECT_NEAR(p.y, a.y, 1e-3);
        EXPECT_NEAR(p.z, a.rotation, 1e-3);
        // A scale of -1 mirrors the armature, so x changes sign. The z of the result above is the
        // rotation in degrees.
        const auto mirrored = component.getPosition("hand_point", {-1, 1});
        EXPECT_NEAR(mirrored.x, -a.x, 1e-3);
    }
    EXPECT_TRUE(component.animation().isCompleted());

    // Without a picture of its name the point draws nothing; a level that maps one draws it there.
    fixture.beginFrame();
    component.draw(fixture.canvas, 100, 100, {1, 1});
    EXPECT_EQ(fixture.host.device.draws().size(), 1u); // the arm alone
    auto table = fixture.table;
    // Borrows the arm's picture for the point's name. The loader then has to be set up with the
    // new table, and a new component built from it, before the point can draw.
    table["hand_point"] = fixture.table.at("arm");
    fixture.loader.init("", 1.0f, table);
    graphics::ArmatureComponent marked;
    fixture.loader.initArmatureComponent(marked, "Armature", "", "");
    fixture.beginFrame();
    marked.draw(fixture.canvas, 100, 100, {1, 1});
    EXPECT_EQ(fixture.host.device.draws().size(), 2u);
}

namespace {

// Picks the open-mouth frame of its body while it speaks, in the mesh path only, as the level
// creatures do.
class Speaker : public graphics::ArmatureComponent {
public:
    bool speaking = false;
    void drawPoly(graphics::GameCanvas& canvas, const std::string& slotName, const std::string& spriteName,
                  graphics::SimpleSprite& sprite, float x, float y, int frameIndex, std::span<const Vector2> vertices,
                  std::span<const Vector2> uv) override {
        const int frame = spriteName == "ghost_body" && speaking ? 1 : 0;
        sprite.drawPoly(canvas, x, y, frame, vertices, uv);
    }
};

} // namespace

// The chosen frame must move the texture coordinates of the whole mesh. Multiplying u by the atlas
// width of 200 gives pixels, so the mesh should span 0 to 100 with the mouth shut and 100 to 200
// while speaking.
TEST(ArmatureWriter, AMeshPartShowsTheFrameTheGameChooses) {
    const std::string manifest = R"({
      "name": "ghost_ske", "parts": {"ghost_body": {"size": [200, 100], "grid": [2, 1]}},
      "bones": [{"name": "root"}, {"name": "body", "parent": "root", "at": [0, -50]}],
      "slots": [{"name": "body", "bone": "body", "part": "ghost_body", "mesh": {"grid": [2, 2], "bones": ["body"]}}],
      "animations": [{"name": "idle", "duration": 4}]})";
    // The body's two frames sit at x 0..100 and 100..200 of a 200-pixel-wide atlas.
    ArmatureFixture fixture(written(manifest), {{"ghost_body", 200, 100, 2, 1}});
    Speaker ghost;
    ASSERT_TRUE(fixture.build(ghost));
    for (bool speaking : {false, true}) {
        SCOPED_TRACE(speaking);
        ghost.speaking = speaking;
        fixture.beginFrame();
        ghost.draw(fixture.canvas, 400, 300, {1, 1});
        const auto& draws = fixture.host.device.draws();
        // The device records each triangle as a draw of its own. The count is the same in both
        // rounds, so beginFrame() must drop the draws of the round before.
        ASSERT_EQ(draws.size(), 8u); // 2 x 2 cells, two triangles each
        float left = 1e9f, right = -1e9f;
        for (const auto& d : draws) {
            for (const auto& v : d.texVertices) {
                left = std::min(left, v.u * 200);
                right = std::max(right, v.u * 200);
            }
        }
        EXPECT_NEAR(left, speaking ? 100 : 0, 1e-3);
        EXPECT_NEAR(right, speaking ? 200 : 100, 1e-3);
    }
}

// Keeps the README's example and the example file in step: change one and the other has to follow.
// Then it converts the example and plays it, so the documented forms are known to work.
TEST(ArmatureWriter, TheReadmeExampleIsTheExampleManifestAndUsesEveryForm) {
    const std::string readme = readText(MANIFESTS / "../README.md");
    const std::string text = readText(EXAMPLE);
    ASSERT_FALSE(text.empty());
    // The README shows the file whole, in its one armature example block.
    const std::string start = "```json\n{\n \"comment\": \"The example armature";
    const auto from = readme.find(start);
    ASSERT_NE(from, std::string::npos);
    const auto to = readme.find("```\n", from + 7);
    ASSERT_NE(to, std::string::npos);
    // The 7 skips "```json". Both sides are parsed first, so spacing and line breaks may differ.
    EXPECT_EQ(Json::parse(readme.substr(from + 7, to - from - 7), nullptr, false), Json::parse(text));

    std::vector<std::string> errors;
    ArmatureWriter::Written info;
    const auto json = ArmatureWriter::toArmatureJson(text, "exampleSprout_ske.json", errors, &info);
    ASSERT_TRUE(json) << errors.front();
    EXPECT_EQ(info.points, std::vector<std::string>{"sprout_tip_point"});
    sk::Factory factory;
    auto armature = build(*json, factory);
    ASSERT_TRUE(armature);
    const sk::Slot* stalk = armature->getSlot("stalk");
    ASSERT_TRUE(stalk && stalk->currentDisplay());
    EXPECT_EQ(stalk->currentDisplay()->type, sk::DisplayType::MESH);
    EXPECT_FALSE(stalk->currentDisplay()->weights.empty());
    // Bowing bends the stalk (its top row turns further than its bottom row) and holds the bow.
    armature->animation().play("bow");
    for (int i = 0; i < 60; ++i) {
        armature->advanceTime(1.0f / 30.0f);
    }
    EXPECT_TRUE(armature->animation().isCompleted());
    const auto v = vertexPairs(stalk->meshVertices());
    // The first two vertices form the top edge and the last two the bottom edge, so the angle of
    // each edge tells how far that end has turned. This relies on vertices being listed row by row
    // from the top.
    const float topTurn = std::atan2(v[1].y - v[0].y, v[1].x - v[0].x) * 180 / 3.14159265f;
    const float bottomTurn = std::atan2(v[v.size() - 1].y - v[v.size() - 2].y, v[v.size() - 1].x - v[v.size() - 2].x) * 180 / 3.14159265f;
    EXPECT_NEAR(bottomTurn, 30, 1e-2);
    EXPECT_NEAR(topTurn, 110, 1e-2);
    // The tip point stays on the top of the bent stalk.
    const sk::Slot* tip = armature->getSlot("sprout_tip_point");
    ASSERT_TRUE(tip);
    // The mean of the first two vertices is the middle of the top edge only while the stalk's grid
    // is one cell wide.
    EXPECT_NEAR(tip->globalMatrix().tx, (v[0].x + v[1].x) / 2, 1e-2);
    EXPECT_NEAR(tip->globalMatrix().ty, (v[0].y + v[1].y) / 2, 1e-2);
}
