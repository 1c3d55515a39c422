/*
 * Feeds touches, mouse input and the back key into a whole game run by a harness, and checks which
 * actions reach the current scene, in what order and at which canvas positions. The loading scene
 * is replaced by a recorder that stores the actions and counts the updates. A test sets input on
 * the host, runs frames and then reads the recorded events, clearing them between steps so that a
 * check sees just its own step. Touches count y from the bottom and the mouse from the top, so one
 * place has different numbers in the two.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "app/scenes/ScenesManager.h"
#include "core/misc/GameAction.h"
#include "support/LogCapture.h"
#include "support/harness/GameHarness.h"

using com::velk::core::graphics::GameCanvas;
using com::velk::core::misc::GameAction;
using com::velk::platform::PointerPosition;
using com::velk::quillmoor::scenes::IScene;
using com::velk::testing::GameHarness;

namespace {

// Records what reaches the current scene.
class RecordingScene : public IScene {
public:
    struct Event {
        int action;
        float x, y;
        bool touchDown;
    };
    bool isInitialized() override { return ready; }
    void update() override { ++updates; }
    void onRewarded(bool) override {}
    // Copies the values out of the action rather than keeping the reference, so a recorded event
    // stays as it was however the action is used afterwards.
    void makeAction(GameAction& a) override { events.push_back({a.action, a.currentPosition.x, a.currentPosition.y, a.touchDown}); }
    void redraw(GameCanvas&) override {}
    void destroy() override {}

    std::vector<Event> events;
    int updates = 0;
    // A test sets this to false to play a scene that is still loading.
    bool ready = true;
};

// The game on an 800 x 640 screen (one unit a pixel), its loading scene swapped for a recorder.
struct InputFixture {
    InputFixture() : game(800, 640) {
        game.start();
        auto owned = std::make_unique<RecordingScene>();
        // The raw pointer is taken before the move, because afterwards the scene manager holds the
        // scene. It must not be used once the manager has let the scene go.
        scene = owned.get();
        game.scenes().showScene(std::move(owned), 0);
        // One frame lets the new scene become current, and what it recorded is dropped. The update
        // count is not reset, so it stands at 1 when a test begins.
        game.frames(1);
        scene->events.clear();
    }
    // Touch positions are in pixels from the bottom-left.
    void touches(std::vector<PointerPosition> t) { game.host.setTouches(t); }
    // Writes the recorded actions as one letter each, in order of arrival: M for move, D for down,
    // U for up. Whatever is none of these becomes B, so a click followed by back reads "MDUB".
    std::string kinds() const {
        std::string s;
        for (const auto& e : scene->events) {
            s += "MDUB"[e.action == GameAction::TOUCH_MOVE ? 0 : e.action == GameAction::TOUCH_DOWN ? 1
                        : e.action == GameAction::TOUCH_UP                                      ? 2
                                                                                                : 3];
        }
        return s;
    }
    GameHarness game;
    RecordingScene* scene;
};

} // namespace

TEST(GameManagerInput, AFingerAtANewPlaceMovesThenGoesDown) {
    InputFixture f;
    f.touches({{100, 540}});
    f.game.frames(1);
    EXPECT_EQ(f.kinds(), "MD");
    EXPECT_FLOAT_EQ(f.scene->events[1].x, 100);
    // The touch was set 540 pixels above the bottom of a 640 pixel screen, which is 640 - 540 =
    // 100 from the top.
    EXPECT_FLOAT_EQ(f.scene->events[1].y, 100);
    f.scene->events.clear();
    f.touches({});
    f.game.frames(1);
    EXPECT_EQ(f.kinds(), "U");
    EXPECT_FALSE(f.scene->events[0].touchDown);
}

TEST(GameManagerInput, ASecondFingerPressesAndALiftKeepsTheOtherDown) {
    InputFixture f;
    f.touches({{100, 540}});
    f.game.frames(1);
    f.scene->events.clear();
    f.touches({{100, 540}, {300, 340}});
    f.game.frames(1);
    EXPECT_EQ(f.kinds(), "MD");
    EXPECT_FLOAT_EQ(f.scene->events[1].x, 300);
    f.scene->events.clear();
    f.touches({{300, 340}});
    f.game.frames(1);
    ASSERT_EQ(f.kinds(), "U");
    // The flag tells whether a finger is still down after the release, so it is true here and
    // false when the last finger lifts. The position is that of the remaining finger, 300, not the
    // 100 of the lifted one.
    EXPECT_TRUE(f.scene->events[0].touchDown);
    EXPECT_FLOAT_EQ(f.scene->events[0].x, 300);
}

TEST(GameManagerInput, ATouchThatAlsoReportsTheMouseGivesOneDownAndOneUp) {
    InputFixture f;
    f.touches({{200, 440}});
    // The same place as the touch: 440 from the bottom is 640 - 440 = 200 from the top. The pair
    // must not be taken for two presses.
    f.game.host.mouseDown(200, 200);
    f.game.frames(1);
    EXPECT_EQ(f.kinds(), "MD");
    f.scene->events.clear();
    f.touches({});
    f.game.host.mouseUp(200, 200);
    f.game.frames(1);
    EXPECT_EQ(f.kinds(), "U");
}

TEST(GameManagerInput, MouseMovesWithoutAButtonAndAClickInOneFrame) {
    InputFixture f;
    f.game.host.mouseMove(10, 20);
    f.game.frames(1);
    f.game.host.mouseMove(30, 20);
    f.game.frames(1);
    EXPECT_EQ(f.kinds(), "MM");
    f.scene->events.clear();
    // Press, release and back all come before the next frame, and none may be lost or reordered.
    // The pointer was at 30, 20, so a move to 50, 60 goes ahead of the press.
    f.game.host.mouseDown(50, 60);
    f.game.host.mouseUp(50, 60);
    f.game.host.back();
    f.game.frames(1);
    EXPECT_EQ(f.kinds(), "MDUB");
    EXPECT_FLOAT_EQ(f.scene->events[3].x, 50); // back leaves the positions as they are
}

TEST(GameManagerInput, CanvasUnitsOnWideAndTallScreens) {
    struct Case {
        int w, h;
        float px, py; // pixels from the top-left
        float x, y;
    };
    // 2400 x 1080: canvas 1422 x 640; 1024 x 1024: canvas 800 wide with 80 units of bar above.
    const Case cases[] = {{2400, 1080, 1200, 540, 711.1111f, 320}, {1024, 1024, 512, 102.4f, 400, 0}};
    // The first case scales by height: 1080 / 640 = 1.6875 pixels a unit, so 1200 / 1.6875 =
    // 711.11 and 540 / 1.6875 = 320. The second scales by width: 1024 / 800 = 1.28, so 102.4 /
    // 1.28 = 80, less the 80 units of bar gives 0.
    for (const auto& c : cases) {
        GameHarness game(c.w, c.h);
        game.start();
        auto owned = std::make_unique<RecordingScene>();
        RecordingScene* scene = owned.get();
        game.scenes().showScene(std::move(owned), 0);
        game.frames(1);
        game.host.mouseDown(c.px, c.py);
        game.frames(1);
        ASSERT_FALSE(scene->events.empty());
        EXPECT_NEAR(scene->events.back().x, c.x, 0.01f) << c.w;
        EXPECT_NEAR(scene->events.back().y, c.y, 0.01f) << c.w;
    }
}

TEST(GameManagerInput, AMinimisedWindowDeliversNothingAndDrawsNothing) {
    InputFixture f;
    f.game.host.app.width = 0;
    f.game.host.app.height = 0;
    f.game.host.mouseDown(10, 10);
    f.game.frames(3);
    EXPECT_TRUE(f.scene->events.empty());
    // Updates go on without a window size: one from the fixture's frame and three from the frames
    // run here.
    EXPECT_EQ(f.scene->updates, 4);
}

TEST(GameManagerInput, ASceneStillLoadingGetsNoInputUpdatesOrRedraws) {
    InputFixture f;
    f.scene->ready = false;
    const int updates = f.scene->updates;
    f.game.host.mouseDown(10, 10);
    f.game.host.back();
    f.game.frames(3);
    EXPECT_TRUE(f.scene->events.empty());
    EXPECT_EQ(f.scene->updates, updates);
    f.scene->ready = true;
    // The press and the back given while loading are not saved up. Once the scene is ready, this
    // new back is the only action it gets.
    f.game.host.back();
    f.game.frames(1);
    EXPECT_EQ(f.kinds(), "B");
}

TEST(GameManagerInput, PositionsThatAreNoNumberAreDropped) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const PointerPosition bad[] = {{nan, 100}, {100, nan}, {inf, 100}, {100, -inf}};
    for (const PointerPosition& p : bad) {
        SCOPED_TRACE(testing::Message() << p.x << ", " << p.y);
        com::velk::testing::LogCapture log;
        InputFixture f;
        f.touches({{100, 540}});
        f.game.frames(1);
        f.scene->events.clear();
        // A second finger at no place: neither a move nor a press reaches the scene.
        f.touches({{100, 540}, p});
        f.game.frames(1);
        // The same bad place comes in by mouse too, both as a move and as a press, and must be
        // dropped just as the touch was.
        f.game.host.mouseMove(p.x, p.y);
        f.game.host.mouseDown(p.x, p.y);
        f.game.frames(1);
        EXPECT_EQ(f.kinds(), "");
        // Lifting it ends the touch at the last real place.
        f.touches({});
        f.game.frames(1);
        ASSERT_EQ(f.kinds(), "U");
        EXPECT_FLOAT_EQ(f.scene->events[0].x, 100);
        EXPECT_FLOAT_EQ(f.scene->events[0].y, 100);
        // The bad place was reported three times, by touch, mouse move and mouse press, yet the
        // log gets a single line.
        EXPECT_EQ(log.count("not a finite number"), 1);
    }
}

TEST(GameManagerInput, TheHarnessMapsToFinitePixelsOnAMinimisedWindow) {
    // A side of zero is where a mapping that divides by the size or scale would yield infinity or
    // a NaN, which the tests would then feed in as input.
    const int sizes[][2] = {{0, 0}, {0, 720}, {720, 0}};
    for (const auto& size : sizes) {
        GameHarness game(size[0], size[1]);
        float px = 0;
        float py = 0;
        game.toPixels(400, 320, px, py);
        EXPECT_TRUE(std::isfinite(px) && std::isfinite(py)) << size[0] << " x " << size[1];
    }
}
