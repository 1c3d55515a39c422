/*
 * Tests how an armature component draws its parts, reports named positions, plays animations and
 * shuts down. Most tests use a RecordingComponent, whose overridden hooks store the sprites,
 * triangles and events they receive instead of drawing them. The shared fixture builds it from
 * loader data before each test; calls to update then move its animation on, and draw fills the
 * records. Tests of the default drawing or of debug drawing count the draws that reach the
 * headless device instead, between the start and the end of a frame.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ArmatureTestFixture.h"
#include "support/LogCapture.h"

using namespace com::velk;
using core::graphics::ArmatureComponent;
using core::graphics::GameCanvas;
using core::graphics::SimpleSprite;
using core::misc::Vector2;
using core::misc::Vector3;
using Kind = platform::headless::RecordingRenderDevice::Kind;

namespace {

// Keeps what the draw hooks were given, and the events, instead of drawing.
class RecordingComponent : public ArmatureComponent {
public:
    struct Part {
        std::string slot, sprite;
        float x, y;
        Vector2 scale;
        float rotation;
        Vector2 pivot;
    };
    // The vertices are relative to the origin in x and y, whereas a Part holds its final position
    // on the canvas.
    struct Triangle {
        std::string sprite;
        float x, y;
        std::vector<Vector2> vertices, uv;
    };

    void initialize() override {
        ++initializeCalls;
        // The base version must still run; the override only adds the count that shows it was
        // called once.
        ArmatureComponent::initialize();
    }
    void drawSprite(GameCanvas&, const std::string& slotName, const std::string& spriteName, SimpleSprite&, float x,
                    float y, int, Vector2 scale, float rotationAngle, Vector2 pivotPoint) override {
        parts.push_back({slotName, spriteName, x, y, scale, rotationAngle, pivotPoint});
    }
    void drawPoly(GameCanvas&, const std::string&, const std::string& spriteName, SimpleSprite&, float x, float y, int,
                  std::span<const Vector2> vertices, std::span<const Vector2> uv) override {
        // Spans don't own their points, so the points are copied to stay valid after the hook
        // returns.
        triangles.push_back({spriteName, x, y, {vertices.begin(), vertices.end()}, {uv.begin(), uv.end()}});
    }
    void onStart(const std::string&, const EventObject& e) override { events.push_back("start:" + e.animationName); }
    void onLoopComplete(const std::string&, const EventObject& e) override {
        events.push_back("loopComplete:" + e.animationName);
    }
    // Records the event, then starts the animation named in next, if there is one. This lets a
    // test play something from inside the handler while the component is still in its update.
    void onComplete(const std::string&, const EventObject& e) override {
        events.push_back("complete:" + e.animationName);
        if (next.empty()) {
            return;
        }
        std::string name;
        // Empties next before playing, so the follow-up runs only once. With next set to
        // "action1", the end of idle starts action1, and the end of action1 finds next empty and
        // returns.
        name.swap(next);
        animation().play(name, 1);
    }

    // Returns the first match, or null if that sprite was not drawn. The pointer leads into parts,
    // so clearing the vector or drawing again can invalidate it.
    const Part* part(const std::string& sprite) const {
        for (const auto& p : parts) {
            if (p.sprite == sprite) {
                return &p;
            }
        }
        return nullptr;
    }

    int initializeCalls = 0;
    // Grows with every draw and is never cleared here. A test that draws twice has to copy and
    // clear it in between.
    std::vector<Part> parts;
    std::vector<Triangle> triangles;
    std::vector<std::string> events;
    std::string next; // played once from the next complete
};

class ArmatureComponentTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp makes gtest skip the test body, so the tests can rely on a built
    // component.
    void SetUp() override { ASSERT_TRUE(fixture.build(component)); }

    void updates(int n) {
        for (int i = 0; i < n; ++i) {
            component.update();
        }
    }

    // Declared before the component, so it is destroyed after it and the loader and host outlive
    // the armature built from them.
    com::velk::testing::ArmatureFixture fixture;
    RecordingComponent component;
};

} // namespace

TEST_F(ArmatureComponentTest, BuiltByTheLoaderAndInitializedOnce) {
    EXPECT_EQ(component.initializeCalls, 1);
    ASSERT_TRUE(component.armature());
    // Three of the four slots are drawn as sprites; the cape is a mesh and reaches drawPoly
    // instead.
    EXPECT_EQ(component.armature()->slots().size(), 4u);
    EXPECT_TRUE(component.animation().hasAnimation("idle"));
}

TEST_F(ArmatureComponentTest, PartsAreDrawnAtTheirSlotsBackToFront) {
    component.draw(fixture.canvas, 400, 300, {2, 1});
    ASSERT_EQ(component.parts.size(), 3u);
    EXPECT_EQ(component.parts[0].sprite, "p_tail");
    EXPECT_EQ(component.parts[1].sprite, "p_body");
    EXPECT_EQ(component.parts[2].sprite, "p_head");
    const auto* head = component.part("p_head");
    // The head lies at (10, -50) in the armature. Scaled by (2, 1) and moved to (400, 300), it
    // lands at 400 + 20 = 420 and 300 - 50 = 250.
    EXPECT_FLOAT_EQ(head->x, 420.0f);
    EXPECT_FLOAT_EQ(head->y, 250.0f);
    EXPECT_NEAR(head->rotation, 30.0f, 1e-4f);
    EXPECT_NEAR(head->scale.x, 2.0f, 1e-5f);
    EXPECT_NEAR(head->scale.y, 1.0f, 1e-5f);
    EXPECT_EQ(component.part("p_tail")->pivot, (Vector2{1.0f, 0.5f}));
}

TEST_F(ArmatureComponentTest, MirroredScaleMirrorsPositionsAndFlipsRotations) {
    component.draw(fixture.canvas, 400, 300, {1, 1});
    // Copies, because the component's own records are cleared before the mirrored draw.
    const auto normal = component.parts;
    const auto normalMesh = component.triangles;
    component.parts.clear();
    component.triangles.clear();
    component.draw(fixture.canvas, 400, 300, {-1, 1});
    ASSERT_EQ(component.parts.size(), normal.size());
    for (std::size_t i = 0; i < normal.size(); ++i) {
        const auto& n = normal[i];
        const auto& m = component.parts[i];
        SCOPED_TRACE(n.sprite);
        // Positions include the origin, so it is taken off before comparing. The head at x 410 is
        // 10 to the right and must appear at 390, 10 to the left.
        EXPECT_FLOAT_EQ(m.x - 400.0f, -(n.x - 400.0f));
        EXPECT_FLOAT_EQ(m.y, n.y);
        EXPECT_FLOAT_EQ(m.rotation, -n.rotation);
        EXPECT_FLOAT_EQ(m.scale.x, -n.scale.x);
        EXPECT_FLOAT_EQ(m.scale.y, n.scale.y);
    }
    // Negating zero gives zero, so the rotation check in the loop would prove nothing if no part
    // were turned.
    EXPECT_NE(component.part("p_head")->rotation, 0.0f); // the head really is turned
    ASSERT_EQ(component.triangles.size(), normalMesh.size());
    for (std::size_t t = 0; t < normalMesh.size(); ++t) {
        for (std::size_t k = 0; k < 3; ++k) {
            // Triangle vertices are already relative to the origin, so x is simply negated.
            EXPECT_FLOAT_EQ(component.triangles[t].vertices[k].x, -normalMesh[t].vertices[k].x);
            EXPECT_FLOAT_EQ(component.triangles[t].vertices[k].y, normalMesh[t].vertices[k].y);
        }
    }
}

TEST_F(ArmatureComponentTest, MeshTrianglesAreRelativeToTheOriginWithTheirUvs) {
    component.draw(fixture.canvas, 100, 200, {2, 3});
    ASSERT_EQ(component.triangles.size(), 2u);
    const auto& second = component.triangles[1];
    EXPECT_EQ(second.sprite, "p_cape");
    EXPECT_EQ(second.x, 100.0f);
    EXPECT_EQ(second.y, 200.0f);
    // Vertices 1, 3, 2 of the cape, carried by the body bone at (10, -20), then scaled.
    const std::vector<Vector2> vertices = {{40, -60}, {40, -30}, {20, -30}};
    // Texture coordinates follow the order of the vertices but ignore bone and scale. The first
    // vertex is carried to (20, -20) and scaled by (2, 3) to (40, -60), while its coordinates stay
    // (1, 0).
    const std::vector<Vector2> uv = {{1, 0}, {1, 1}, {0, 1}};
    EXPECT_EQ(second.vertices, vertices);
    EXPECT_EQ(second.uv, uv);
}

TEST_F(ArmatureComponentTest, ASlotHiddenByTheAnimationDrawsNothing) {
    ArmatureComponent plain; // the base hooks draw through the sprites
    ASSERT_TRUE(fixture.build(plain));
    // Draws one whole frame and counts its textured draws. They are read before endDraw, and each
    // call opens a new frame, so the second count doesn't include the first.
    auto texturedDraws = [&] {
        fixture.beginFrame();
        plain.draw(fixture.canvas, 400, 300, {1, 1});
        int n = 0;
        for (const auto& d : fixture.host.device.draws()) {
            n += d.kind == Kind::Textured ? 1 : 0;
        }
        fixture.canvas.endDraw();
        return n;
    };
    EXPECT_EQ(texturedDraws(), 5); // three parts and two cape triangles
    plain.animation().play("hide", 0);
    plain.update();
    EXPECT_FALSE(plain.armature()->getSlot("tail")->hasDisplay());
    // One fewer than before: only the tail is gone, while two sprites and two cape triangles
    // remain.
    EXPECT_EQ(texturedDraws(), 4);
}

TEST_F(ArmatureComponentTest, GetPositionGivesNamedPointsAndZeroForUnknownNames) {
    const Vector3 head = component.getPosition("p_head", {2, 1});
    // The result is scaled but has no origin added, so x is 10 * 2 = 20. The z component carries
    // the rotation in degrees.
    EXPECT_FLOAT_EQ(head.x, 20.0f);
    EXPECT_FLOAT_EQ(head.y, -50.0f);
    EXPECT_NEAR(head.z, 30.0f, 1e-4f);
    // An unknown name gives the same result as a real point lying unrotated at the origin, so a
    // caller can't tell the two apart.
    EXPECT_EQ(component.getPosition("p_nothing", {2, 1}), (Vector3{0, 0, 0}));
    // A hidden slot still has its place.
    component.animation().play("hide", 0);
    EXPECT_FLOAT_EQ(component.getPosition("p_tail", {1, 1}).x, -15.0f);
}

TEST_F(ArmatureComponentTest, PlayingIdleThreeTimesCompletesOnceAndHoldsThePose) {
    component.animation().play("idle", 3);
    // Three passes of idle fit into nine updates, as the next test shows, so thirty run well past
    // the end.
    updates(30);
    // The first two passes end with loopComplete, and the last one ends with complete alone.
    EXPECT_EQ(component.events,
              (std::vector<std::string>{"start:idle", "loopComplete:idle", "loopComplete:idle", "complete:idle"}));
    const Vector3 held = component.getPosition("p_body", {1, 1});
    EXPECT_FLOAT_EQ(held.y, -24.0f); // the last frame of idle
    updates(10);
    // Further updates after the end neither repeat the event nor move the pose.
    EXPECT_EQ(component.events.size(), 4u);
    EXPECT_EQ(component.getPosition("p_body", {1, 1}), held);
}

TEST_F(ArmatureComponentTest, AnimationPlayedFromTheCompleteHandlerTakesEffect) {
    component.next = "action1";
    component.animation().play("idle", 3);
    updates(9);
    // The handler has already called play for action1, yet complete is still the last event: the
    // new animation's start is reported only by a later update.
    ASSERT_EQ(component.events.back(), "complete:idle");
    // The new animation's first pose is there before the next update.
    EXPECT_EQ(component.animation().lastAnimationName(), "action1");
    EXPECT_NEAR(component.getPosition("p_body", {1, 1}).z, 20.0f, 1e-4f);
    updates(10);
    EXPECT_EQ(component.events, (std::vector<std::string>{"start:idle", "loopComplete:idle", "loopComplete:idle",
                                                          "complete:idle", "start:action1", "complete:action1"}));
    EXPECT_NEAR(component.getPosition("p_body", {1, 1}).z, 20.0f, 1e-4f);
}

TEST_F(ArmatureComponentTest, AnUnknownAnimationLogsAndCompletesOnTheNextUpdate) {
    com::velk::testing::LogCapture log;
    component.animation().play("action9", 1);
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.count("action9"), 1);
    // play itself raises no event for an unknown name. The completion waits for the next update,
    // so code that waits for it still goes on and is not called back from within play.
    EXPECT_TRUE(component.events.empty());
    component.update();
    EXPECT_EQ(component.events, (std::vector<std::string>{"complete:action9"}));
}

TEST_F(ArmatureComponentTest, EachUpdateAdvancesOnceByTheFrameTime) {
    component.animation().play("hide", 0);
    component.update();
    // The first update already counts a full frame. If both the host and the component moved the
    // clock, this would read two frame times.
    EXPECT_NEAR(component.animation().currentTime(), fixture.host.deltaTime(), 1e-9);
    component.update();
    EXPECT_NEAR(component.animation().currentTime(), 2.0 * fixture.host.deltaTime(), 1e-7);
}

TEST_F(ArmatureComponentTest, DebugDrawAddsBonesAndMarksPartsWithoutSprites) {
    // Counts the draws of one kind in the current frame, so it must be called before endDraw.
    auto colorDraws = [&](Kind kind) {
        int n = 0;
        for (const auto& d : fixture.host.device.draws()) {
            n += d.kind == kind ? 1 : 0;
        }
        return n;
    };
    // The sprite is removed before a second component is built, because the one from SetUp was
    // built with the full table.
    fixture.table.erase("p_tail");
    RecordingComponent partial;
    ASSERT_TRUE(fixture.build(partial));
    fixture.beginFrame();
    partial.draw(fixture.canvas, 400, 300, {1, 1});
    // With debugDraw off, the missing sprite is skipped without any marker.
    EXPECT_EQ(colorDraws(Kind::ColorLines) + colorDraws(Kind::ColorTriangles), 0);
    EXPECT_EQ(partial.part("p_tail"), nullptr); // no sprite: not drawn
    fixture.canvas.endDraw();

    partial.debugDraw = true;
    fixture.beginFrame();
    partial.draw(fixture.canvas, 400, 300, {1, 1});
    EXPECT_GT(colorDraws(Kind::ColorTriangles), 0); // the red disc
    // Four bone lines plus three edges per cape triangle.
    EXPECT_EQ(colorDraws(Kind::ColorLines), 4 + 2 * 3);
    fixture.canvas.endDraw();
}

TEST_F(ArmatureComponentTest, DestroyStopsTheAnimationEvenFromItsOwnHandler) {
    // Destroys itself from inside its own update, so the rest of that update has to cope with the
    // armature vanishing under it.
    class SelfDestroying : public ArmatureComponent {
    public:
        void onComplete(const std::string&, const EventObject&) override { destroy(); }
    } doomed;
    ASSERT_TRUE(fixture.build(doomed));
    doomed.animation().play("action1", 1);
    // More updates than action1 needs to finish, so the later ones run on a component that is
    // already destroyed.
    for (int i = 0; i < 10; ++i) {
        doomed.update();
    }
    EXPECT_EQ(doomed.armature(), nullptr);
    EXPECT_EQ(doomed.getPosition("p_body", {1, 1}), (Vector3{0, 0, 0}));
    doomed.animation().play("idle", 1); // harmless
}
