#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "Level1Fixture.h"
#include "app/managers/GameSounds.h"
#include "app/managers/ResourcesManager.h"
#include "app/scenes/game/common/SLevelHelp.h"
#include "app/scenes/game/common/SMiniGame.h"
#include "app/scenes/game/level1/Level1MiniGames.h"
#include "app/scenes/game/level1/Level1Resources.h"
#include "core/graphics/ArmatureComponent.h"
#include "core/graphics/ArmatureLoader.h"
#include "core/graphics/GameCanvas.h"
#include "core/graphics/SimpleSprite.h"
#include "core/graphics/TexturesAtlas.h"
#include "core/graphics/TexturesProvider.h"
#include "core/physics/PhysicsBall.h"
#include "core/physics/PhysicsWall.h"
#include "core/physics/SimplePhysics.h"
#include "core/sounds/MusicManager.h"
#include "core/sounds/SoundsProvider.h"
#include "platform/PngImage.h"
#include "support/LogCapture.h"

namespace com::velk::testing::level1 {
namespace {

using core::graphics::SimpleSprite;
using core::graphics::TexturesAtlas;
using core::physics::PhysicsBall;
using core::physics::PhysicsWall;
using core::physics::SimplePhysics;

using Level1 = Level1Fixture;

// The room opens as the game scene expects: its length, its start, its inventory pictures, its music,
// a help, and every element at its place in add order.
TEST_F(Level1, OpensWithItsElementsMusicAndPictures) {
    LogCapture log;
    openLevel();
    EXPECT_EQ(game->totalLength, l1::Level1::TOTAL_LENGTH);
    EXPECT_FLOAT_EQ(game->getLevelBaseX(), static_cast<float>(l1::Level1::START_OFFSET - 400));
    EXPECT_EQ(game->inventory->getItemsSprite(), level->levelResources->inventory.get());
    EXPECT_EQ(game->inventory->getItemsSprite()->getTotalFrames(), 21);
    EXPECT_NE(game->help, nullptr);
    EXPECT_NE(level->miniGames, nullptr);

    const auto* music = h.game().resourcesManager->musicManager.get();
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->getLayerNames(), (std::vector<std::string>{"main", "minigame"}));
    EXPECT_EQ(music->getMusicNames(),
              (std::vector<std::string>{game->gameSounds->musicRoom, game->gameSounds->musicMiniGame}));
    EXPECT_EQ(music->getTargetVolumes(), (std::vector<float>{1.0f, 0.0f}));

    for (const auto& p : l1::Level1Elements::PLACEMENTS) {
        const auto* element = level->elementsList->findElement(p.kind);
        ASSERT_NE(element, nullptr) << "kind " << p.kind;
        EXPECT_EQ(element->getX(), p.x) << "kind " << p.kind;
        EXPECT_EQ(element->getY(), 0) << "kind " << p.kind;
    }
    EXPECT_EQ(level->elementsList->createElement(15, 0, 0), nullptr);
    EXPECT_EQ(log.count("Incorrect"), 0);
}

// The strip repeats from one tile left of the screen to past its right edge, at any scroll position
// and parallax; an empty picture draws nothing.
TEST_F(Level1, TiledBackgroundCoversTheCanvas) {
    openLevel();
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(1024) * 16 * 4, 255);
    auto png = platform::PngImage::encode(1024, 16, rgba.data()).value();
    auto atlas = std::make_shared<TexturesAtlas>("strips");
    atlas->addTextureSettings("strip512", 0, 0, 512, 16);
    atlas->addTextureSettings("strip300", 512, 0, 300, 16);
    atlas->setTextureAtlas(h.host.device.createTexture(png.data(), png.size()));
    const SimpleSprite strip512(atlas, "strip512", 1, 1);
    const SimpleSprite strip300(atlas, "strip300", 1, 1);
    LogCapture log;
    const SimpleSprite empty(atlas, "missing", 1, 1);

    const std::vector<TiledCase> cases = {
        {&strip512, 1000.0f, 1.0f, {-488, 24, 536}},
        {&strip512, 1000.0f, 0.5f, {-500, 12, 524}},
        {&strip512, -1000.0f, 1.0f, {-24, 488, 1000}},
        {&strip300, -300.0f, 1.0f, {-300, 0, 300, 600}},
        {&strip300, 3780.0f * 5 + 10, 1.0f, {-10, 290, 590, 890}},
        {&empty, 1000.0f, 1.0f, {}},
    };
    expectTiledLefts(cases);
}

