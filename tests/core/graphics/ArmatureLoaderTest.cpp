/*
 * Tests how the armature loader reads skeleton text, reports that it is done and fills components
 * from the data. A load only asks for the file, and listeners hear the result during a later host
 * step, whether the read worked or not. After that, init parses the kept text, and
 * initArmatureComponent gives a component its own armature. The failure tests check that bad data
 * or unknown names are logged and leave the component empty, and the last test runs several
 * loaders on worker threads.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ArmatureTestFixture.h"
#include "AtlasTestHost.h"
#include "support/LogCapture.h"

using namespace com::velk;
using core::graphics::ArmatureComponent;
using core::graphics::ArmatureLoader;

TEST(ArmatureLoader, ReportsOnALaterFrameOnceAndKeepsTheText) {
    com::velk::testing::ArmatureFixture f;
    int reports = 0;
    f.loader.addOnLoaded([&] { ++reports; });
    f.loader.load("pet_ske");
    EXPECT_EQ(f.loader.url, "pet_ske");
    EXPECT_FALSE(f.loader.loaded);
    // Nothing is reported from within load, so a listener may rely on load having returned before
    // it is called.
    EXPECT_EQ(reports, 0);
    f.host.step(5);
    // Five steps pass but the report comes once, so listeners need no guard against repeats.
    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(f.loader.loaded);
    EXPECT_TRUE(f.loader.init("", 1.0f, f.table));
    EXPECT_TRUE(f.loader.getSkeletonData("pet")); // registered under the data's own name
}

TEST(ArmatureLoader, AFailedReadStillReportsWithLoadedFalse) {
    com::velk::testing::ArmatureFixture f;
    com::velk::testing::LogCapture log;
    int reports = 0;
    f.loader.addOnLoaded([&] { ++reports; });
    f.loader.load("missing_ske");
    f.host.step(5);
    // Listeners hear of a failed read as well, so they have to look at loaded to tell the two
    // outcomes apart.
    EXPECT_EQ(reports, 1);
    EXPECT_FALSE(f.loader.loaded);
    EXPECT_EQ(log.count("Animations/missing_ske.json"), 1);
}

TEST(ArmatureLoader, BadDataFailsInitWithOneLineAndBuildsNothing) {
    struct Case {
        const char* text;
        // A piece of the reason that the log line must contain.
        const char* says;
    };
    const Case cases[] = {
        {"DBDT", "Packed"},
        {"{\"armature\": [", "not valid JSON"},
        {"{\"armature\": [{\"name\": 5}]}", "not a string"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        com::velk::testing::ArmatureFixture f(c.text);
        com::velk::testing::LogCapture log;
        ArmatureComponent component;
        EXPECT_FALSE(f.build(component));
        // loaded speaks only of the read, which worked here; it is init that rejects the contents.
        ASSERT_TRUE(f.loader.loaded);
        EXPECT_EQ(log.count("Animations/pet_ske.json"), 1);
        // Path and reason each turn up once, which fits a single line carrying both.
        EXPECT_EQ(log.count(c.says), 1);
        // A component whose data failed is inert but safe to use.
        f.loader.initArmatureComponent(component, "Armature", "", "");
        EXPECT_EQ(component.armature(), nullptr);
        component.animation().play("idle", -1);
        component.update();
        f.beginFrame();
        component.draw(f.canvas, 0, 0, {1, 1});
        // Drawing the empty component inside a real frame must send nothing to the device.
        EXPECT_TRUE(f.host.device.draws().empty());
        f.canvas.endDraw();
    }
}

TEST(ArmatureLoader, EachComponentGetsItsOwnArmatureAndClock) {
    com::velk::testing::ArmatureFixture f;
    ArmatureComponent first;
    ArmatureComponent second;
    ASSERT_TRUE(f.build(first));
    f.loader.initArmatureComponent(second, "Armature", "", "");
    ASSERT_TRUE(second.armature());
    EXPECT_NE(first.armature(), second.armature());
    first.animation().play("action1", 1);
    second.animation().play("hide", 0);
    // Only the first component is updated. If the two shared a clock, the second would have moved
    // as well.
    first.update();
    EXPECT_EQ(second.animation().currentTime(), 0.0);
    EXPECT_GT(first.animation().currentTime(), 0.0);
    EXPECT_NE(&first.armature()->runtime(), &second.armature()->runtime());
    // The armature points back to the component it was built for, not to the loader or to the
    // other component.
    EXPECT_EQ(first.armature()->proxy(), &first);
}

TEST(ArmatureLoader, AnUnknownArmatureNameLogsAndLeavesTheComponentEmpty) {
    com::velk::testing::ArmatureFixture f;
    ArmatureComponent component;
    ASSERT_TRUE(f.build(component));
    // Starts capturing only after the good build, so the count covers just the unknown name.
    com::velk::testing::LogCapture log;
    ArmatureComponent other;
    f.loader.initArmatureComponent(other, "Dragon", "", "");
    EXPECT_EQ(other.armature(), nullptr);
    EXPECT_EQ(log.count("Dragon"), 1);
}

TEST(ArmatureLoader, OnWorkersLoadersAnswerInTheOrderAskedAndAGoneLoaderHearsNothing) {
    // A large file first (parsed last), then a missing one, then the small pet.
    std::string big = "{\"name\": \"big\", \"frameRate\": 10, \"armature\": [], \"padding\": [";
    // Only the first number goes without a comma, which keeps the array valid while making the
    // file slow to parse.
    for (int i = 0; i < 200000; ++i) {
        big += (i == 0 ? "" : ",") + std::to_string(i);
    }
    big += "]}";
    platform::headless::HeadlessHost host;
    com::velk::testing::IdleListener listener;
    // With several workers the short jobs can finish before the big one, which is what puts the
    // order of the reports to the test.
    host.setWorkerThreads(3);
    host.data.put("Animations/big_ske.json", big);
    host.data.put("Animations/pet_ske.json", std::string(com::velk::testing::ARMATURE_PET_JSON));
    host.start(listener);
    ArmatureLoader first(host), second(host), third(host);
    std::vector<std::string> order;
    first.addOnLoaded([&] { order.push_back("big"); });
    second.addOnLoaded([&] { order.push_back("missing"); });
    third.addOnLoaded([&] { order.push_back("pet"); });
    int goneHeard = 0;
    {
        // Lives only inside this block, so it is destroyed while its request is still pending. It
        // asks for the same file as first, which must get its answer all the same.
        ArmatureLoader gone(host);
        gone.addOnLoaded([&] { ++goneHeard; });
        gone.load("big_ske");
        first.load("big_ske");
        com::velk::testing::LogCapture log;
        second.load("missing_ske");
        third.load("pet_ske");
        host.step();
        // The missing file and the small one may be done by now, but they have to wait behind the
        // big one asked for earlier.
        EXPECT_TRUE(order.empty());
    }
    // How many steps the workers need varies, so the host is stepped until all three have
    // answered, and the test fails if that doesn't happen.
    ASSERT_TRUE(com::velk::testing::stepUntilDone(host, [&] { return order.size() >= 3; }));
    EXPECT_EQ(order, (std::vector<std::string>{"big", "missing", "pet"}));
    EXPECT_EQ(goneHeard, 0);
    EXPECT_TRUE(first.loaded);
    EXPECT_FALSE(second.loaded);
    ASSERT_TRUE(third.loaded);
    // The data parses even with an empty sprite table, so sprites are not needed to register a
    // skeleton.
    EXPECT_TRUE(third.init("", 1.0f, {}));
    EXPECT_TRUE(third.getSkeletonData("pet"));
    host.stop();
}
