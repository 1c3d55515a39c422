#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Level6Fixture.h"
#include "app/managers/ResourcesManager.h"
#include "app/scenes/game/common/ElementPet.h"
#include "app/scenes/game/common/ILevel.h"
#include "app/scenes/game/common/SLevelHelp.h"
#include "app/scenes/game/level6/Level6MiniGames.h"
#include "app/scenes/game/level6/common/AnimationBird.h"
#include "app/scenes/game/level6/common/AnimationMonkey.h"
#include "app/scenes/game/level6/common/AnimationOctopus.h"
#include "app/scenes/game/level6/common/AnimationSkeleton.h"
#include "app/scenes/game/level6/common/AnimationWhale.h"
#include "app/scenes/game/level6/elements/ElementBird.h"
#include "core/graphics/SimpleSprite.h"
#include "core/misc/Math.h"
#include "core/sounds/MusicManager.h"
#include "core/sounds/SoundsProvider.h"
#include "support/LogCapture.h"

namespace com::velk::testing::level6 {
namespace {

using core::graphics::ArmatureLoader;
using core::graphics::GameCanvas;
using core::graphics::SimpleSprite;
using core::graphics::TexturesAtlas;
using quillmoor::GameManager;
using quillmoor::scenes::ScenesCodes;
using quillmoor::scenes::game::common::ElementPet;
using quillmoor::scenes::game::common::ILevel;
namespace anim = l6::common;

class Level6 : public Level6Fixture {};

// Records every element the strip and the table add, in order, and builds them as the level does.
class RecordingElements : public l6::Level6Elements {
public:
    using Level6Elements::Level6Elements;
    std::unique_ptr<quillmoor::scenes::game::common::SElement> createElement(int kind, int x, int y) override {
        added.emplace_back(kind, x);
        return Level6Elements::createElement(kind, x, y);
    }
    std::vector<std::pair<int, int>> added;
};

// The beach opens as the game scene expects: its length, its start on a fresh save, its inventory
// pictures, its music, its help offering the first hint, and the sand strip then the elements in their add
// order, every one of the eighteen kinds built and standing at y 0.
TEST_F(Level6, OpensFreshWithItsStripPlacementsMusicAndPictures) {
    LogCapture log;
    ASSERT_TRUE(startGame());
    settings().activeLevel = 6;
    h.scenes().setScene(ScenesCodes::SCENE_GAME);
    ASSERT_TRUE(h.runUntil(
        [&] {
            game = h.scenes().sceneAs<quillmoor::scenes::game::Game>();
            return game != nullptr && game->isInitialized() && !game->isAnimated();
        },
        300));
    level = dynamic_cast<l6::Level6*>(game->getLevel());
    ASSERT_NE(level, nullptr);
    // A first visit shows x 500 in the middle of the canvas.
    EXPECT_NEAR(game->levelX + static_cast<float>(cx()), 500.0f, 25.0f);
    EXPECT_EQ(game->totalLength, 7968);
    EXPECT_EQ(game->inventory->getItemsSprite(), level->levelResources->inventory.get());
    EXPECT_EQ(game->inventory->getItemsSprite()->getTotalFrames(), 21);
    ASSERT_NE(game->help, nullptr);
    EXPECT_FALSE(game->help->buttonHidden);

    const auto* music = h.game().resourcesManager->musicManager.get();
    EXPECT_EQ(music->getLayerNames(), (std::vector<std::string>{"main", "minigame"}));
    EXPECT_EQ(music->getMusicNames(), (std::vector<std::string>{"Tarnfell6_Ulica", "Tarnfell6_Golovolomka"}));
    EXPECT_EQ(music->getTargetVolumes(), (std::vector<float>{1.0f, 0.0f}));

    const int w1 = level->levelResources->bg_sand1->getWidth();
    const int w2 = level->levelResources->bg_sand2->getWidth();
    ASSERT_EQ(w1, 276);
    ASSERT_EQ(w2, 1236);
    EXPECT_EQ(level->levelResources->bg_sand3->getWidth() + w1 + 6 * w2, 7968) << "the strip must close at the wrap";
    std::vector<std::pair<int, int>> expected = {{2, 0}};
    for (int k = 0; k < 6; ++k) {
        expected.emplace_back(3, w1 + k * w2);
    }
    expected.emplace_back(4, w1 + 6 * w2);
    const std::vector<std::pair<int, int>> table = {{1, 270},   {0, 500},   {5, 802},   {6, 1075},  {8, 1618},
                                                    {7, 2182},  {9, 2601},  {10, 2724}, {11, 3139}, {12, 3836},
                                                    {13, 4454}, {14, 5184}, {15, 6407}, {16, 7196}, {17, 7677}};
    expected.insert(expected.end(), table.begin(), table.end());
    RecordingElements recorder(level);
    recorder.addAll();
    EXPECT_EQ(recorder.added, expected);
    for (int kind = Kinds::KIND_VAROD; kind <= Kinds::KIND_WHALE; ++kind) {
        const SElement* e = level->elementsList->findElement(kind);
        ASSERT_NE(e, nullptr) << "kind " << kind;
        EXPECT_EQ(e->getY(), 0);
    }
    EXPECT_EQ(level->elementsList->createElement(18, 0, 0), nullptr);
    EXPECT_EQ(log.count("Incorrect"), 0);
    EXPECT_EQ(log.count("Missing"), 0);
}

// Scrolled to the wrap point, the whale's end of the beach runs on into its start: the last sand
// patch ends where the first begins, 291 units right of the whale.
TEST_F(Level6, TheWhaleAndTheFirstSandMeetAcrossTheWrap) {
    for (int centre : {7968, 7900, 40}) {
        SCOPED_TRACE(centre);
        openBeach(centre);
        const int whale = game->getDrawX(7677);
        const int firstSand = game->getDrawX(0);
        const int lastSand = game->getDrawX(level->elementsList->findElement(Kinds::KIND_SAND_3)->getX());
        EXPECT_EQ(firstSand - whale, 7968 - 7677);
        EXPECT_EQ(lastSand + 276, firstSand);
        EXPECT_GT(firstSand, -100);
        EXPECT_LT(whale, 900);
        h.scenes().setScene(ScenesCodes::SCENE_MENU_CHAPTERS);
        ASSERT_TRUE(h.runUntilScene(ScenesCodes::SCENE_MENU_CHAPTERS, 300));
    }
}

// The sand strip lies under the whole canvas at any scroll, also where a middle patch starts so far
// left of the screen that its place wraps to the far right.
TEST_F(Level6, TheSandCoversTheCanvasAtAnyScroll) {
    openBeach();
    // Every patch, in the places the level gives them.
    RecordingElements placed(level);
    placed.addAll();
    const int savedWidth = GameManager::GAME_WIDTH;
    for (int width : {800, 1422}) {
        for (float levelX : {0.0f, 100.0f, 900.0f, 2300.0f, 2747.0f, 5000.0f, 7700.0f, 7967.0f}) {
            SCOPED_TRACE("width " + std::to_string(width) + " levelX " + std::to_string(levelX));
            GameManager::GAME_WIDTH = width;
            game->levelX = levelX;
            auto quads = drawn(
                [&](GameCanvas& canvas) {
                    for (const auto& [kind, x] : placed.added) {
                        if (kind == Kinds::KIND_SAND_1 || kind == Kinds::KIND_SAND_2 || kind == Kinds::KIND_SAND_3) {
                            level->elementsList->createElement(kind, x, 0)->redraw(canvas, ILevel::LAYER_MAIN);
                        }
                    }
                },
                width);
            std::sort(quads.begin(), quads.end(), [](const Drawn& a, const Drawn& b) { return a.left < b.left; });
            float covered = 0.0f;
            for (const Drawn& q : quads) {
                if (q.left <= covered + 0.5f) {
                    covered = std::max(covered, q.left + q.width);
                }
            }
            EXPECT_GE(covered, static_cast<float>(width) - 0.5f) << "a gap in the sand";
        }
    }
    GameManager::GAME_WIDTH = savedWidth;
}

// A picture drawn in the front layer, where found keys fly.
class FrontProbe : public quillmoor::scenes::game::common::SElement {
public:
    FrontProbe(const SimpleSprite* s) : SElement(99, 0, 0), sprite(s) {}
    void redraw(GameCanvas& canvas, int layerId) override {
        if (layerId == ILevel::LAYER_FRONT) {
            sprite->draw(canvas, 333.0f, 560.0f, 0);
        }
    }
    const SimpleSprite* sprite;
};
class ProbeElements : public l6::Level6Elements {
public:
    ProbeElements(l6::Level6* level, const SimpleSprite* s) : Level6Elements(level), probe(s) {}
    std::unique_ptr<quillmoor::scenes::game::common::SElement> createElement(int kind, int x, int y) override {
        return kind == 99 ? std::make_unique<FrontProbe>(probe) : Level6Elements::createElement(kind, x, y);
    }
    const SimpleSprite* probe;
};

// The sea swells by a cosine of its phase, 0.02 radians a frame, and its strip is the last thing
// the level draws: after the sky, the clouds and every element, the front layer's too, covering
// the canvas at 565 + its swell.
TEST_F(Level6, TheSeaSwellsAndIsDrawnInFrontOfEverything) {
    openBeach(1500);
    const float phase = level->waterTime;
    h.frames(10);
    EXPECT_NEAR(level->waterTime - phase, 0.2f, 1e-4f);
    EXPECT_FLOAT_EQ(level->waterOffset, 10.0f * std::cos(level->waterTime));

    auto atlas = sheetAtlas();
    const SimpleSprite probeSprite(atlas, "sheet", 1, 1);
    level->elementsList = std::make_unique<ProbeElements>(level, &probeSprite);
    level->elementsList->addAll();
    level->elementsList->add(99, 0, 0);
    for (float phaseNow : {0.0f, 1.3f, 3.14159f, 40.0f}) {
        SCOPED_TRACE(phaseNow);
        level->waterTime = phaseNow;
        level->waterOffset = 10.0f * std::cos(phaseNow);
        const auto quads = drawn([&](GameCanvas& canvas) { level->redraw(canvas); });
        const auto probe = std::find_if(quads.begin(), quads.end(), [](const Drawn& d) {
            return std::fabs(d.left - 333.0f) < 0.5f && std::fabs(d.width - 60.0f) < 0.5f;
        });
        ASSERT_NE(probe, quads.end()) << "the front layer was not drawn";
        const int tiles = GameManager::GAME_WIDTH / 512 + 2;
        ASSERT_GE(quads.size(), static_cast<std::size_t>(tiles));
        ASSERT_GT(quads.end() - probe, tiles) << "the sea must come after the front layer";
        for (auto it = quads.end() - tiles; it != quads.end(); ++it) {
            EXPECT_NEAR(it->width, 512.0f, 0.5f);
            EXPECT_NEAR(it->height, 90.0f, 0.5f);
            EXPECT_NEAR(it->top, 565.0f + 10.0f * std::cos(phaseNow), 0.5f);
        }
        // Nothing else between the probe and the sea: the front layer was the last element pass.
        EXPECT_EQ(quads.end() - probe - 1, tiles);
    }
}

// The sky, the sand-free sea strip and the clouds keep to the canvas at any scroll, also far beyond
// what a float holds exactly; a picture without width draws nothing.
TEST_F(Level6, StripsAndCloudsCoverTheCanvasAtAnyScroll) {
    LogCapture log;
    openBeach();
    const auto& r = *level->levelResources;
    const int savedWidth = GameManager::GAME_WIDTH;
    struct Case {
        int width;
        float levelX;
    };
    const Case cases[] = {{800, 0.0f}, {800, 1234.5f}, {800, -777.0f}, {1422, 7968.0f}, {1422, -1e9f},
                          {800, 7968.0f * 1e6f}, {1422, 3.0e38f}};
    for (const Case& c : cases) {
        SCOPED_TRACE("width " + std::to_string(c.width) + " levelX " + std::to_string(c.levelX));
        GameManager::GAME_WIDTH = c.width;
        game->levelX = c.levelX;
        for (const auto& [sprite, parralax] : {std::pair{r.bg_water.get(), 1.1f}, std::pair{r.background.get(), 0.8f}}) {
            // Plain copies: clang refuses to capture a structured binding in a lambda.
            const auto* strip = sprite;
            const float k = parralax;
            const auto tiles =
                drawn([&](GameCanvas& canvas) { level->drawTiledBg(canvas, strip, 565.0f, k); }, c.width);
            ASSERT_FALSE(tiles.empty());
            std::vector<float> lefts;
            for (const auto& t : tiles) {
                lefts.push_back(t.left);
            }
            std::sort(lefts.begin(), lefts.end());
            EXPECT_LE(lefts.front(), 0.5f);
            EXPECT_GE(lefts.back() + static_cast<float>(sprite->getWidth()), static_cast<float>(c.width) - 0.5f);
        }
        for (int i = 0; i < l6::Level6::CLOUDS_COUNT; ++i) {
            const core::misc::Vector2 cloud = level->cloudPosition(i);
            EXPECT_GE(cloud.x, -500.0f);
            EXPECT_LT(cloud.x, 1500.0f);
        }
    }
    GameManager::GAME_WIDTH = savedWidth;
    // At a plain scroll the clouds stand where the track puts them: x = mod(trunc(-0.8 levelX) + c, 2000) - 500.
    game->levelX = 1000.0f;
    const float along[] = {1000.0f, 1500.0f, 2000.0f, 2500.0f};
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(level->cloudPosition(i).x, std::fmod(-800.0f + along[i] + 4000.0f, 2000.0f) - 500.0f);
    }
    EXPECT_FLOAT_EQ(level->cloudScale(2).x, -0.9f) << "the third cloud is mirrored";
    const SimpleSprite empty(r.atlasData1, "no_such_picture", 1, 1);
    EXPECT_TRUE(drawn([&](GameCanvas& canvas) { level->drawTiledBg(canvas, &empty, 0.0f, 1.1f); }).empty());
}

// A resources object whose sound library answer the test gives.
class HeldResources : public l6::Level6Resources {
public:
    using Level6Resources::Level6Resources;
    bool soundsLoaded() const override { return soundIn; }
    bool soundIn = false;
};

// However the four atlases, the sound library and the seven armature files arrive, the level hears
// once, after the last of them; an atlas of another scene changes nothing, and a failed atlas keeps
// the level waiting.
TEST_F(Level6, ResourcesReportOnceAfterTheLastWhateverTheOrder) {
    ASSERT_TRUE(startGame());
    const std::vector<std::string> atlases = {"level_common/images", "level6_0/images", "level6_1/images",
                                              "level6_miniGames/images"};
    auto all = [](std::vector<std::string> head, const std::vector<std::string>& tail) {
        head.insert(head.end(), tail.begin(), tail.end());
        return head;
    };
    const std::vector<std::string> loaders = {"l0", "l1", "l2", "l3", "l4", "l5", "l6"};
    const std::vector<std::string> atlasSteps = {"a0", "a1", "a2", "a3"};
    struct Case {
        std::string name;
        std::vector<std::string> steps;
        bool ready;
    };
    // Steps: "a0".."a3" an atlas, "f1" atlas 1 failed, "s" the sounds, "l0".."l6" a loader, "x" a foreign atlas.
    const std::vector<Case> cases = {
        {"atlases, sounds, loaders", all(all(atlasSteps, {"s"}), loaders), true},
        {"loaders, sounds, atlases backwards", all(all(loaders, {"s"}), {"a3", "a2", "a1", "a0"}), true},
        {"sounds last, after a foreign atlas", all(all(loaders, atlasSteps), {"x", "s"}), true},
        {"interleaved", {"l6", "a2", "l0", "s", "l1", "l2", "a0", "l3", "x", "l4", "a3", "l5", "a1"}, true},
        {"one loader missing", all(atlasSteps, {"s", "l0", "l1", "l2", "l3", "l4", "l5"}), false},
        {"a failed atlas", all(all({"a0", "f1", "a2", "a3", "s"}, loaders), {"a1"}), false},
    };
    auto* manager = h.game().resourcesManager.get();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        HeldResources r(manager);
        int reports = 0;
        r.addOnResourcesLoaded([&] { ++reports; });
        r.load();
        std::unique_ptr<ArmatureLoader>* loaderFields[] = {
            &r.varodAnimationLoader,   &r.zuvuAnimationLoader,     &r.birdAnimationLoader, &r.monkeyAnimationLoader,
            &r.octopusAnimationLoader, &r.skeletonAnimationLoader, &r.whaleAnimationLoader};
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            EXPECT_EQ(reports, 0) << "before step " << i;
            const std::string& s = c.steps[i];
            if (s == "s") {
                r.soundIn = true;
                manager->soundsProvider->onSoundsLibLoaded("level");
            } else if (s == "x") {
                r.onTexturesAtlasLoaded("level4_0/images", std::make_shared<TexturesAtlas>("level4_0/images"));
            } else if (s[0] == 'a') {
                const std::string& url = atlases[s[1] - '0'];
                r.onTexturesAtlasLoaded(url, std::make_shared<TexturesAtlas>(url));
            } else if (s[0] == 'f') {
                r.onTexturesAtlasLoaded(atlases[s[1] - '0'], nullptr);
            } else {
                (*loaderFields[s[1] - '0'])->loaded = true;
                (*loaderFields[s[1] - '0'])->finished = true;
                r.onAnimationLoaded();
            }
        }
        EXPECT_EQ(reports, c.ready ? 1 : 0);
        EXPECT_EQ(r.isReady(), c.ready);
        r.soundIn = true;
        manager->soundsProvider->onSoundsLibLoaded("level");
        r.onAnimationLoaded();
        EXPECT_EQ(reports, c.ready ? 1 : 0) << "late answers raise it again";
        r.destroy();
    }
}