// A level left before its data arrived keeps nothing of it: the loads that finish afterwards are
// dropped, the sound library goes, and the level is never built, whether the scene object is kept a
// while after its destroy or freed at once.
TEST_F(Level1, DestroyedBeforeItsResourcesArriveKeepsNothingThatArrivesLater) {
    struct Case {
        int framesBeforeDestroy;
        bool freeAtOnce;
    };
    for (const Case& c : std::vector<Case>{{0, false}, {0, true}, {1, false}, {1, true}}) {
        SCOPED_TRACE("destroyed after " + std::to_string(c.framesBeforeDestroy) + " frames" +
                     (c.freeAtOnce ? ", freed at once" : ""));
        expectLeftEarlyKeepsNothingThatArrivesLater(
            {l1::Level1Resources::LEVEL_ATLAS, l1::Level1Resources::COMMON_ATLAS, l1::Level1Resources::MINI_GAMES_ATLAS},
            c.framesBeforeDestroy, c.freeAtOnce);
    }
}

// The mini-game table: each id builds its puzzle with its skip counter; only the keypad keeps the
// room's music; other ids open nothing.
TEST_F(Level1, MiniGameTable) {
    openLevel();
    struct Case {
        int id;
        int helpId;
        bool music;
    };
    for (const Case& c : std::vector<Case>{{C::MINI_GAME_ELOCK_12, C::HELP_ELOCK_12, false},
                                           {C::MINI_GAME_MIRROR_BOX, C::HELP_MIRROR_BOX, true},
                                           {C::MINI_GAME_SHELF_BOX, C::HELP_SHELF_BOX, true},
                                           {C::MINI_GAME_TABLE_BOX1, C::HELP_TABLE_BOX1, true},
                                           {C::MINI_GAME_TABLE_BOX2, C::HELP_TABLE_BOX2, true},
                                           {C::MINI_GAME_FISHING, C::HELP_FISHING, true}}) {
        SCOPED_TRACE("mini-game " + std::to_string(c.id));
        const int musicIns = plays("snd_music_in");
        level->miniGames->openGame(c.id);
        const auto* opened = game->getMiniGameManager()->getActiveGame();
        ASSERT_NE(opened, nullptr);
        EXPECT_EQ(opened->helpSettingsId, c.helpId);
        EXPECT_EQ(plays("snd_music_in"), musicIns + (c.music ? 1 : 0));
        game->closeMiniGame();
        h.frames(2);
        ASSERT_FALSE(game->getMiniGameManager()->isActive());
    }
    LogCapture log;
    for (int id : {-1, 6}) {
        level->miniGames->openGame(id);
        EXPECT_FALSE(game->getMiniGameManager()->isActive()) << "id " << id;
    }
    EXPECT_EQ(log.count("Level 1: there is no mini-game"), 2);
}

// Records the frame-0 pose of the mouse's door as the game would draw it.
class DoorProbe : public core::graphics::ArmatureComponent {
public:
    void drawSprite(core::graphics::GameCanvas&, const std::string&, const std::string& spriteName, SimpleSprite&,
                    float, float, int, core::misc::Vector2, float rotationAngle, core::misc::Vector2) override {
        drawn.push_back(spriteName);
        if (spriteName == "mouse_door") {
            doorRotation = rotationAngle;
        }
    }
    std::vector<std::string> drawn;
    float doorRotation = std::numeric_limits<float>::quiet_NaN();
};

// The mouse's data: the door bone is past -100 degrees exactly in the poses where the door stands
// open, and every part the level cuts is drawn.
TEST_F(Level1, MouseDoorIsOpenOnlyInTheOpenPoses) {
    openLevel();
    DoorProbe probe;
    level->levelResources->mouseAnimationLoader->initArmatureComponent(probe, "Armature", "", "");
    ASSERT_NE(probe.armature(), nullptr);
    core::graphics::GameCanvas canvas{h.host, 800, 640};
    struct Case {
        std::string animation;
        int frames;
        bool open;
    };
    for (const Case& c : std::vector<Case>{{"idle_closed", 0, false},
                                           {"look", 10, false},
                                           {"open", 0, false},
                                           {"open", 60, true},
                                           {"idle", 0, true},
                                           {"idle", 20, true},
                                           {"action1", 10, true}}) {
        SCOPED_TRACE(c.animation + " after " + std::to_string(c.frames) + " frames");
        ASSERT_TRUE(probe.animation().hasAnimation(c.animation));
        probe.animation().play(c.animation);
        for (int i = 0; i < c.frames; ++i) {
            probe.update();
        }
        probe.drawn.clear();
        probe.draw(canvas, 0.0f, 0.0f, {1.0f, 1.0f});
        EXPECT_EQ(probe.doorRotation < -100.0f, c.open) << probe.doorRotation;
    }
    for (const char* part : {"mouse_door", "mouse_door_base", "mouse_eye", "mouse_hand", "mouse_head", "mouse_leg",
                             "mouse_shadow", "mouse_body"}) {
        EXPECT_NE(std::find(probe.drawn.begin(), probe.drawn.end(), part), probe.drawn.end()) << part;
    }
    probe.destroy();
}

