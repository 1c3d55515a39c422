/*
 * Plays small inline skeleton documents through a factory, an armature and an event dispatcher,
 * and checks bone positions, event order and error logs. The fixture parses one pet, builds its
 * armature and turns four event types into strings; its tests call play, step time in eighths of a
 * second and compare the strings and the pose. A hook run inside the listener lets a test switch
 * animation or step again while events go out. The later tests make their own factory or
 * dispatcher. Play sets the new pose at once, but its events wait for the next step.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/LogCapture.h"
#include "platform/skeleton/Armature.h"
#include "platform/skeleton/EventDispatcher.h"
#include "platform/skeleton/Factory.h"

namespace sk = com::velk::platform::skeleton;
using com::velk::testing::LogCapture;
using Json = nlohmann::ordered_json;

namespace {

// Eight frames a second, so steps of 1/8 s land exactly on frames.
const char* PET = R"({
  "name": "pet", "frameRate": 8,
  "armature": [{
    "name": "Armature",
    "bone": [{"name": "root"},
             {"name": "body", "parent": "root", "length": 20, "transform": {"x": 10, "y": 5}},
             {"name": "arm", "parent": "body", "transform": {"x": 10, "skX": 90, "skY": 90}}],
    "slot": [{"name": "body", "parent": "body"},
             {"name": "arm", "parent": "arm", "z": -1},
             {"name": "hat", "parent": "body", "displayIndex": -1}],
    "skin": [{"slot": [
      {"name": "body", "display": [{"name": "p_body", "transform": {"x": 2}, "pivot": {"x": 0.25, "y": 1}}]},
      {"name": "arm", "display": [{"name": "p_arm"}]},
      {"name": "hat", "display": [{"name": "p_hat"}]}]}],
    "animation": [
      {"name": "walk", "duration": 8, "playTimes": 3,
       "frame": [{"duration": 4}, {"duration": 4, "event": "step"}],
       "bone": [{"name": "body", "translateFrame": [{"duration": 8, "tweenEasing": 0, "x": 0}, {"duration": 0, "x": 16}]}]},
      {"name": "jump", "duration": 4, "playTimes": 0,
       "bone": [{"name": "body", "translateFrame": [{"duration": 2, "y": 0}, {"duration": 2, "y": -8}]}],
       "slot": [{"name": "body", "displayFrame": [{"duration": 2, "value": 0}, {"duration": 2, "value": -1}]}]},
      {"name": "blink", "duration": 1, "frame": [{"duration": 1, "event": "shut"}]}
    ]}]})";

// A power of two, so sums of it carry no rounding: 24 steps make exactly 3 s, the length of three
// one-second walks.
constexpr float STEP = 0.125f;

class SkeletonArmature : public ::testing::Test {
protected:
    void SetUp() override {
        Json tree = Json::parse(PET, nullptr, false);
        // A fatal failure in SetUp keeps the test body from running, so the tests can use armature
        // without a null check.
        ASSERT_TRUE(factory.parseSkeletonData(tree, "", 1.0f, "pet.json"));
        armature = factory.buildArmature("Armature");
        ASSERT_TRUE(armature);
        // The armature gets just the dispatcher's address. The dispatcher is declared above
        // armature, so it is destroyed after it.
        armature->runtime().setEventManager(&dispatcher);
        for (const char* type : {sk::EventObject::START, sk::EventObject::COMPLETE, sk::EventObject::LOOP_COMPLETE,
                                 sk::EventObject::FRAME_EVENT}) {
            dispatcher.addEventListener(type, [this](const std::string& t, const sk::EventObject& e) {
                // Stored before the hook runs, so an event whose listener switches animation is
                // still on record. The event's own name is added when it has one:
                // "frameEvent:walk:step" against "start:walk".
                events.push_back(t + ":" + e.animationName + (e.name.empty() ? "" : ":" + e.name));
                if (onEvent) {
                    onEvent(t, e);
                }
            });
        }
    }

    // Takes separate steps because advanceTime clamps a long one: advance(8) plays a whole second,
    // which a single call could not.
    void advance(int steps) {
        for (int i = 0; i < steps; ++i) {
            armature->advanceTime(STEP);
        }
    }

    float bodyX() { return armature->getBone("body")->globalMatrix().tx; }

    sk::Factory factory;
    sk::EventDispatcher dispatcher;
    std::unique_ptr<sk::Armature> armature;
    std::vector<std::string> events;
    std::function<void(const std::string&, const sk::EventObject&)> onEvent;
};

} // namespace

TEST_F(SkeletonArmature, WorldMatricesFollowTheBoneChainAndDisplayTransforms) {
    // Nothing above the arm is rotated, so the offsets just add: x is 10 + 10 and y is 5 + 0.
    // Equal skX and skY make a plain rotation without shear.
    const auto& arm = armature->getBone("arm")->globalMatrix();
    EXPECT_FLOAT_EQ(arm.tx, 20.0f);
    EXPECT_FLOAT_EQ(arm.ty, 5.0f);
    EXPECT_NEAR(arm.rotationDegrees(), 90.0f, 1e-4f);
    // The body part sits 2 units along its bone.
    EXPECT_FLOAT_EQ(armature->getSlot("body")->globalMatrix().tx, 12.0f);
    // Draw order follows z, ties in file order.
    ASSERT_EQ(armature->slots().size(), 3u);
    EXPECT_EQ(armature->slots()[0]->name(), "arm");
    EXPECT_EQ(armature->slots()[1]->name(), "body");
    EXPECT_EQ(armature->slots()[2]->name(), "hat");
    EXPECT_FALSE(armature->getSlot("hat")->hasDisplay());
    EXPECT_EQ(armature->getSlot("hat")->displayList().at(0).name, "p_hat");
}

TEST_F(SkeletonArmature, PlaysTheDataCountThenHoldsTheLastPose) {
    // A count of -1 takes playTimes from the data, here 3.
    armature->animation().play("walk", -1);
    EXPECT_TRUE(events.empty()); // nothing is raised inside play
    advance(1);
    EXPECT_FLOAT_EQ(bodyX(), 12.0f); // a linear tween: 16 × 1/8 on top of the setup x 10
    // With the first step this makes 24, three passes of 8 frames. Each pass raises step at frame
    // 4; the first two end in loopComplete, the last in complete alone.
    advance(23);
    const std::vector<std::string> expected = {
        "start:walk", "frameEvent:walk:step", "loopComplete:walk", "frameEvent:walk:step",
        "loopComplete:walk", "frameEvent:walk:step", "complete:walk"};
    EXPECT_EQ(events, expected);
    EXPECT_TRUE(armature->animation().isCompleted());
    EXPECT_FLOAT_EQ(bodyX(), 26.0f);
    advance(10);
    EXPECT_EQ(events.size(), expected.size());
    EXPECT_FLOAT_EQ(bodyX(), 26.0f);
}

TEST_F(SkeletonArmature, AnimationStartedFromACompleteListenerTakesEffect) {
    onEvent = [this](const std::string& type, const sk::EventObject& e) {
        if (type == sk::EventObject::COMPLETE && e.animationName == "walk") {
            armature->animation().play("jump", 0);
        }
    };
    armature->animation().play("walk", 1);
    // walk ends on the eighth step, where the listener starts jump. start:jump is not listed yet,
    // as it belongs to jump's own first step.
    advance(8);
    EXPECT_EQ(events, (std::vector<std::string>{"start:walk", "frameEvent:walk:step", "complete:walk"}));
    // The new animation's first pose is in place at once: its timeline leaves x at the setup value.
    EXPECT_EQ(armature->animation().lastAnimationName(), "jump");
    EXPECT_FLOAT_EQ(bodyX(), 10.0f);
    // Now at frame 3, past the key at frame 2, so y is the setup 5 plus -8.
    advance(3);
    EXPECT_EQ(events.back(), "start:jump");
    // Stepped frames, and the slot hidden by the display timeline from frame 2.
    EXPECT_FLOAT_EQ(armature->getBone("body")->globalMatrix().ty, -3.0f);
    EXPECT_FALSE(armature->getSlot("body")->hasDisplay());
    // Five steps in all: one pass of 4 frames, then frame 1 of the next, where the display value
    // is 0 again.
    advance(2); // looping for ever: back to frame 0 at 4/8 s
    EXPECT_EQ(events.back(), "loopComplete:jump");
    EXPECT_TRUE(armature->getSlot("body")->hasDisplay());
}

TEST_F(SkeletonArmature, EventsOfAReplacedAnimationAreDropped) {
    // One step of "blink" makes start, its frame event and complete; the frame event's listener
    // switches animation, so the stale complete must not reach anyone.
    onEvent = [this](const std::string& type, const sk::EventObject&) {
        if (type == sk::EventObject::FRAME_EVENT) {
            armature->animation().play("jump", 0);
        }
    };
    armature->animation().play("blink", 1);
    advance(1);
    EXPECT_EQ(events, (std::vector<std::string>{"start:blink", "frameEvent:blink:shut"}));
    EXPECT_TRUE(armature->animation().isPlaying());
    advance(1);
    EXPECT_EQ(events.back(), "start:jump");
}

TEST_F(SkeletonArmature, UnknownAnimationLogsOnceAndCompletesOnTheNextStep) {
    LogCapture log;
    armature->animation().play("walk", 0);
    advance(2);
    // After two steps x is 10 + 16 × 2/8 = 14, and the failed play must leave it there.
    const float held = bodyX();
    events.clear();
    armature->animation().play("fly", 1);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(log.count("fly"), 1);
    advance(1);
    // There is no start, but complete still comes, so code waiting for the end is not left
    // hanging.
    EXPECT_EQ(events, (std::vector<std::string>{"complete:fly"}));
    EXPECT_FLOAT_EQ(bodyX(), held);
    armature->animation().play("fly", 1);
    advance(1);
    EXPECT_EQ(events.size(), 2u);
    EXPECT_EQ(log.count("fly"), 1);
}

TEST_F(SkeletonArmature, AStepIsClampedAndBadTimesAreIgnored) {
    armature->animation().play("walk", 1);
    // 5 s would run past the one-second walk; cut to the maximum step, it leaves walk unfinished.
    armature->advanceTime(5.0f);
    EXPECT_NEAR(armature->animation().currentTime(), sk::Armature::MAX_STEP_SECONDS, 1e-6);
    EXPECT_FALSE(armature->animation().isCompleted());
    const double before = armature->animation().currentTime();
    armature->advanceTime(std::nanf(""));
    armature->advanceTime(-1.0f);
    EXPECT_EQ(armature->animation().currentTime(), before);
}

TEST_F(SkeletonArmature, AStepFromInsideAListenerIsRefused) {
    onEvent = [this](const std::string& type, const sk::EventObject&) {
        if (type == sk::EventObject::START) {
            // Had this inner call counted, the time would be 0.25 s instead of the single step
            // checked below.
            armature->advanceTime(STEP);
        }
    };
    armature->animation().play("walk", 1);
    advance(1);
    EXPECT_NEAR(armature->animation().currentTime(), STEP, 1e-9);
}

TEST(SkeletonFactory, RegistersByNameReplacesAndReportsMissingData) {
    LogCapture log;
    sk::Factory factory;
    EXPECT_FALSE(factory.buildArmature("Armature"));
    EXPECT_EQ(log.lines.size(), 1u);

    Json one = Json::parse(R"({"name": "own", "armature": [{"name": "A", "bone": [{"name": "r"}]}]})");
    Json two = Json::parse(R"({"name": "own", "armature": [{"name": "B"}]})");
    ASSERT_TRUE(factory.parseSkeletonData(one, "", 1.0f, "one.json"));
    EXPECT_TRUE(factory.getSkeletonData("own"));
    auto built = factory.buildArmature("A");
    ASSERT_TRUE(built);
    // The same name, so this document takes the first one's place. B has no bones, so the single
    // bone counted below must come from the old data.
    ASSERT_TRUE(factory.parseSkeletonData(two, "", 1.0f, "two.json"));
    EXPECT_EQ(factory.getSkeletonData("own")->armatures[0].name, "B");
    // The armature built earlier keeps its own data.
    EXPECT_EQ(built->name(), "A");
    EXPECT_EQ(built->bones().size(), 1u);

    // Emptied so that the indexes below match the three failures in order: missing armature, empty
    // document, packed bytes.
    log.lines.clear();
    EXPECT_FALSE(factory.buildArmature("A", "own"));
    EXPECT_FALSE(factory.parseSkeletonData(Json::parse("{}"), "x", 1.0f, "broken.json"));
    EXPECT_FALSE(factory.parsePackedData({'D', 'B', 'D', 'T'}, "x", 1.0f, "packed.json"));
    ASSERT_EQ(log.lines.size(), 3u);
    EXPECT_NE(log.lines[1].find("broken.json"), std::string::npos);
    EXPECT_NE(log.lines[2].find("packed.json"), std::string::npos);
}

TEST(SkeletonMesh, UnweightedMeshesRideOnTheirSlotAndWeightedOnesFollowTheirBones) {
    // Weights hold, for each vertex, a count and then that many pairs of bone index and weight. In
    // the skinned mesh, 1, 1, 1 ties the first vertex wholly to bone 1, and 2, 0, 0.5, 1, 0.5
    // splits the third between bones 0 and 1.
    Json tree = Json::parse(R"({"frameRate": 8, "armature": [{"name": "A",
      "bone": [{"name": "root"}, {"name": "b", "parent": "root", "transform": {"x": 5}}],
      "slot": [{"name": "plain", "parent": "b"}, {"name": "skinned", "parent": "root"}],
      "skin": [{"slot": [
        {"name": "plain", "display": [{"name": "p", "type": "mesh", "transform": {"y": 1},
          "vertices": [0, 0, 10, 0, 0, 10], "uvs": [0, 0, 1, 0, 0, 1], "triangles": [0, 1, 2]}]},
        {"name": "skinned", "display": [{"name": "q", "type": "mesh",
          "vertices": [5, 0, 15, 0, 5, 10], "uvs": [0, 0, 1, 0, 0, 1], "triangles": [2, 1, 0],
          "weights": [1, 1, 1, 1, 1, 1, 2, 0, 0.5, 1, 0.5]}]}]}],
      "animation": [{"name": "move", "duration": 1, "bone": [{"name": "b", "translateFrame": [{"x": 4}]}]}]}]})",
                             nullptr, false);
    sk::Factory factory;
    ASSERT_TRUE(factory.parseSkeletonData(tree, "", 1.0f, "mesh.json"));
    auto armature = factory.buildArmature("");
    ASSERT_TRUE(armature);
    const sk::Slot* plain = armature->getSlot("plain");
    const sk::Slot* skinned = armature->getSlot("skinned");
    EXPECT_EQ(plain->meshVertices(), (std::vector<float>{5, 1, 15, 1, 5, 11}));
    // Weighted vertices are given in armature space, so the setup pose returns them unchanged,
    // without adding the bone's x of 5 again.
    EXPECT_EQ(skinned->meshVertices(), (std::vector<float>{5, 0, 15, 0, 5, 10}));
    EXPECT_EQ(skinned->meshTriangles(), (std::vector<int>{2, 1, 0}));
    // No step follows: play alone applies the first frame, which moves b from 5 to 9. The shared
    // vertex lands at 0.5 × 5 + 0.5 × 9 = 7.
    armature->animation().play("move", 1);
    EXPECT_EQ(plain->meshVertices(), (std::vector<float>{9, 1, 19, 1, 9, 11}));
    // The third vertex is shared half and half with the root, so it moves half as far.
    EXPECT_EQ(skinned->meshVertices(), (std::vector<float>{9, 0, 19, 0, 7, 10}));
}

TEST(SkeletonEventDispatcher, ListenersRemovedOrAddedDuringDispatchWaitTheirTurn) {
    sk::EventDispatcher dispatcher;
    std::vector<int> calls;
    // Set after the first listener is registered, so that listener captures it by reference and
    // reads the real id when it runs.
    sk::IEventDispatcher::ListenerId second = 0;
    dispatcher.addEventListener("start", [&](const std::string&, const sk::EventObject&) {
        calls.push_back(1);
        dispatcher.removeEventListener("start", second);
        dispatcher.addEventListener("start", [&](const std::string&, const sk::EventObject&) { calls.push_back(3); });
    });
    second = dispatcher.addEventListener("start", [&](const std::string&, const sk::EventObject&) { calls.push_back(2); });
    EXPECT_TRUE(dispatcher.hasEventListener("start"));
    EXPECT_FALSE(dispatcher.hasEventListener("complete"));
    dispatcher.dispatchEvent("start", {});
    // Listener 2 was removed before its turn, and listener 3 was added too late for this round.
    EXPECT_EQ(calls, (std::vector<int>{1}));
    calls.clear();
    dispatcher.dispatchEvent("complete", {});
    EXPECT_TRUE(calls.empty());
}
