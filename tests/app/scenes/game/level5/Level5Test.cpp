#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "Level5Fixture.h"
#include "app/managers/GameSounds.h"
#include "app/managers/ResourcesManager.h"
#include "app/scenes/game/common/SLevelHelp.h"
#include "app/scenes/game/common/SMiniGame.h"
#include "app/scenes/game/level5/Level5MiniGames.h"
#include "app/scenes/game/level5/Level5Resources.h"
#include "app/scenes/game/level5/minigames/ModelCart.h"
#include "core/graphics/ArmatureLoader.h"
#include "core/graphics/GameCanvas.h"
#include "core/graphics/SimpleSprite.h"
#include "core/graphics/TexturesAtlas.h"
#include "core/sounds/MusicManager.h"
#include "core/sounds/SoundsProvider.h"
#include "platform/headless/RecordingRenderDevice.h"
#include "support/LogCapture.h"

namespace com::velk::testing::level5 {
namespace {

using core::graphics::TexturesAtlas;
using R = l5::Level5Resources;

class Level5 : public Level5Fixture {};

// The shop opens as the game scene expects: its length, its start, its inventory pictures, its music,
// a help, the cart at its first place and every element built so far at its place in add order.
TEST_F(Level5, OpensWithItsElementsMusicAndPictures) {
    LogCapture log;
    ASSERT_TRUE(openShop());
    EXPECT_EQ(game->totalLength, l5::Level5::TOTAL_LENGTH);
    EXPECT_EQ(game->levelXStartOffset, l5::Level5::START_OFFSET);
    EXPECT_EQ(game->inventory->getItemsSprite(), level->levelResources->inventory.get());
    EXPECT_EQ(game->inventory->getItemsSprite()->getTotalFrames(), 27);
    EXPECT_NE(game->help, nullptr);
    EXPECT_NE(level->miniGames, nullptr);
    EXPECT_TRUE(game->gameTimerEnabled);

    const auto* music = h.game().resourcesManager->musicManager.get();
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->getLayerNames(), (std::vector<std::string>{"main", "minigame"}));
    EXPECT_EQ(music->getMusicNames(),
              (std::vector<std::string>{game->gameSounds->musicRoom, game->gameSounds->musicMiniGame}));
    EXPECT_EQ(music->getTargetVolumes(), (std::vector<float>{1.0f, 0.0f}));

