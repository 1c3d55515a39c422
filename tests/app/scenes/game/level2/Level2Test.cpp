#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Level2Fixture.h"
#include "app/managers/GameSounds.h"
#include "app/managers/ResourcesManager.h"
#include "app/scenes/game/common/SLevelHelp.h"
#include "app/scenes/game/common/SMiniGame.h"
#include "app/scenes/game/level2/Level2MiniGames.h"
#include "app/scenes/game/level2/Level2Resources.h"
#include "core/graphics/ArmatureLoader.h"
#include "core/graphics/SimpleSprite.h"
#include "core/graphics/TexturesAtlas.h"
#include "core/graphics/TexturesProvider.h"
#include "core/sounds/MusicManager.h"
#include "core/sounds/SoundsProvider.h"
#include "support/LogCapture.h"

namespace com::velk::testing::level2 {
namespace {

using core::graphics::SimpleSprite;
using core::graphics::TexturesAtlas;

class Level2 : public Level2Fixture {};

// The circus opens as the game scene expects: its length, its start, its inventory pictures, its
// music, a help, and its elements at their places; kinds it does not have give nothing.
TEST_F(Level2, OpensWithItsElementsMusicAndPictures) {
    LogCapture log;
    ASSERT_TRUE(startGame());
    settings().activeLevel = 2;
    h.scenes().setScene(ScenesCodes::SCENE_GAME);
    ASSERT_TRUE(h.runUntil(
        [&] {
            game = h.scenes().sceneAs<Game>();
            return game != nullptr && game->isLevelReady();
        },
        300));
    level = dynamic_cast<l2::Level2*>(game->getLevel());
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(game->totalLength, 5350);
    EXPECT_FLOAT_EQ(game->getLevelBaseX(), static_cast<float>(l2::Level2::START_OFFSET - 400));
    EXPECT_EQ(game->inventory->getItemsSprite(), level->levelResources->inventory.get());
    EXPECT_EQ(game->inventory->getItemsSprite()->getTotalFrames(), 24);
    EXPECT_NE(game->help, nullptr);
    EXPECT_NE(level->miniGames, nullptr);

    const auto* music = h.game().resourcesManager->musicManager.get();
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->getLayerNames(), (std::vector<std::string>{"main", "minigame"}));
    EXPECT_EQ(music->getMusicNames(),
              (std::vector<std::string>{game->gameSounds->musicCircus, game->gameSounds->musicMiniGame}));
    EXPECT_EQ(music->getTargetVolumes(), (std::vector<float>{1.0f, 0.0f}));

