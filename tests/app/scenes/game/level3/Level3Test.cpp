#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "Level3Fixture.h"
#include "app/GameManager.h"
#include "app/managers/GameSounds.h"
#include "app/managers/ResourcesManager.h"
#include "app/scenes/game/common/SLevelHelp.h"
#include "app/scenes/game/common/SMiniGame.h"
#include "app/scenes/game/level3/Level3MiniGames.h"
#include "app/scenes/game/level3/Level3Resources.h"
#include "core/graphics/GameCanvas.h"
#include "core/graphics/SimpleSprite.h"
#include "core/graphics/TexturesAtlas.h"
#include "core/graphics/TexturesProvider.h"
#include "core/sounds/MusicManager.h"
#include "core/sounds/SoundsProvider.h"
#include "support/LogCapture.h"

namespace com::velk::testing::level3 {
namespace {

using core::graphics::TexturesAtlas;
using quillmoor::managers::SettingsManager;
using quillmoor::scenes::ScenesCodes;
using quillmoor::scenes::game::Game;

class Level3Test : public Level3Fixture {
protected:
    // Level 3 as a player opens it the first time.
    bool openFresh() {
        if (!startGame()) {
            return false;
        }
        settings().activeLevel = 3;
        h.scenes().setScene(ScenesCodes::SCENE_GAME);
        if (!h.runUntil(
                [&] {
                    Game* g = h.scenes().sceneAs<Game>();
                    return g != nullptr && g->isLevelReady() && !g->isAnimated();
                },
                300)) {
            return false;
        }
        game = h.scenes().sceneAs<Game>();
        level = dynamic_cast<l3::Level3*>(game->getLevel());
        return level != nullptr && level->elementsList != nullptr;
    }

    // Left edges of the backdrop tiles the level draws at a scroll position.
    std::vector<float> backgroundLefts(float levelX) {
        game->levelX = levelX;
        return drawnLefts([&](core::graphics::GameCanvas& canvas) {
            level->drawTiledBg(canvas, level->levelResources->background.get(), 0.0f, 1.0f);
        });
    }
};

// A first visit: the panorama's length and start, the level's inventory pictures and music, a help,
// and every element built so far at its place.
TEST_F(Level3Test, OpensFreshWithItsElementsMusicAndPictures) {
    LogCapture log;
    ASSERT_TRUE(openFresh());
    EXPECT_EQ(game->totalLength, 5090);
    EXPECT_FLOAT_EQ(game->getLevelBaseX(), static_cast<float>(500 - quillmoor::GameManager::GAME_WIDTH / 2));
    EXPECT_EQ(game->inventory->getItemsSprite(), level->levelResources->inventory.get());
    EXPECT_EQ(game->inventory->getItemsSprite()->getTotalFrames(), 14);
    ASSERT_NE(game->help, nullptr);
    EXPECT_TRUE(game->help->isAvailable) << "a fresh level has its first step to show";
    EXPECT_NE(level->miniGames, nullptr);

    const auto* music = h.game().resourcesManager->musicManager.get();
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->getMusicNames(),
              (std::vector<std::string>{game->gameSounds->musicEgypt, game->gameSounds->musicMiniGame}));
    EXPECT_EQ(music->getTargetVolumes(), (std::vector<float>{1.0f, 0.0f}));