// The pinball's hit map: a ball in the launch lane stays there, and shot up the table at any
// sideways speed the launch gives, it bounces about inside the table and rolls back into the lane.
TEST_F(Level1, PinballBallWorldReturnsTheBallToTheLane) {
    openLevel();
    const TexturesAtlas* atlas = level->levelResources->atlasData1.get();
    for (float xSpeed : {-2.0f, -1.0f, 0.0f, 0.7f, 2.0f}) {
        SCOPED_TRACE("x speed " + std::to_string(xSpeed));
        SimplePhysics physics(atlas, "pinball_map", -142, 174);
        ASSERT_TRUE(physics.hasHitMap());
        PhysicsWall star(PhysicsWall::KIND_ELLIPSE, -3, 293, 45, 45, 0);
        PhysicsWall right(PhysicsWall::KIND_ELLIPSE, 30, 368, 35, 35, 0);
        PhysicsWall left(PhysicsWall::KIND_ELLIPSE, -38, 368, 35, 35, 0);
        physics.addWall(&star);
        physics.addWall(&right);
        physics.addWall(&left);
        PhysicsBall ball(0, 513, 12);
        physics.addBall(&ball);
        for (int i = 0; i < 60; ++i) {
            physics.update();
        }
        EXPECT_GT(ball.y, 500.0f);
        EXPECT_LT(std::fabs(ball.ySpeed), 5.0f);

        ball.ySpeed = -22.5f;
        ball.xSpeed = xSpeed;
        float highest = ball.y;
        bool back = false;
        for (int i = 0; i < 900 && !back; ++i) {
            physics.update();
            highest = std::min(highest, ball.y);
            ASSERT_GT(ball.x, -116.0f);
            ASSERT_LT(ball.x, 96.0f);
            ASSERT_GT(ball.y, 199.0f);
            ASSERT_LT(ball.y, 526.0f);
            back = i > 10 && ball.y > 510.0f && std::fabs(ball.ySpeed) < 5.0f;
        }
        EXPECT_LT(highest, 420.0f) << "the shot leaves the lane";
        EXPECT_TRUE(back) << "ended at " << ball.x << ", " << ball.y;
    }
}

// The fishing game's hit map: the glass walls keep a thrown object inside the aquarium and the sand
// lies below the depth where dropped objects come to rest (490 to 509).
TEST_F(Level1, FishingBallWorldIsTheAquarium) {
    openLevel();
    SimplePhysics physics(level->levelResources->miniGamesAtlas.get(), "big_fishing_map", -247, 92);
    physics.mapScaleX = 2.0f;
    physics.mapScaleY = 2.0f;
    ASSERT_TRUE(physics.hasHitMap());
    // The hook drags an object at most 7 units a frame; the ball test pushes contacts out over a few
    // frames, so a fast object may sink into the glass by a few units but never through it.
    for (float xSpeed : {-7.0f, 0.0f, 7.0f}) {
        SCOPED_TRACE("x speed " + std::to_string(xSpeed));
        PhysicsBall item(0, 300, 30);
        item.xSpeed = xSpeed;
        physics.addBall(&item);
        bool passedRestDepth = false;
        for (int i = 0; i < 300; ++i) {
            physics.update();
            ASSERT_GT(item.x, -175.0f + 20.0f);
            ASSERT_LT(item.x, 175.0f - 20.0f);
            passedRestDepth = passedRestDepth || item.y > 509.0f;
        }
        EXPECT_TRUE(passedRestDepth);
        EXPECT_LT(item.y, 548.0f - 29.0f);
        physics.removeBall(&item);
    }
}

// The level's sound list is not needed to play: without it the room opens silent, with one line.
class Level1WithoutItsSounds : public Level1Fixture {};

TEST_F(Level1WithoutItsSounds, OpensSilentWithOneLine) {
    struct Case {
        const char* what;
        bool remove;
        const char* contents;
    };
    // A hidden file stays hidden, so the missing case comes last.
    const Case cases[] = {{"broken", false, "{\"sounds\": 3}"}, {"cut", false, "{\"sou"}, {"missing", true, ""}};
    bool first = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.remove) {
            h.host.data.hide("Sounds/level1.json");
        } else {
            h.host.data.put("Sounds/level1.json", std::string(c.contents));
        }
        LogCapture log;
        // Each opening reads the list afresh.
        if (first) {
            openLevel();
        } else {
            reopenLevel();
        }
        first = false;
        if (HasFatalFailure()) {
            return;
        }
        EXPECT_TRUE(game->isLevelReady());
        EXPECT_EQ(log.count("Sounds/level1.json"), 1);
        EXPECT_FALSE(h.game().resourcesManager->soundsProvider->isLibLoaded(l1::Level1Resources::SOUNDS_LIB));
    }
}

} // namespace
} // namespace com::velk::testing::level1