    // The add order, which is the draw order (touches go the other way).
    const std::vector<std::pair<int, int>> placements = {
        {K::KIND_VAROD, 150},    {K::KIND_CAGE, 520},     {K::KIND_ZUVU, 970},      {K::KIND_TICKET, 1190},
        {K::KIND_BALANCE, 1460}, {K::KIND_TREE1, 1760},   {K::KIND_BIN, 1960},      {K::KIND_BALLOONS, 2330},
        {K::KIND_BOX1, 2650},    {K::KIND_BALLOON, 2650}, {K::KIND_ELEPHANT, 3040}, {K::KIND_BOX2, 3410},
        {K::KIND_CLOWN, 3690},   {K::KIND_RING, 3950},    {K::KIND_BALL, 3950},     {K::KIND_TREE2, 4230},
        {K::KIND_SWING, 4660},   {K::KIND_GUN, 5080},     {K::KIND_AEROSTAT, 5290},
    };
    ASSERT_EQ(std::size(K::PLACEMENTS), placements.size());
    for (std::size_t i = 0; i < placements.size(); ++i) {
        EXPECT_EQ(K::PLACEMENTS[i].kind, placements[i].first) << "position " << i + 1;
        EXPECT_EQ(K::PLACEMENTS[i].x, placements[i].second) << "position " << i + 1;
    }
    // Every kind stands at its place.
    for (const auto& [kind, x] : placements) {
        const auto* element = level->elementsList->findElement(kind);
        ASSERT_NE(element, nullptr) << "kind " << kind;
        EXPECT_EQ(element->getX(), x) << "kind " << kind;
        EXPECT_EQ(element->getY(), 0) << "kind " << kind;
    }
    for (int kind : {-1, 19, 99}) {
        EXPECT_EQ(level->elementsList->createElement(kind, 0, 0), nullptr) << "kind " << kind;
    }
    EXPECT_EQ(log.count("Incorrect"), 0);
}

// The level is built once, in the frame in which the last of its thirteen loads (three atlases, the
// sound library, nine armatures) is in, and never before; answers that come afterwards, for another
// url, a second library arrival or an armature, build nothing again.
TEST_F(Level2, IsBuiltOnceWhenTheLastOfItsThirteenLoadsIsIn) {
    ASSERT_TRUE(startGame());
    settings().activeLevel = 2;
    auto scene = std::make_unique<Game>(&h.scenes());
    auto* early = dynamic_cast<l2::Level2*>(scene->getLevel());
    ASSERT_NE(early, nullptr);
    l2::Level2Resources& r = *early->levelResources;
    int built = 0;
    r.addOnResourcesLoaded([&] { ++built; });
    auto loadsIn = [&] {
        const core::graphics::ArmatureLoader* loaders[] = {
            r.varodAnimationLoader.get(),   r.zuvuAnimationLoader.get(),    r.clownAnimationLoader.get(),
            r.elephantAnimationLoader.get(), r.elephantMgAnimationLoader.get(), r.lionAnimationLoader.get(),
            r.monkey1AnimationLoader.get(),  r.monkey2AnimationLoader.get(),  r.monkey2TopAnimationLoader.get()};
        int in = (r.atlasData1 ? 1 : 0) + (r.commonAtlas ? 1 : 0) + (r.miniGamesAtlas ? 1 : 0) +
                 (h.game().resourcesManager->soundsProvider->isLibLoaded("level") ? 1 : 0);
        for (const auto* loader : loaders) {
            in += loader != nullptr && loader->loaded ? 1 : 0;
        }
        return in;
    };
    int frames = 0;
    while (loadsIn() < 13 && frames < 300) {
        EXPECT_EQ(built, 0) << "built with " << loadsIn() << " of 13 in";
        EXPECT_EQ(early->elementsList, nullptr);
        h.frames(1);
        ++frames;
    }
    ASSERT_EQ(loadsIn(), 13);
    EXPECT_EQ(built, 1);
    ASSERT_NE(early->elementsList, nullptr);
    const auto* elements = early->elementsList.get();
    const auto* cage = elements->findElement(K::KIND_CAGE);

    auto other = std::make_shared<TexturesAtlas>("level3_0/images");
    r.onTexturesAtlasLoaded("level3_0/images", other);
    h.game().resourcesManager->soundsProvider->onSoundsLibLoaded("level");
    h.game().resourcesManager->soundsProvider->onSoundsLibLoaded("common");
    r.checkResourcesLoaded();
    r.onAnimationLoaded();
    h.game().resourcesManager->soundsProvider->loadSoundsLib("level", l2::Level2Resources::SOUNDS_URL);
    h.frames(10);
    EXPECT_EQ(built, 1);
    EXPECT_EQ(early->elementsList.get(), elements);
    EXPECT_EQ(early->elementsList->findElement(K::KIND_CAGE), cage);
    scene->destroy();
    scene.reset();
    h.frames(2);
}

// The strips repeat from one tile left of the screen to past its right edge at any scroll position
// and parallax, the 535-unit tiles of the circus included; an empty picture draws nothing.
TEST_F(Level2, TiledStripsCoverTheCanvas) {
    openLevel();
    const SimpleSprite* background = level->levelResources->background.get();
    ASSERT_EQ(background->getWidth(), 535);
    LogCapture log;
    const SimpleSprite empty(level->levelResources->atlasData1, "no_such_strip", 1, 1);
    const std::vector<TiledCase> cases = {
        {background, 0.0f, 0.8f, {-535, 0, 535}},
        {background, 1000.0f, 0.8f, {-265, 270, 805}},
        {background, 1000.0f, 1.0f, {-465, 70, 605}},
        {background, -1000.0f, 1.0f, {-70, 465, 1000}},
        {background, 5350.0f * 3 + 10, 1.0f, {-10, 525, 1060}},
        // One whole wrap of the panorama moves the background by whole tiles.
        {background, 5350.0f, 0.8f, {-535, 0, 535}},
        {&empty, 1000.0f, 1.0f, {}},
    };
    expectTiledLefts(cases);
}

// The clouds drift at the background's pace on a track that comes round every 2000 units of drift:
// at level x 0 and 2500 they stand at the same places, and a huge scroll keeps them on the track.
TEST_F(Level2, CloudsComeRoundEveryTwoThousandUnitsOfDrift) {
    openLevel();
    const std::vector<int> expected = {500, 1000, -500, 0};
    for (float levelX : {0.0f, 2500.0f, -2500.0f}) {
        game->levelX = levelX;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(level->cloudX(l2::Level2::CLOUDS[i]), expected[i]) << "cloud " << i + 1 << " at " << levelX;
        }
    }
    game->levelX = 100.0f;
    EXPECT_EQ(level->cloudX(l2::Level2::CLOUDS[0]), 420);
    for (float levelX : {3.0e9f, -3.0e9f}) {
        game->levelX = levelX;
        for (const auto& cloud : l2::Level2::CLOUDS) {
            const int x = level->cloudX(cloud);
            EXPECT_GE(x, -500);
            EXPECT_LT(x, 1500);
        }
    }
}