    for (int kind : {E::KIND_VAROD, E::KIND_CASHIER, E::KIND_ZUVU, E::KIND_FRUITS, E::KIND_FRIDGE, E::KIND_CART}) {
        const auto* element = level->elementsList->findElement(kind);
        ASSERT_NE(element, nullptr) << "kind " << kind;
        EXPECT_EQ(element->getY(), 0);
    }
    EXPECT_EQ(level->elementsList->findElement(E::KIND_CASHIER)->getX(), 440);
    EXPECT_EQ(level->elementsList->findElement(E::KIND_CART)->getX(), l5::minigames::ModelCart::START_POSITION);
    EXPECT_EQ(level->elementsList->createElement(20, 0, 0), nullptr);
    // Every sprite field is cut from a region the atlas has.
    const auto& r = *level->levelResources;
    for (const auto* sprite : {r.dd_items.get(), r.background.get(), r.cart_base.get(), r.cart_items[11].get(),
                               r.nuts[2].get(), r.nuts_inside[2].get(), r.gloves.get(), r.sport_box.get()}) {
        ASSERT_NE(sprite, nullptr);
        EXPECT_GT(sprite->getWidth(), 0);
    }
    EXPECT_EQ(r.background->getWidth(), 539);
    h.frames(3);
    EXPECT_EQ(log.count("Incorrect"), 0);
}

// The eight loads may arrive in any order: the resources report exactly once, after the last of them,
// and answers for other scenes' atlases (or repeated answers) change nothing.
TEST_F(Level5, ResourcesReportOnceWhateverTheOrder) {
    ASSERT_TRUE(openShop());
    const R& loaded = *level->levelResources;
    const std::map<std::string, std::shared_ptr<TexturesAtlas>> atlases = {
        {R::COMMON_ATLAS, loaded.commonAtlas}, {R::LEVEL_ATLAS, loaded.atlasData1}, {R::MINI_GAMES_ATLAS, loaded.miniGamesAtlas}};
    const char* const ARMATURES[] = {R::VAROD_ARMATURE, R::ZUVU_ARMATURE, R::CASHIER_ARMATURE, R::PIG_ARMATURE};
    struct Case {
        std::string name;
        // Atlas urls and armature indices (0-3) in the order they arrive; the sound library comes
        // where "sounds" stands, by running frames.
        std::vector<std::string> order;
    };
    const std::vector<Case> cases = {
        {"atlases, armatures, sounds", {R::COMMON_ATLAS, R::LEVEL_ATLAS, R::MINI_GAMES_ATLAS, "0", "1", "2", "3", "sounds"}},
        {"armatures, atlases, sounds", {"3", "2", "1", "0", R::MINI_GAMES_ATLAS, R::LEVEL_ATLAS, R::COMMON_ATLAS, "sounds"}},
        {"interleaved", {"1", R::LEVEL_ATLAS, "3", R::COMMON_ATLAS, "0", "2", R::MINI_GAMES_ATLAS, "sounds"}},
        {"atlases, sounds, armatures", {R::MINI_GAMES_ATLAS, R::COMMON_ATLAS, R::LEVEL_ATLAS, "sounds"}},
    };
    LogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        R resources(h.game().resourcesManager.get());
        int reports = 0;
        resources.addOnResourcesLoaded([&] { ++reports; });
        resources.load();
        std::vector<core::graphics::ArmatureLoader*> loaders = {
            resources.varodAnimationLoader.get(), resources.zuvuAnimationLoader.get(),
            resources.cashierAnimationLoader.get(), resources.pigAnimationLoader.get()};
        for (const std::string& step : c.order) {
            ASSERT_EQ(reports, 0) << "reported before " << step;
            if (step == "sounds") {
                // The real loads still under way arrive now too (the armatures not given by hand).
                ASSERT_TRUE(h.runUntil([&] { return reports > 0; }, 120));
            } else if (atlases.count(step)) {
                resources.onTexturesAtlasLoaded(step, atlases.at(step));
                resources.onTexturesAtlasLoaded("introMain/images", atlases.at(step));
            } else {
                core::graphics::ArmatureLoader* loader = loaders[static_cast<std::size_t>(std::stoi(step))];
                std::ifstream file(std::string(QM_DATA_DIR) + "/Animations/" + ARMATURES[std::stoi(step)] + ".json");
                loader->setJson(std::string(std::istreambuf_iterator<char>(file), {}));
                loader->loaded = true;
                loader->finished = true;
                resources.onAnimationLoaded();
            }
        }
        EXPECT_EQ(reports, 1);
        EXPECT_TRUE(resources.isReady());
        resources.onTexturesAtlasLoaded(R::LEVEL_ATLAS, atlases.at(R::LEVEL_ATLAS));
        resources.checkResourcesLoaded();
        resources.onAnimationLoaded();
        h.frames(10);
        EXPECT_EQ(reports, 1);
        // Not destroyed: the atlases are the open level's own.
    }
    EXPECT_EQ(log.count("Incorrect"), 0);
}

// A level left before its data arrived keeps nothing of what arrives later, whether its scene is kept
// a while after its destroy or freed at once.
TEST_F(Level5, DestroyedBeforeItsResourcesArriveKeepsNothingThatArrivesLater) {
    for (bool freeAtOnce : {false, true}) {
        SCOPED_TRACE(freeAtOnce ? "freed at once" : "kept a while");
        expectLeftEarlyKeepsNothingThatArrivesLater({R::LEVEL_ATLAS, R::COMMON_ATLAS, R::MINI_GAMES_ATLAS}, 1, freeAtOnce);
    }
}

