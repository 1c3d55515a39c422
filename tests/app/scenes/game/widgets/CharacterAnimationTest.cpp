/*
 * Checks how an animated critter cycles through its idle and action animations, and how its eye,
 * mouth, pupil and hat parts are recognised and drawn. Most tests put a small armature JSON into
 * the host's data, load it and attach the armature to a character through the loader. After that,
 * update() moves the character on one frame at a time and draw() yields quads whose sampled
 * pictures tell which part and which frame was shown. Tests that depend on random choices seed the
 * generator first, so their runs repeat. The last test does the same with two pets and an atlas
 * from the data pack.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "WidgetsFixture.h"
#include "app/scenes/game/common/CharacterAnimation.h"
#include "core/graphics/ArmatureLoader.h"
#include "core/graphics/TexturesProvider.h"
#include "core/misc/Math.h"
#include "support/LogCapture.h"

using namespace com::velk::testing::widgets;
using com::velk::core::graphics::ArmatureComponent;
using com::velk::core::graphics::ArmatureLoader;
using com::velk::core::misc::Math;
using com::velk::quillmoor::scenes::game::common::CharacterAnimation;
using com::velk::testing::LogCapture;

namespace {

// A critter whose slot names are chosen to mislead: each slot carries the suffix of another kind of
// part, so only the display names tell the parts apart. Animations last two or three frames at 30
// frames a second, the game's rate, so the cycle turns quickly.
std::string critterJson(bool withAction2) {
    std::string actions = R"({"name": "action1", "duration": 3}, {"name": "action3", "duration": 3})";
    // action2 is the one entry that can be left out, which gives a character with three actions a
    // gap in the middle of its numbering.
    if (withAction2) {
        actions += R"(, {"name": "action2", "duration": 3})";
    }
    // None of these animations has keyframes, so the bones stay where the transforms put them: the
    // head at (200, 150) and the hat 40 above it, at (200, 110). Movement seen in a drawn part
    // therefore comes from the character's own offsets and not from the armature.
    return R"({"name": "critter", "frameRate": 30, "armature": [{"name": "Armature",
      "bone": [{"name": "root"},
               {"name": "head", "parent": "root", "transform": {"x": 200, "y": 150}},
               {"name": "hat", "parent": "head", "transform": {"y": -40}}],
      "slot": [{"name": "s_eye", "parent": "root"}, {"name": "s_hat", "parent": "head"},
               {"name": "s_eye_point", "parent": "head"}, {"name": "s_mouth", "parent": "head"},
               {"name": "s_plain", "parent": "head"}, {"name": "s_both", "parent": "hat"},
               {"name": "s_crown", "parent": "hat"}],
      "skin": [{"name": "default", "slot": [
        {"name": "s_eye", "display": [{"name": "crit_body"}]},
        {"name": "s_hat", "display": [{"name": "crit_eye"}]},
        {"name": "s_eye_point", "display": [{"name": "crit_mouth"}]},
        {"name": "s_mouth", "display": [{"name": "crit_hat"}]},
        {"name": "s_plain", "display": [{"name": "crit_eye_point"}]},
        {"name": "s_both", "display": [{"name": "crit_hat_mouth"}]},
        {"name": "s_crown", "display": [{"name": "crit_crown"}]}]}],
      "animation": [{"name": "idle", "duration": 2, "playTimes": 0},
                    {"name": "rest", "duration": 2, "playTimes": 0}, )" +
           actions + "]}]}";
}

// Records every finished play: its name and how many loops it ran.
class RecordingCharacter : public CharacterAnimation {
public:
    // One entry per completion event. An idle run of several loops is a single entry with its loop
    // count, which is what lets the tests check run lengths directly.
    struct Play {
        std::string name;
        int loops;
    };
    // Both fields are set before build() attaches the armature, so they are in place before there
    // is an animation to play.
    RecordingCharacter(int actions, std::string idle) : CharacterAnimation(nullptr) {
        actionsCount = actions;
        idleAnimation = std::move(idle);
    }
    // The entry is taken before the base handler runs, so it describes the play that just ended,
    // whatever the base handler starts next. Swapping the two lines could record the name and loop
    // count of the following animation instead.
    void onComplete(const std::string& type, const EventObject& eventObject) override {
        plays.push_back({animation().lastAnimationName(), animation().completedLoops()});
        CharacterAnimation::onComplete(type, eventObject);
    }
    std::vector<Play> plays;
};

// Builds the critter's atlas pictures and sprites on top of the shared widgets fixture and
// attaches its armature to a character supplied by the test. It also finds drawn parts again among
// the quads. The sprites and the table must outlive the character's use of them, which holds here
// because characters are locals of the test body.
class CharacterFixture : public WidgetsFixture {
public:
    CharacterFixture() : loader(host) {
        // Parts below the widgets' pictures; eye, mouth and the hat-mouth are three-frame sheets.
        const struct {
            const char* name;
            int x, w, h, rows;
        } parts[] = {{"crit_body", 0, 40, 40, 1},  {"crit_eye", 40, 10, 30, 3},      {"crit_eye_point", 50, 4, 4, 1},
                     {"crit_mouth", 60, 12, 36, 3}, {"crit_hat", 80, 20, 10, 1}, {"crit_hat_mouth", 100, 12, 36, 3},
                     {"crit_crown", 120, 16, 8, 1}};
        // The pictures share one row of the atlas at y 200 and their x ranges do not overlap:
        // crit_eye covers 40 to 50 and crit_eye_point starts at 50. That keeps each sampled area
        // unique to one part, which partQuad() relies on. A sheet's height covers all its rows, so
        // crit_eye at 10 x 30 with 3 rows has frames of 10 x 10.
        for (const auto& p : parts) {
            atlas->addTextureSettings(p.name, p.x, 200, p.w, p.h);
            sprites.push_back(std::make_unique<SimpleSprite>(atlas, p.name, 1, p.rows));
            table[p.name] = sprites.back().get();
        }
    }

    // The order matters: the JSON must be in the host's data before load() asks for it, the host
    // has to step for the load to finish, and init() needs the sprite table before an armature can
    // be made from it. A failing ASSERT returns from this helper only, not from the test that
    // called it.
    void build(CharacterAnimation& character, bool withAction2 = true) {
        host.data.put("Animations/critter_ske.json", critterJson(withAction2));
        loader.load("critter_ske");
        host.step(2);
        ASSERT_TRUE(loader.loaded);
        ASSERT_TRUE(loader.init("", 1.0f, table));
        loader.initArmatureComponent(character, "Armature", "", "");
        ASSERT_NE(character.armature(), nullptr);
    }

    // The quad drawn for a part, found by the picture it sampled.
    static const Quad* partQuad(const std::vector<Quad>& quads, const SimpleSprite& sprite, int* frame = nullptr) {
        // The first match wins, and a negative result from frameOf() means the quad did not sample
        // this sprite. The returned pointer points into the caller's vector, so it dies when that
        // vector is reassigned. When nothing matches, frame keeps its old value.
        for (const Quad& q : quads) {
            const int f = frameOf(q, sprite);
            if (f >= 0) {
                if (frame != nullptr) {
                    *frame = f;
                }
                return &q;
            }
        }
        return nullptr;
    }

    ArmatureLoader loader;
    // Owns the sprites. Each is held by pointer, so the raw addresses stored in the table stay
    // valid while the vector grows.
    std::vector<std::unique_ptr<SimpleSprite>> sprites;
    ArmatureComponent::SpritesTable table;
};

using CharacterAnimationCycle = CharacterFixture;
using CharacterAnimationParts = CharacterFixture;

} // namespace

TEST_F(CharacterAnimationCycle, IdlesFiveToFourteenLoopsThenAlternatesOneActionWithThreeToTwelveIdleLoops) {
    for (unsigned seed : {1u, 2u, 3u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        // Seeding comes before construction so that random draws made while the character is set
        // up repeat as well.
        Math::seed(seed);
        RecordingCharacter character(3, "idle");
        build(character);
        for (int i = 0; i < 3000; ++i) {
            character.update();
        }
        const auto& plays = character.plays;
        // The longest cycle is twelve idle loops of two frames plus one action of three, 27
        // frames, so 3000 updates hold over a hundred cycles. Forty plays is a loose floor that
        // mainly proves the cycle did not stall.
        ASSERT_GE(plays.size(), 40u);
        // The first play is checked apart from the others because its range is wider and higher, 5
        // to 14 loops against 3 to 12 for later idles.
        EXPECT_EQ(plays[0].name, "idle");
        EXPECT_GE(plays[0].loops, 5);
        EXPECT_LE(plays[0].loops, 14);
        std::map<std::string, int> actions;
        std::set<int> idleRuns;
        for (std::size_t i = 1; i < plays.size(); ++i) {
            SCOPED_TRACE("play " + std::to_string(i));
            if (i % 2 == 1) {
                // Never two actions in a row: every odd play is an action of one loop.
                EXPECT_TRUE(plays[i].name == "action1" || plays[i].name == "action2" || plays[i].name == "action3")
                    << plays[i].name;
                EXPECT_EQ(plays[i].loops, 1);
                actions[plays[i].name] += 1;
            } else {
                EXPECT_EQ(plays[i].name, "idle");
                EXPECT_GE(plays[i].loops, 3);
                EXPECT_LE(plays[i].loops, 12);
                idleRuns.insert(plays[i].loops);
            }
        }
        EXPECT_EQ(actions.size(), 3u) << "every action turns up";
        EXPECT_GE(idleRuns.size(), 5u) << "idle runs vary in length";
    }
}

TEST_F(CharacterAnimationCycle, WithoutActionsItOnlyIdlesUnderItsOwnIdleName) {
    Math::seed(5);
    RecordingCharacter character(0, "rest");
    build(character);
    for (int i = 0; i < 1500; ++i) {
        character.update();
    }
    // Without actions one idle run follows another, each ending with its own completion. The
    // longest is 24 frames, so 1500 updates give about 60 plays, well over the floor of 20.
    ASSERT_GE(character.plays.size(), 20u);
    EXPECT_GE(character.plays[0].loops, 5);
    EXPECT_LE(character.plays[0].loops, 14);
    for (std::size_t i = 1; i < character.plays.size(); ++i) {
        EXPECT_EQ(character.plays[i].name, "rest");
        EXPECT_GE(character.plays[i].loops, 3);
        EXPECT_LE(character.plays[i].loops, 12);
    }
    // With no action to choose, the id must still be 0 after all these completions.
    EXPECT_EQ(character.getActionId(), 0);
}

TEST_F(CharacterAnimationCycle, AnActionMissingFromTheDataIsSkippedAndTheCharacterKeepsCycling) {
    // Capturing starts before build(), so messages from loading count as well as those from
    // playing.
    LogCapture log;
    Math::seed(11);
    RecordingCharacter character(3, "idle");
    build(character, false);
    for (int i = 0; i < 3000; ++i) {
        character.update();
    }
    int missing = 0;
    int others = 0;
    for (std::size_t i = 1; i < character.plays.size(); ++i) {
        // The missing action is still chosen and still recorded under its name, so a completion
        // must arrive even though there is no data to play. Without that completion the character
        // would stay stuck on it.
        if (character.plays[i].name == "action2") {
            ++missing;
            // It idles afterwards like after any action.
            ASSERT_LT(i + 1, character.plays.size());
            EXPECT_EQ(character.plays[i + 1].name, "idle");
        } else if (character.plays[i].name != "idle") {
            ++others;
        }
    }
    // Several picks of the missing action are needed for the log check below to mean anything: one
    // message after a single pick would not show that repeats stay silent.
    EXPECT_GT(missing, 3);
    EXPECT_GT(others, 3);
    EXPECT_EQ(log.count("Unknown animation \"action2\""), 1) << "said once, not every time";
}

TEST_F(CharacterAnimationParts, PartsAreToldApartByTheirDisplayNamesNotTheirSlots) {
    Math::seed(3);
    CharacterAnimation character(nullptr);
    build(character);
    const SimpleSprite& eye = *table["crit_eye"];
    const SimpleSprite& pupil = *table["crit_eye_point"];
    const SimpleSprite& mouth = *table["crit_mouth"];
    const SimpleSprite& hat = *table["crit_hat"];
    const SimpleSprite& hatMouth = *table["crit_hat_mouth"];
    const SimpleSprite& crown = *table["crit_crown"];
    // Drawing at the origin with scale 1 makes quad coordinates equal to armature coordinates, so
    // the bone positions in the JSON can be compared directly.
    auto drawn = [&] { return drawFrame([&](auto& cv) { character.draw(cv, 0.0f, 0.0f, {1.0f, 1.0f}); }); };

    // Blink: the eye shows the blink frame while every other sheet stays on frame 0.
    int guard = 0;
    // Blinks come at random times, so the test updates until one shows. The guard ends the wait
    // after 400 updates, and the ASSERT that follows then reports the failure instead of the test
    // hanging.
    while (character.getEyeAnimation().getFrame() != 2 && guard++ < 400) {
        character.update();
    }
    ASSERT_EQ(character.getEyeAnimation().getFrame(), 2);
    auto quads = drawn();
    // One quad for each of the seven slots.
    EXPECT_EQ(quads.size(), 7u);
    int frame = -1;
    ASSERT_NE(partQuad(quads, eye, &frame), nullptr);
    EXPECT_EQ(frame, 2);
    ASSERT_NE(partQuad(quads, mouth, &frame), nullptr);
    EXPECT_EQ(frame, 0);

    // Talking: the mouth shows the mouth frame; the part named both hat and mouth is a hat (frame 0).
    character.mouthTime = 25;
    guard = 0;
    // The limit of 20 updates lies inside the 25-frame talk, so a mouth still shut at the end of
    // the wait has failed to open and has not merely finished talking.
    while (character.getMouthFrame() == 0 && guard++ < 20) {
        character.update();
    }
    ASSERT_NE(character.getMouthFrame(), 0);
    quads = drawn();
    ASSERT_NE(partQuad(quads, mouth, &frame), nullptr);
    EXPECT_EQ(frame, character.getMouthFrame());
    ASSERT_NE(partQuad(quads, hatMouth, &frame), nullptr);
    EXPECT_EQ(frame, 0);

    // The hat hops: every "_hat" part rises with it, the other parts on the hat bone do not.
    ASSERT_NE(partQuad(quads, hat), nullptr);
    ASSERT_NE(partQuad(quads, crown), nullptr);
    // These are copies, because quads is filled again after the jump and pointers into it would no
    // longer be valid.
    const Quad hatBefore = *partQuad(quads, hat);
    const Quad bothBefore = *partQuad(quads, hatMouth);
    const Quad crownBefore = *partQuad(quads, crown);
    character.jumpHat();
    for (int i = 0; i < 10; ++i) {
        character.update();
    }
    // The offset is compared exactly, since -22.5 has an exact float representation. Negative
    // means up, so each "_hat" part must have its top 22.5 lower in value than before.
    ASSERT_EQ(character.getHatOffset(), -22.5f);
    quads = drawn();
    ASSERT_EQ(quads.size(), 7u);
    EXPECT_NEAR(partQuad(quads, hat)->top, hatBefore.top - 22.5f, 0.01f);
    EXPECT_NEAR(partQuad(quads, hatMouth)->top, bothBefore.top - 22.5f, 0.01f);
    EXPECT_NEAR(partQuad(quads, crown)->top, crownBefore.top, 0.01f);

    // The pupil sits on the eye's bone point moved by the pupil offset, which only goes sideways.
    guard = 0;
    // The wait goes on until the pupil is at least one unit to either side. An offset near zero
    // would also match a pupil drawn without any offset, given the tolerance of 0.01 below.
    while (character.getEyeAnimation().pointPosition.x > -1.0f && character.getEyeAnimation().pointPosition.x < 1.0f &&
           guard++ < 3000) {
        character.update();
        EXPECT_EQ(character.getEyeAnimation().pointPosition.y, 0.0f);
        EXPECT_LE(std::abs(character.getEyeAnimation().pointPosition.x), 2.0f);
    }
    const float offset = character.getEyeAnimation().pointPosition.x;
    ASSERT_GE(std::abs(offset), 1.0f);
    quads = drawn();
    const Quad* pupilQuad = partQuad(quads, pupil);
    const Quad* mouthQuad = partQuad(quads, mouth);
    ASSERT_NE(pupilQuad, nullptr);
    ASSERT_NE(mouthQuad, nullptr);
    // Both are centred on the head bone (at 200, 150).
    EXPECT_NEAR(pupilQuad->centre().x, 200.0f + offset, 0.01f);
    EXPECT_NEAR(pupilQuad->centre().y, 150.0f, 0.01f);
    // The mouth hangs on the same bone and acts as the control: it stays at 200 while the pupil is
    // shifted.
    EXPECT_NEAR(mouthQuad->centre().x, 200.0f, 0.01f);
}

TEST_F(CharacterAnimationParts, ATalkOfTwentyFiveFramesMovesTheMouthForTwentyFourAndThenClosesIt) {
    Math::seed(9);
    CharacterAnimation character(nullptr);
    build(character);
    for (int i = 0; i < 60; ++i) {
        character.update();
        ASSERT_EQ(character.getMouthFrame(), 0) << "silent until told to talk";
    }
    character.mouthTime = 25;
    std::set<int> shown;
    int changes = 0;
    // Starts from the closed mouth, so the first opening counts as a change too.
    int last = character.getMouthFrame();
    for (int i = 0; i < 24; ++i) {
        character.update();
        shown.insert(character.getMouthFrame());
        changes += character.getMouthFrame() != last ? 1 : 0;
        last = character.getMouthFrame();
    }
    EXPECT_GE(changes, 5);
    EXPECT_TRUE(shown.count(1) == 1 || shown.count(2) == 1);
    // Each update takes one off the time, so 25 less 24 leaves 1. The next update brings it to 0
    // and must close the mouth in that same step.
    EXPECT_EQ(character.mouthTime, 1);
    character.update();
    EXPECT_EQ(character.mouthTime, 0);
    EXPECT_EQ(character.getMouthFrame(), 0);
    for (int i = 0; i < 30; ++i) {
        character.update();
        EXPECT_EQ(character.getMouthFrame(), 0);
    }
}

TEST_F(CharacterAnimationParts, ACharacterWhoseArmatureDidNotBuildDrawsNothingAndDoesNotFail) {
    LogCapture log;
    CharacterAnimation character(nullptr);
    // The steps of build() are repeated by hand because build() insists on getting an armature,
    // and here the name is deliberately one the data does not have.
    host.data.put("Animations/critter_ske.json", critterJson(true));
    loader.load("critter_ske");
    host.step(2);
    ASSERT_TRUE(loader.init("", 1.0f, table));
    loader.initArmatureComponent(character, "NoSuchArmature", "", "");
    EXPECT_EQ(character.armature(), nullptr);
    // With a null armature, update(), jumpHat() and draw() must all cope; the log message is the
    // only sign that something went wrong.
    for (int i = 0; i < 10; ++i) {
        character.update();
    }
    character.jumpHat();
    EXPECT_TRUE(drawFrame([&](auto& cv) { character.draw(cv, 0.0f, 0.0f, {1.0f, 1.0f}); }).empty());
    EXPECT_GE(log.count("NoSuchArmature"), 1);
}

namespace {

// The pets as every level builds them: their shared parts cut from the pack's common level atlas (eye
// and mouth sheets 1 x 3 with a one-unit margin above and below each frame).
class CharacterAnimationPets : public ::testing::Test {
public:
    // The part names serve twice, as picture names in the atlas and as keys in the sprite table
    // that the armature data is matched against.
    struct Pet {
        const char* data;
        std::vector<const char*> parts;
    };
    static std::vector<Pet> pets() {
        return {{"gameVarod_ske",
                 {"varod_body", "varod_eye", "varod_eye_point", "varod_hand", "varod_head", "varod_leg", "varod_mouth",
                  "varod_shadow", "varod_tail"}},
                {"gameZuvu_ske",
                 {"zuvu_bant", "zuvu_body", "zuvu_eye", "zuvu_eye_point", "zuvu_hand", "zuvu_head", "zuvu_leg1",
                  "zuvu_leg2", "zuvu_mouth", "zuvu_shadow", "zuvu_tail"}}};
    }

    // The size is set before the host starts and matches the canvas and the frame drawn later.
    CharacterAnimationPets() : host(QM_DATA_DIR), canvas(host, 800, 640), provider(host) {
        host.app.width = 800;
        host.app.height = 640;
        host.start(listener);
    }
    // Stopping in the destructor body means the listener, canvas and provider still exist while
    // the host shuts down, since members are destroyed only afterwards.
    ~CharacterAnimationPets() override { host.stop(); }

    // Declared ahead of the host so that it is destroyed after it; the canvas and the provider are
    // built from the host and so must follow it.
    WidgetsFixture::IdleListener listener;
    com::velk::platform::headless::HeadlessHost host;
    com::velk::core::graphics::GameCanvas canvas;
    com::velk::core::graphics::TexturesProvider provider;
};

} // namespace

TEST_F(CharacterAnimationPets, CharacterAnimationDrawsEveryCommonPartOfBothPetsFromThePack) {
    LogCapture log;
    std::shared_ptr<com::velk::core::graphics::TexturesAtlas> common;
    bool reported = false;
    // The flag is set apart from the pointer, so a report that carries a null atlas also ends the
    // wait, and the ASSERT below then explains what is missing.
    provider.onTexturesAtlasLoaded.add([&](const std::string& url, const auto& atlas) {
        if (url == "level_common/images") {
            common = atlas;
            reported = true;
        }
    });
    provider.loadTexturesAtlas("level_common/images", false);
    for (int i = 0; i < 10 && !reported; ++i) {
        host.step();
    }
    ASSERT_NE(common, nullptr) << "the pack has no level_common/images (build the datapack target)";

    for (const auto& pet : pets()) {
        SCOPED_TRACE(pet.data);
        std::vector<std::unique_ptr<SimpleSprite>> sprites;
        ArmatureComponent::SpritesTable table;
        for (const char* part : pet.parts) {
            const std::string name = part;
            // Matching on the end of the name keeps "varod_eye_point" a single picture while
            // "varod_eye" becomes a three-frame sheet.
            const bool sheet = name.ends_with("_eye") || name.ends_with("_mouth");
            sprites.push_back(sheet ? std::make_unique<SimpleSprite>(common, name, 1, 3, 0, 1, 0, 2)
                                    : std::make_unique<SimpleSprite>(common, name, 1, 1));
            EXPECT_EQ(sprites.back()->getTotalFrames(), sheet ? 3 : 1) << name;
            table[name] = sprites.back().get();
        }
        ArmatureLoader loader(host);
        loader.load(pet.data);
        host.step(2);
        ASSERT_TRUE(loader.loaded);
        ASSERT_TRUE(loader.init("", 1.0f, table));
        Math::seed(1);
        CharacterAnimation character(nullptr);
        loader.initArmatureComponent(character, "Armature", "", "");
        ASSERT_NE(character.armature(), nullptr);
        for (const char* name : {"idle", "action1", "action2", "action3"}) {
            EXPECT_TRUE(character.animation().hasAnimation(name)) << name;
        }
        int guard = 0;
        // Waits for the eye to leave frame 0, so that comparing the drawn frame with the
        // character's own can tell a blinking eye from one stuck on its first frame.
        while (character.getEyeAnimation().getFrame() == 0 && guard++ < 400) {
            character.update();
        }
        host.device.beginFrame(800, 640);
        canvas.beginDraw();
        character.draw(canvas, 400.0f, 580.0f, {1.0f, 1.0f});
        canvas.endDraw();
        host.device.endFrame();
        const auto quads = WidgetsFixture::quadsOf(host.device.draws(), common->getWidth(), common->getHeight());
        for (std::size_t i = 0; i < pet.parts.size(); ++i) {
            int drawnFrame = -1;
            for (const Quad& q : quads) {
                // Stays at -1 when no quad sampled the part. If several quads did, the highest
                // frame is kept.
                drawnFrame = std::max(drawnFrame, WidgetsFixture::frameOf(q, *sprites[i]));
            }
            EXPECT_GE(drawnFrame, 0) << pet.parts[i] << " was not drawn";
            if (std::string(pet.parts[i]).ends_with("_eye")) {
                EXPECT_EQ(drawnFrame, character.getEyeAnimation().getFrame()) << "the eye blinks";
            }
        }
    }
    // Checked once at the end, so it covers the atlas load and both pets.
    EXPECT_EQ(log.count("Incorrect"), 0);
    EXPECT_EQ(log.count("Unknown animation"), 0);
}