// The mini-game table as far as the circus has its puzzles: the keypad opens with its skip counter and
// keeps the circus music, the ticket close-up switches to the puzzle music; other ids log one line and
// open nothing.
TEST_F(Level2, MiniGameTable) {
    openLevel();
    const int musicIns = plays("snd_music_in");
    level->miniGames->openGame(C::MINI_GAME_ELOCK_12);
    ASSERT_TRUE(miniGameOpen());
    EXPECT_EQ(miniGame()->helpSettingsId, C::HELP_ELOCK_12);
    EXPECT_EQ(plays("snd_music_in"), musicIns);
    game->closeMiniGame();
    h.frames(2);
    ASSERT_FALSE(miniGameOpen());
    // The puzzles switch to the puzzle music.
    level->miniGames->openGame(C::MINI_GAME_TICKET);
    ASSERT_TRUE(miniGameOpen());
    EXPECT_EQ(miniGame()->helpSettingsId, C::HELP_TICKET);
    EXPECT_EQ(plays("snd_music_in"), musicIns + 1);
    game->closeMiniGame();
    h.frames(2);
    ASSERT_FALSE(miniGameOpen());
    LogCapture log;
    for (int id : {-1, 7}) {
        level->miniGames->openGame(id);
        EXPECT_FALSE(miniGameOpen()) << "id " << id;
    }
    EXPECT_EQ(log.count("Level 2: there is no mini-game"), 2);
}


// A level left before its data arrived keeps nothing of what arrives later, whether its scene is kept
// a while after its destroy or freed at once.
TEST_F(Level2, DestroyedBeforeItsResourcesArriveKeepsNothingThatArrivesLater) {
    for (bool freeAtOnce : {false, true}) {
        SCOPED_TRACE(freeAtOnce ? "freed at once" : "kept a while");
        expectLeftEarlyKeepsNothingThatArrivesLater({l2::Level2Resources::LEVEL_ATLAS, l2::Level2Resources::COMMON_ATLAS, l2::Level2Resources::MINI_GAMES_ATLAS}, 1, freeAtOnce);
    }
}

} // namespace
} // namespace com::velk::testing::level2