// The mini-game table: the keypad and the shopping list open and keep the shop's music, the puzzles
// switch to the puzzle track; an id without a mini-game logs and opens nothing.
TEST_F(Level5, MiniGameTable) {
    ASSERT_TRUE(openShop());
    for (int id = C::MINI_GAME_FRIDGE_LOCK; id <= C::MINI_GAME_COLOR_BRICKS; ++id) {
        EXPECT_EQ(l5::Level5MiniGames::togglesMusic(id), id != C::MINI_GAME_FRIDGE_LOCK && id != C::MINI_GAME_PAPER);
    }
    for (int id : {C::MINI_GAME_FRIDGE_LOCK, C::MINI_GAME_PAPER}) {
        const int musicIns = plays("snd_music_in");
        level->miniGames->openGame(id);
        const auto* opened = game->getMiniGameManager()->getActiveGame();
        ASSERT_NE(opened, nullptr) << "id " << id;
        EXPECT_EQ(opened->helpSettingsId, id == C::MINI_GAME_FRIDGE_LOCK ? C::HELP_FRIDGE_LOCK : -1);
        EXPECT_EQ(plays("snd_music_in"), musicIns);
        game->closeMiniGame();
        h.frames(2);
    }
    // The puzzles switch to the puzzle track and count the help's skips.
    const std::pair<int, int> puzzles[] = {{C::MINI_GAME_CATCHER, C::HELP_CATCHER},
                                           {C::MINI_GAME_PRINTER_1, C::HELP_PRINTER},
                                           {C::MINI_GAME_PRINTER_2, C::HELP_PRINTER},
                                           {C::MINI_GAME_BRICKS, C::HELP_BRICKS},
                                           {C::MINI_GAME_COLOR_BRICKS, C::HELP_COLOR_BRICKS}};
    for (const auto& [id, helpId] : puzzles) {
        const int musicIns = plays("snd_music_in");
        level->miniGames->openGame(id);
        const auto* opened = game->getMiniGameManager()->getActiveGame();
        ASSERT_NE(opened, nullptr) << "id " << id;
        EXPECT_EQ(opened->helpSettingsId, helpId);
        EXPECT_EQ(plays("snd_music_in"), musicIns + 1);
        game->closeMiniGame();
        h.frames(2);
    }
    LogCapture log;
    for (int id : {-1, 7}) {
        level->miniGames->openGame(id);
        EXPECT_FALSE(game->getMiniGameManager()->isActive()) << "id " << id;
    }
    EXPECT_EQ(log.count("Level 5: there is no mini-game"), 2);
}

// The backdrop moves exactly with the elements and its tile divides the panorama, so it repeats without
// a seam where the panorama wraps.
TEST_F(Level5, BackdropRepeatsWithoutASeamAtTheWrap) {
    ASSERT_TRUE(openShop());
    auto lefts = [&](float levelX) {
        game->levelX = levelX;
        core::graphics::GameCanvas canvas{h.host, 800, 640};
        h.host.device.beginFrame(800, 640);
        canvas.beginDraw();
        level->drawTiledBg(canvas, level->levelResources->background.get(), 0.0f, 1.0f);
        canvas.endDraw();
        h.host.device.endFrame();
        std::vector<float> found;
        for (const auto& d : h.host.device.draws()) {
            if (d.kind != platform::headless::RecordingRenderDevice::Kind::Textured || d.texVertices.empty()) {
                continue;
            }
            float left = std::numeric_limits<float>::max();
            for (const auto& v : d.texVertices) {
                left = std::min(left, v.x * 800.0f);
            }
            found.push_back(left);
        }
        return found;
    };
    const int tile = level->levelResources->background->getWidth();
    ASSERT_GT(tile, 0);
    EXPECT_EQ(l5::Level5::TOTAL_LENGTH % tile, 0);
    EXPECT_EQ(lefts(100.0f), (std::vector<float>{-100, 439, 978}));
    for (float x : {0.0f, 100.0f, 2695.0f}) {
        EXPECT_EQ(lefts(x + l5::Level5::TOTAL_LENGTH), lefts(x)) << x;
        EXPECT_EQ(lefts(x - l5::Level5::TOTAL_LENGTH * 3), lefts(x)) << x;
    }
}

} // namespace
} // namespace com::velk::testing::level5