    for (int kind : {K::KIND_VAROD, K::KIND_DOOR, K::KIND_ZUVU, K::KIND_VASE_1, K::KIND_VASE_2, K::KIND_VASE_3,
                     K::KIND_ROPE, K::KIND_TORCH_1, K::KIND_TORCH_2, K::KIND_TORCH_3, K::KIND_BRICK_1, K::KIND_BRICK_2,
                     K::KIND_BRICK_3, K::KIND_BRICK_4, K::KIND_BRICK_5, K::KIND_BRICK_6, K::KIND_AXE, K::KIND_MUMMY,
                     K::KIND_MAZE, K::KIND_PLANETS, K::KIND_STONE_START, K::KIND_STONE_END, K::KIND_STONE,
                     K::KIND_ABACUS, K::KIND_BOX1, K::KIND_CHESS}) {
        const auto place = std::find_if(std::begin(K::PLACEMENTS), std::end(K::PLACEMENTS),
                                        [&](const K::Placement& p) { return p.kind == kind; });
        ASSERT_NE(place, std::end(K::PLACEMENTS));
        const auto* built = level->elementsList->findElement(kind);
        ASSERT_NE(built, nullptr) << "kind " << kind;
        EXPECT_EQ(built->getX(), place->x) << "kind " << kind;
        EXPECT_EQ(built->getY(), place->y) << "kind " << kind;
    }
    const auto* firstLine = level->elementsList->findElement(K::KIND_BRICK_LINES);
    ASSERT_NE(firstLine, nullptr);
    EXPECT_EQ(firstLine->getX(), 0);
    EXPECT_EQ(firstLine->getY(), 350);
    EXPECT_EQ(level->elementsList->createElement(28, 0, 0), nullptr);
    EXPECT_EQ(level->elementsList->createElement(-1, 0, 0), nullptr);
    EXPECT_EQ(log.count("Incorrect"), 0);
    EXPECT_EQ(log.count("Missing"), 0);
}

// The add order holds all 27 single elements once, and the brick lines follow the cosine.
TEST_F(Level3Test, PlacementsCoverEveryKindOnceAndBrickLinesFollowTheCosine) {
    std::vector<int> kinds;
    for (const auto& p : K::PLACEMENTS) {
        kinds.push_back(p.kind);
    }
    std::sort(kinds.begin(), kinds.end());
    std::vector<int> expected;
    for (int k = 0; k <= K::KIND_AXE; ++k) {
        if (k != K::KIND_BRICK_LINES) {
            expected.push_back(k);
        }
    }
    EXPECT_EQ(kinds, expected);
    const int lines[10][2] = {{0, 350},    {500, 304},  {1000, 209}, {1500, 152}, {2000, 185},
                              {2500, 278}, {3000, 346}, {3500, 325}, {4000, 236}, {4500, 159}};
    for (int i = 0; i < K::BRICK_LINES_COUNT; ++i) {
        const K::Placement p = K::brickLinePlace(i);
        EXPECT_EQ(p.kind, K::KIND_BRICK_LINES);
        EXPECT_EQ(p.x, lines[i][0]) << "line " << i;
        EXPECT_EQ(p.y, lines[i][1]) << "line " << i;
    }
    // Touches go from the last added: the stone first; Varod before the rope, vase 1 before torch 1.
    auto order = [](int kind) {
        return std::find_if(std::begin(K::PLACEMENTS), std::end(K::PLACEMENTS),
                            [&](const K::Placement& p) { return p.kind == kind; }) -
               std::begin(K::PLACEMENTS);
    };
    EXPECT_EQ(K::PLACEMENTS[std::size(K::PLACEMENTS) - 1].kind, K::KIND_STONE);
    EXPECT_GT(order(K::KIND_VAROD), order(K::KIND_ROPE));
    EXPECT_GT(order(K::KIND_VASE_1), order(K::KIND_TORCH_1));
}

// The backdrop is 509 wide, a tenth of the panorama: at any scroll position it lies exactly where it
// lies one whole panorama further, so it never slips against the elements at the wrap.
TEST_F(Level3Test, BackdropRepeatsWithTheWrap) {
    ASSERT_TRUE(openFresh());
    const auto* background = level->levelResources->background.get();
    ASSERT_NE(background, nullptr);
    ASSERT_GT(background->getWidth(), 0);
    EXPECT_EQ(l3::Level3::TOTAL_LENGTH % background->getWidth(), 0);
    for (float x : {0.0f, 123.0f, 2544.5f, 5089.0f}) {
        SCOPED_TRACE("levelX " + std::to_string(x));
        const std::vector<float> here = backgroundLefts(x);
        const std::vector<float> wrapped = backgroundLefts(x + 5090.0f);
        ASSERT_FALSE(here.empty());
        ASSERT_EQ(here.size(), wrapped.size());
        for (std::size_t i = 0; i < here.size(); ++i) {
            EXPECT_NEAR(here[i], wrapped[i], 0.01f);
        }
        EXPECT_LE(here.front(), 0.0f);
        EXPECT_GE(here.back() + static_cast<float>(background->getWidth()), 800.0f);
    }
}

// The code lock and the paper keep the level's music, the puzzles fade in theirs; ids outside the table
// open nothing and say so.
TEST_F(Level3Test, MiniGameTable) {
    ASSERT_TRUE(openFresh());
    struct Case {
        int id;
        int helpId;
        bool music;
    };
    for (const Case& c : std::vector<Case>{{C::MINI_GAME_CODE_LOCK_11, C::HELP_CODE_LOCK_11, false},
                                           {C::MINI_GAME_PAPER_CODE, -1, false},
                                           {C::MINI_GAME_ABACUS, C::HELP_ABACUS, true},
                                           {C::MINI_GAME_BOX1, C::HELP_BOX1, true},
                                           {C::MINI_GAME_CHESS, C::HELP_CHESS, true},
                                           {C::MINI_GAME_BOOK, C::HELP_BOOK, true}}) {
        SCOPED_TRACE("mini-game " + std::to_string(c.id));
        const int musicIns = plays("snd_music_in");
        level->miniGames->openGame(c.id);
        ASSERT_TRUE(miniGameOpen());
        EXPECT_EQ(miniGame()->helpSettingsId, c.helpId);
        EXPECT_EQ(plays("snd_music_in"), musicIns + (c.music ? 1 : 0));
        game->closeMiniGame();
        h.frames(2);
        ASSERT_FALSE(miniGameOpen());
    }
    LogCapture log;
    for (int id : {-1, 8}) {
        level->miniGames->openGame(id);
        EXPECT_FALSE(miniGameOpen()) << "id " << id;
    }
    EXPECT_EQ(log.count("Level 3: there is no mini-game"), 2);
}

// A level left before its data arrived keeps nothing of it: the loads that finish afterwards are
// dropped with the level and the sound library goes.
TEST_F(Level3Test, DestroyedBeforeItsResourcesArriveKeepsNothingThatArrivesLater) {
    for (bool freeAtOnce : {false, true}) {
        SCOPED_TRACE(freeAtOnce ? "freed at once" : "kept a while");
        expectLeftEarlyKeepsNothingThatArrivesLater(
            {l3::Level3Resources::LEVEL_ATLAS, l3::Level3Resources::COMMON_ATLAS, l3::Level3Resources::MINI_GAMES_ATLAS},
            0, freeAtOnce);
    }
}

// Opened in every language, with each of its mini-games opened once and a few frames drawn, the
// level finds every picture, sound and text it asks for, and no chain or tiling divides by nothing.
TEST(Level3Data, EveryLanguageAndEveryMiniGameFindsItsData) {
    for (const std::string& lang : quillmoor::managers::ResourcesManager::LANGUAGES) {
        SCOPED_TRACE(lang);
        LogCapture log;
        GameHarness h;
        h.host.prefs.setString("langCode", lang);
        h.start();
        ASSERT_TRUE(h.runUntil([&] { return h.game().settingsManager != nullptr; }, 300));
        h.game().settingsManager->activeLevel = 3;
        h.scenes().setScene(ScenesCodes::SCENE_GAME);
        ASSERT_TRUE(h.runUntil(
            [&] {
                Game* g = h.scenes().sceneAs<Game>();
                return g != nullptr && g->isLevelReady() && !g->isAnimated();
            },
            300));
        Game* game = h.scenes().sceneAs<Game>();
        auto* level = dynamic_cast<l3::Level3*>(game->getLevel());
        ASSERT_NE(level, nullptr);
        // A sweep across the whole panorama, so every element draws.
        const float start = game->getLevelBaseX();
        while (game->getLevelBaseX() < start + 5090.0f) {
            const float before = game->getLevelBaseX();
            h.drag(700, 620, 200, 620, 6);
            h.frames(2);
            ASSERT_GT(game->getLevelBaseX(), before) << "the panorama does not scroll";
        }
        for (int id = C::MINI_GAME_CODE_LOCK_11; id <= C::MINI_GAME_BOOK; ++id) {
            level->miniGames->openGame(id);
            h.frames(5);
            game->closeMiniGame();
            h.frames(3);
        }
        for (const auto& line : log.lines) {
            if (line.find("Incorrect") != std::string::npos || line.find("Missing") != std::string::npos ||
                line.find("Cannot") != std::string::npos) {
                ADD_FAILURE() << line;
            }
        }
    }
}

} // namespace
} // namespace com::velk::testing::level3