// A level left before its data arrived keeps nothing of what arrives later, whether its scene is kept
// a while after its destroy or freed at once.
TEST_F(Level6, DestroyedBeforeItsResourcesArriveKeepsNothingThatArrivesLater) {
    for (bool freeAtOnce : {false, true}) {
        SCOPED_TRACE(freeAtOnce ? "freed at once" : "kept a while");
        expectLeftEarlyKeepsNothingThatArrivesLater({l6::Level6Resources::LEVEL_ATLAS_1, l6::Level6Resources::LEVEL_ATLAS_2,
                                                     l6::Level6Resources::COMMON_ATLAS, l6::Level6Resources::MINI_GAMES_ATLAS},
                                                    1, freeAtOnce);
    }
}

// Leaving the level unloads its library, so the next level can use the id. (A game of its own: the
// failed atlas above ends the game it happens in.)
TEST_F(Level6, LeavingTheBeachLetsItsLibraryGo) {
    ASSERT_TRUE(startGame());
    auto* manager = h.game().resourcesManager.get();
    openBeach();
    EXPECT_TRUE(manager->soundsProvider->isLibLoaded("level"));
    h.scenes().setScene(ScenesCodes::SCENE_MENU_CHAPTERS);
    ASSERT_TRUE(h.runUntilScene(ScenesCodes::SCENE_MENU_CHAPTERS, 300));
    EXPECT_FALSE(manager->soundsProvider->isLibLoaded("level"));
}

// Taps on the cats and the bird: a body makes a cat speak (its voice, 25 frames of mouth) and a hat
// hop, speaking or not; the bird calls with its beak open. One that is already speaking or calling
// lets a body tap through to whatever stands behind it, and so does a tap beside them.
TEST_F(Level6, PetsAndTheBirdAnswerTaps) {
    openBeach(400);
    auto* varod = element<ElementPet>(Kinds::KIND_VAROD);
    auto* zuvu = element<ElementPet>(Kinds::KIND_ZUVU);
    ASSERT_NE(varod, nullptr);
    ASSERT_NE(zuvu, nullptr);
    // Through the real input path first: Varod stands at x 500, in view.
    ASSERT_GT(sx(*varod, 6), 0);
    ASSERT_LT(sx(*varod, 6), 800);
    const int said = plays("diesel");
    tapAt(*varod, 6, 413);
    EXPECT_EQ(plays("diesel"), said + 1);
    EXPECT_GT(varod->getCharacter().mouthTime, 20);
    h.frames(ElementPet::MOUTH_TIME);

    struct Case {
        const char* name;
        int kind;
        core::misc::Vector2 tap;
        bool busy;
        const char* sound;
        bool took;
        bool hop;
        bool speaks;
    };
    const Case cases[] = {
        {"varod body", Kinds::KIND_VAROD, {8, 484}, false, "diesel", true, false, true},
        {"varod body, speaking", Kinds::KIND_VAROD, {3, 285}, true, "diesel", false, false, false},
        {"varod hat", Kinds::KIND_VAROD, {-28, 215}, false, "item_jump", true, true, false},
        {"varod hat, speaking", Kinds::KIND_VAROD, {23, 215}, true, "item_jump", true, true, false},
        {"beside varod", Kinds::KIND_VAROD, {120, 300}, false, "diesel", false, false, false},
        {"zuvu body", Kinds::KIND_ZUVU, {0, 351}, false, "zuvu", true, false, true},
        {"zuvu feet, speaking", Kinds::KIND_ZUVU, {-5, 507}, true, "zuvu", false, false, false},
        {"zuvu hat", Kinds::KIND_ZUVU, {22, 300}, false, "item_jump", true, true, false},
        {"bird", Kinds::KIND_BIRD, {4, 426}, false, "bird", true, false, true},
        {"bird, calling", Kinds::KIND_BIRD, {4, 426}, true, "bird", false, false, false},
        {"above the bird", Kinds::KIND_BIRD, {4, 300}, false, "bird", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SElement* e = level->elementsList->findElement(c.kind);
        ASSERT_NE(e, nullptr);
        auto* pet = dynamic_cast<ElementPet*>(e);
        auto* bird = dynamic_cast<l6::elements::ElementBird*>(e);
        auto mouth = [&] { return pet != nullptr ? pet->getCharacter().mouthTime : bird->getCharacter().mouthTime; };
        // Quiet first, then made to speak by a body tap when the case wants it busy.
        h.frames(ElementPet::MOUTH_TIME + 1);
        ASSERT_EQ(mouth(), 0);
        if (c.busy) {
            ASSERT_TRUE(tapElement(*e, c.kind == Kinds::KIND_BIRD ? 4 : 0, c.kind == Kinds::KIND_BIRD ? 426 : 413));
        }
        const int mouthBefore = mouth();
        const int before = plays(c.sound);
        EXPECT_EQ(tapElement(*e, static_cast<int>(c.tap.x), static_cast<int>(c.tap.y)), c.took);
        EXPECT_EQ(plays(c.sound), before + (c.took ? 1 : 0));
        EXPECT_EQ(mouth(), c.speaks ? 25 : mouthBefore);
        h.frames(2);
        if (pet != nullptr) {
            EXPECT_EQ(pet->getCharacter().getHatOffset() < 0.0f, c.hop);
        }
    }
}

// Each creature draws the frame or the picture its state asks for; frames are read back from the
// texture coordinates of what was drawn.
TEST_F(Level6, CreaturesPickTheirFramesByState) {
    openBeach();
    core::misc::Math::seed(6);
    auto atlas = sheetAtlas();
    const SimpleSprite cols2(atlas, "sheet", 2, 1);
    auto& r = *level->levelResources;
    auto frameOf = [&](core::graphics::ArmatureComponent& a, const std::string& part) {
        auto& sprite = const_cast<SimpleSprite&>(cols2);
        const auto d = drawn([&](GameCanvas& canvas) {
            a.drawSprite(canvas, "slot", part, sprite, 100.0f, 100.0f, 0, {1.0f, 1.0f}, 0.0f, {0.5f, 0.5f});
        });
        return d.size() == 1 ? d[0].u / 30 : -1;
    };

    // The bird's beak is open for the 25 frames of its call.
    auto bird = creature<anim::AnimationBird>(r.birdAnimationLoader.get());
    EXPECT_EQ(frameOf(*bird, "bird_head"), 0);
    bird->mouthTime = 25;
    for (int i = 0; i < 24; ++i) {
        EXPECT_EQ(frameOf(*bird, "bird_head"), 1) << "frame " << i;
        bird->update();
    }
    bird->update();
    EXPECT_EQ(frameOf(*bird, "bird_head"), 0);

    // The whale's jaw: shut, open while it talks, and chewing with its mouth frames while it eats.
    auto whale = creature<anim::AnimationWhale>(r.whaleAnimationLoader.get());
    EXPECT_EQ(frameOf(*whale, "whale_base"), 0);
    whale->mouthTime = 5;
    EXPECT_EQ(frameOf(*whale, "whale_base"), 1);
    whale->update();
    whale->mouthTime = 0;
    whale->eat();
    bool chewedOpen = false;
    bool chewedShut = false;
    for (int i = 0; i < 10; ++i) {
        whale->update();
        const int f = frameOf(*whale, "whale_base");
        EXPECT_EQ(f, whale->getMouthFrame());
        chewedOpen = chewedOpen || f == 1;
        chewedShut = chewedShut || f == 0;
    }
    EXPECT_TRUE(chewedOpen && chewedShut) << "the jaw did not chew";
    whale->eat();
    EXPECT_EQ(whale->getEatingTime(), 25) << "a second meal starts the chewing again";
    for (int i = 0; i < 25; ++i) {
        whale->update();
    }
    EXPECT_EQ(whale->getEatingTime(), 0);
    EXPECT_EQ(frameOf(*whale, "whale_base"), 0);

    // The skeleton's hand shows nothing until it takes the bomb, then the bomb and its fuse, which
    // turns to a new angle only every third frame.
    auto skeleton = creature<anim::AnimationSkeleton>(r.skeletonAnimationLoader.get(), &r);
    auto handPictures = [&] {
        auto& sprite = const_cast<SimpleSprite&>(cols2);
        return drawn([&](GameCanvas& canvas) {
                   skeleton->drawSprite(canvas, "hand", "skeleton_hand_point", sprite, 200.0f, 300.0f, 0,
                                        {1.0f, 1.0f}, 0.0f, {0.5f, 0.5f});
               })
            .size();
    };
    EXPECT_EQ(handPictures(), 0u);
    skeleton->update();
    EXPECT_EQ(handPictures(), 0u);
    skeleton->takeBomb();
    EXPECT_EQ(skeleton->animation().lastAnimationName(), "bomb");
    EXPECT_EQ(handPictures(), 2u);
    int changes = 0;
    for (int frame = 1; frame <= 30; ++frame) {
        const int before = skeleton->getFireRotation();
        skeleton->update();
        if (frame % 3 != 0) {
            EXPECT_EQ(skeleton->getFireRotation(), before) << "frame " << frame;
        }
        changes += skeleton->getFireRotation() != before ? 1 : 0;
        EXPECT_GE(skeleton->getFireRotation(), 0);
        EXPECT_LT(skeleton->getFireRotation(), 360);
    }
    EXPECT_GE(changes, 7);
    skeleton->removeBomb();
    EXPECT_EQ(handPictures(), 0u);
    // The head jitters up and down when shaken; the other bones stay.
    skeleton->jumpHead();
    bool moved = false;
    for (int i = 0; i < 10; ++i) {
        skeleton->update();
        moved = moved || skeleton->itemHead.yOffset != 0.0f;
    }
    EXPECT_TRUE(moved);

    // The octopus moves at 70 % speed; the bird, the monkey, the octopus and the whale only idle.
    auto octopus = creature<anim::AnimationOctopus>(r.octopusAnimationLoader.get());
    auto monkey = creature<anim::AnimationMonkey>(r.monkeyAnimationLoader.get());
    EXPECT_FLOAT_EQ(octopus->animation().timeScale, 0.7f);
    EXPECT_FLOAT_EQ(monkey->animation().timeScale, 1.0f);
    EXPECT_EQ(octopus->animation().lastAnimationName(), "idle");
    for (const auto* a : std::vector<const quillmoor::scenes::game::common::CharacterAnimation*>{
             bird.get(), monkey.get(), octopus.get(), whale.get()}) {
        EXPECT_EQ(a->getActionsCount(), 0);
    }
    EXPECT_EQ(skeleton->getActionsCount(), 3);
}

// The octopus key rides a leg tip: in one loop of the idle, played at the octopus's speed, every
// tip must sink under the sea (armature y 10 or more) and rise out of it (above 0) for a good
// while, or its key could never be shown or never be taken. The skeleton's hand point is in its
// data too.
TEST_F(Level6, ArmaturePointsExistAndTheLegsRiseAndSink) {
    openBeach();
    auto& r = *level->levelResources;
    auto octopus = creature<anim::AnimationOctopus>(r.octopusAnimationLoader.get());
    auto skeleton = creature<anim::AnimationSkeleton>(r.skeletonAnimationLoader.get(), &r);
    EXPECT_TRUE(skeleton->animation().hasAnimation("bomb"));
    for (const char* a : {"idle", "action1", "action2", "action3"}) {
        EXPECT_TRUE(skeleton->animation().hasAnimation(a)) << a;
    }
    const core::misc::Vector3 hand = skeleton->getPosition("skeleton_hand_point", {1.0f, 1.0f});
    EXPECT_TRUE(hand.x != 0.0f || hand.y != 0.0f) << "skeleton_hand_point is not in the data";
    octopus->animation().play("idle", 0);
    int above[4] = {};
    int below[4] = {};
    // One loop is 8 s of data, 11.4 s at 0.7; 400 frames at 30 a second cover it.
    for (int i = 0; i < 400; ++i) {
        h.frames(1);
        octopus->update();
        for (int leg = 0; leg < 4; ++leg) {
            const float y = octopus->getPosition("octopus_key_point" + std::to_string(leg + 1), {1.0f, 1.0f}).y;
            above[leg] += y < 0.0f ? 1 : 0;
            below[leg] += y >= 10.0f ? 1 : 0;
        }
    }
    for (int leg = 0; leg < 4; ++leg) {
        SCOPED_TRACE("leg " + std::to_string(leg + 1));
        EXPECT_GE(above[leg], 30) << "the tip is hardly ever out of the sea";
        EXPECT_GE(below[leg], 100) << "the tip is hardly ever under the sea";
    }
}

// The beach's mini-game table opens nothing for an id it does not have, and says so.
TEST_F(Level6, UnknownMiniGameIdOpensNothing) {
    openBeach();
    for (int id : {-1, 8, 99}) {
        LogCapture log;
        level->miniGames->openGame(id);
        h.frames(1);
        EXPECT_FALSE(miniGameOpen()) << id;
        EXPECT_EQ(log.count("Level 6: there is no mini-game " + std::to_string(id)), 1);
    }
}

// Level 6 finds every picture, sound and armature it asks for in every language.
TEST(Level6Data, EveryLanguageOpensTheBeachWithoutMissingData) {
    expectLevelFindsItsDataInEveryLanguage(6);
}

} // namespace
} // namespace com::velk::testing::level6
