#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Level7Fixture.h"
#include "app/managers/ResourcesManager.h"
#include "app/scenes/game/common/CharacterAnimation.h"
#include "app/scenes/game/common/ElementPet.h"
#include "app/scenes/game/common/SLevelHelp.h"
#include "app/scenes/game/level7/Level7Help.h"
#include "app/scenes/game/level7/common/AnimationGhost.h"
#include "app/scenes/game/level7/common/AnimationSkeleton.h"
#include "app/scenes/game/level7/elements/ElementPaper1.h"
#include "app/scenes/game/level7/elements/ElementWindow.h"
#include "app/scenes/game/level7/minigames/ModelWindow.h"
#include "core/graphics/ArmatureLoader.h"
#include "core/graphics/SimpleSprite.h"
#include "core/graphics/TexturesAtlas.h"
#include "core/misc/Math.h"
#include "core/sounds/MusicManager.h"
#include "core/sounds/SoundsProvider.h"
#include "support/LogCapture.h"

namespace com::velk::testing::level7 {
namespace {

using core::graphics::ArmatureLoader;
using core::graphics::GameCanvas;
using core::graphics::SimpleSprite;
using core::graphics::TexturesAtlas;
using quillmoor::GameManager;
using quillmoor::scenes::game::common::CharacterAnimation;
using quillmoor::scenes::game::common::ElementPet;
using Window = l7::elements::ElementWindow;
using Paper = l7::elements::ElementPaper1;
using Kind = platform::headless::RecordingRenderDevice::Kind;
using platform::TexturedState;

class Level7 : public Level7Fixture {
protected:
    void openIt(int centreX = 800) { ASSERT_TRUE(openGraveyard(centreX)) << "level 7 never became ready"; }

    // Every textured draw of one drawing call, with its mask.
    std::vector<platform::headless::RecordingRenderDevice::Draw> draws(
        const std::function<void(GameCanvas&)>& draw) {
        GameCanvas canvas{h.host, 800, 640};
        h.host.device.beginFrame(800, 640);
        canvas.beginDraw();
        draw(canvas);
        canvas.endDraw();
        h.host.device.endFrame();
        std::vector<platform::headless::RecordingRenderDevice::Draw> result;
        for (const auto& d : h.host.device.draws()) {
            if (d.kind == Kind::Textured && !d.texVertices.empty()) {
                result.push_back(d);
            }
        }
        return result;
    }
};

// The graveyard opens as the game scene expects: its length, a first view centred on x 800 beside
// the trap, its music, a help without steps, and the 51 placements in add order with the house tiles
// spaced by the packed width of their picture.
TEST_F(Level7, OpensWithItsPlacementsMusicAndPictures) {
    LogCapture log;
    ASSERT_TRUE(startGame());
    settings().activeLevel = 7;
    h.scenes().setScene(quillmoor::scenes::ScenesCodes::SCENE_GAME);
    ASSERT_TRUE(h.runUntilScene(quillmoor::scenes::ScenesCodes::SCENE_GAME, 30));
    game = h.scenes().sceneAs<quillmoor::scenes::game::Game>();
    ASSERT_TRUE(h.runUntil([&] { return game->isInitialized(); }, 300));
    level = dynamic_cast<l7::Level7*>(game->getLevel());
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(game->totalLength, 6960);
    EXPECT_FLOAT_EQ(game->getLevelBaseX(), 800.0f - static_cast<float>(cx()));
    EXPECT_EQ(game->inventory->getItemsSprite(), level->levelResources->inventory.get());
    EXPECT_EQ(game->inventory->getItemsSprite()->getTotalFrames(), 21);
    ASSERT_NE(dynamic_cast<l7::Level7Help*>(game->help.get()), nullptr);
    EXPECT_TRUE(game->help->buttonHidden);

    const auto* music = h.game().resourcesManager->musicManager.get();
    EXPECT_EQ(music->getLayerNames(), (std::vector<std::string>{"main", "minigame"}));
    EXPECT_EQ(music->getMusicNames(), (std::vector<std::string>{"Tarnfell6_Ulica", "Tarnfell6_Golovolomka"}));
    EXPECT_EQ(music->getTargetVolumes(), (std::vector<float>{1.0f, 0.0f}));

    const int w = level->levelResources->house_bg->getWidth();
    ASSERT_GT(w, 0);
    // The end wall stands past every house element up to the slime barrel and the second window.
    EXPECT_GT(2450 + 14 * w - 41, 6644);
    std::vector<std::pair<int, int>> expected = {{3, 2465}, {2, 2360}};
    for (int k = 1; k <= 13; ++k) {
        expected.push_back({3, 2466 + k * (w - 1)});
    }
    expected.push_back({4, 2450 + 14 * w});
    const std::vector<std::pair<int, int>> rest = {
        {30, 0},    {6, 100},   {7, 300},   {0, 550},   {15, 828},  {5, 828},   {1, 1095},  {8, 1349},
        {10, 1512}, {9, 1679},  {11, 1870}, {29, 2540}, {24, 2580}, {31, 2850}, {27, 2810}, {22, 3078},
        {16, 3381}, {19, 3708}, {28, 3720}, {25, 4050}, {29, 4410}, {32, 4520}, {12, 4518}, {13, 4740},
        {21, 4750}, {28, 4925}, {14, 5173}, {26, 5580}, {18, 5610}, {29, 6050}, {20, 5958}, {17, 6281},
        {33, 6560}, {28, 6560}, {23, 6644}};
    expected.insert(expected.end(), rest.begin(), rest.end());
    const auto placements = Kinds::placements(w);
    ASSERT_EQ(placements.size(), 51u);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(placements[i].kind, expected[i].first) << "place " << i;
        EXPECT_EQ(placements[i].x, expected[i].second) << "place " << i;
    }
    // The papers hang at their heights; everything else stands on y 0.
    EXPECT_EQ(placements[27].y, 120);
    EXPECT_EQ(placements[49].y, 200);
    EXPECT_EQ(placements[16].y, 0);
    // A wider picture moves the tiles and the end wall, nothing placed inside the house.
    const auto wider = Kinds::placements(w + 10);
    EXPECT_EQ(wider[15].x, 2450 + 14 * (w + 10));
    EXPECT_EQ(wider[30].x, placements[30].x);

    // The built elements: the cats, the windows and the papers so far.
    for (int kind : {Kinds::KIND_VAROD, Kinds::KIND_ZUVU, Kinds::KIND_WINDOW1, Kinds::KIND_WINDOW2, Kinds::KIND_PAPER1,
                     Kinds::KIND_PAPER2, Kinds::KIND_PAPER3}) {
        EXPECT_NE(level->elementsList->findElement(kind), nullptr) << "kind " << kind;
    }
    EXPECT_EQ(element<Window>(Kinds::KIND_WINDOW1)->getWindowId(), 0);
    EXPECT_EQ(element<Window>(Kinds::KIND_WINDOW2)->getWindowId(), 1);
    EXPECT_EQ(level->elementsList->findElement(Kinds::KIND_PAPER2)->getY(), 350);
    h.frames(30);
    EXPECT_EQ(log.count("Incorrect"), 0);
    EXPECT_EQ(log.count("Missing"), 0);
}

// A resources object whose sound library answer the test gives.
class HeldResources : public l7::Level7Resources {
public:
    using Level7Resources::Level7Resources;
    bool soundsLoaded() const override { return soundIn; }
    bool soundIn = false;
};

// However the three atlases, the sound library and the four armature files arrive, the level hears
// once, after the last of them; an atlas of another scene changes nothing, a failed atlas keeps the
// level waiting, and nothing reaches a resources object destroyed while it loads.
TEST_F(Level7, ResourcesReportOnceAfterTheLastWhateverTheOrder) {
    ASSERT_TRUE(startGame());
    const std::vector<std::string> atlases = {"level_common/images", "level7_0/images", "level7_miniGames/images"};
    // Steps: "a0".."a2" an atlas, "f1" the level atlas failed, "s" the sounds, "l0".."l3" a loader,
    // "x" a foreign atlas, "d" destroy.
    struct Case {
        std::string name;
        std::vector<std::string> steps;
        bool ready;
    };
    const std::vector<Case> cases = {
        {"atlases, sounds, loaders", {"a0", "a1", "a2", "s", "l0", "l1", "l2", "l3"}, true},
        {"loaders, sounds, atlases backwards", {"l3", "l2", "l1", "l0", "s", "a2", "a1", "a0"}, true},
        {"sounds last, after a foreign atlas", {"l0", "a1", "l1", "a0", "l2", "a2", "l3", "x", "s"}, true},
        {"the level atlas last", {"s", "l0", "x", "l1", "a0", "l2", "l3", "a2", "a1"}, true},
        {"one loader missing", {"a0", "a1", "a2", "s", "l0", "l1", "l3"}, false},
        {"a failed atlas", {"a0", "f1", "a2", "s", "l0", "l1", "l2", "l3"}, false},
        {"destroyed while loading", {"a0", "a1", "s", "l0", "l1", "d", "a2", "l2", "l3"}, false},
    };
    auto* manager = h.game().resourcesManager.get();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        HeldResources r(manager);
        int reports = 0;
        r.addOnResourcesLoaded([&] { ++reports; });
        r.load();
        std::unique_ptr<ArmatureLoader>* loaderFields[] = {&r.varodAnimationLoader, &r.zuvuAnimationLoader,
                                                           &r.ghostAnimationLoader, &r.skeletonAnimationLoader};
        // Kept so that late answers can still be given after a destroy freed the loaders.
        std::vector<ArmatureLoader*> kept;
        for (auto* f : loaderFields) {
            kept.push_back(f->get());
        }
        bool destroyedEarly = false;
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            EXPECT_EQ(reports, 0) << "before step " << i;
            const std::string& s = c.steps[i];
            if (s == "s") {
                r.soundIn = true;
                manager->soundsProvider->onSoundsLibLoaded("level");
            } else if (s == "x") {
                r.onTexturesAtlasLoaded("level1_0/images", std::make_shared<TexturesAtlas>("level1_0/images"));
            } else if (s == "d") {
                r.destroy();
                destroyedEarly = true;
            } else if (s[0] == 'a') {
                const std::string& url = atlases[s[1] - '0'];
                r.onTexturesAtlasLoaded(url, std::make_shared<TexturesAtlas>(url));
            } else if (s[0] == 'f') {
                r.onTexturesAtlasLoaded(atlases[s[1] - '0'], nullptr);
            } else if (!destroyedEarly) {
                kept[s[1] - '0']->loaded = true;
                kept[s[1] - '0']->finished = true;
                r.onAnimationLoaded();
            } else {
                r.onAnimationLoaded();
            }
        }
        EXPECT_EQ(reports, c.ready ? 1 : 0);
        EXPECT_EQ(r.isReady(), c.ready);
        if (c.ready) {
            // Every level sprite was cut when the level atlas came.
            EXPECT_NE(r.house_bg, nullptr);
            EXPECT_NE(r.window_wolf_eye, nullptr);
            EXPECT_NE(r.inventory, nullptr);
        }
        // Late or repeated answers never raise it again.
        r.soundIn = true;
        manager->soundsProvider->onSoundsLibLoaded("level");
        r.onAnimationLoaded();
        EXPECT_EQ(reports, c.ready ? 1 : 0);
        r.destroy();
    }
}

// A level left before its data arrived keeps nothing of what arrives later, whether its scene is kept
// a while after its destroy or freed at once.
TEST_F(Level7, DestroyedBeforeItsResourcesArriveKeepsNothingThatArrivesLater) {
    for (bool freeAtOnce : {false, true}) {
        SCOPED_TRACE(freeAtOnce ? "freed at once" : "kept a while");
        expectLeftEarlyKeepsNothingThatArrivesLater({l7::Level7Resources::LEVEL_ATLAS, l7::Level7Resources::COMMON_ATLAS,
                                                     l7::Level7Resources::MINI_GAMES_ATLAS},
                                                    1, freeAtOnce);
    }
}

// The moon and the clouds keep to their tracks at any scroll, however far it has gone, and the
// strips cover canvases 800 and 1422 wide.
TEST_F(Level7, SkyMoonAndStripsStayInRangeAtAnyScroll) {
    openIt();
    const float scrolls[] = {0.0f, 1234.5f, -777.0f, 6960.0f * 1e6f, -3.0e38f, 3.0e38f};
    for (float levelX : scrolls) {
        SCOPED_TRACE("levelX " + std::to_string(levelX));
        game->levelX = levelX;
        const core::misc::Vector2 moon = level->moonPosition();
        EXPECT_GE(moon.x, -300.0f);
        EXPECT_LT(moon.x, 2700.0f);
        EXPECT_FLOAT_EQ(moon.y, 70.0f);
        for (int i = 0; i < l7::Level7::CLOUDS_COUNT; ++i) {
            const core::misc::Vector2 cloud = level->cloudPosition(i);
            EXPECT_GE(cloud.x, -500.0f);
            EXPECT_LT(cloud.x, 1500.0f);
        }
    }
    // At a plain scroll the places are the tracks' own, from trunc(-0.8 levelX).
    game->levelX = 1000.0f;
    EXPECT_FLOAT_EQ(level->moonPosition().x, static_cast<float>((-800 + 900 + 3000) % 3000 - 300));
    EXPECT_FLOAT_EQ(level->cloudPosition(1).x, static_cast<float>((-800 + 1500 + 2000) % 2000 - 500));
    EXPECT_FLOAT_EQ(level->cloudPosition(3).y, 70.0f);

    const SimpleSprite* ground = level->levelResources->bg_ground.get();
    const SimpleSprite* bush = level->levelResources->bg_bush.get();
    ASSERT_EQ(ground->getWidth(), 580);
    EXPECT_EQ(6960 % bush->getWidth(), 0) << "the bushes would not line up across the wrap point";
    const int savedWidth = GameManager::GAME_WIDTH;
    for (int width : {800, 1422}) {
        GameManager::GAME_WIDTH = width;
        const auto lefts = drawnLefts([&](GameCanvas& canvas) { level->drawTiledBg(canvas, ground, 517.0f, 1.0f); });
        EXPECT_EQ(static_cast<int>(lefts.size()), width / 580 + 2) << "width " << width;
    }
    GameManager::GAME_WIDTH = savedWidth;

    // The moon turns a tenth of a degree a frame and its angle stays within a turn.
    const float turned = level->moonRotation;
    h.frames(10);
    EXPECT_NEAR(level->moonRotation - turned, 1.0f, 1e-3f);
    level->moonRotation = 359.95f;
    level->update();
    EXPECT_GE(level->moonRotation, 0.0f);
    EXPECT_LT(level->moonRotation, 1.0f);
}

// The wolf's appearance: 19 frames rising to -76, up, 19 frames sinking; taps are taken only while
// it is well up; the two windows never show it together; its sky and the wolf are clipped to the glass.
TEST_F(Level7, WolfRisesHoldsAndSinksAtOneWindowAtATime) {
    openIt(3381);
    auto* model = level->modelWindow.get();
    Window* windows[2] = {element<Window>(Kinds::KIND_WINDOW1), element<Window>(Kinds::KIND_WINDOW2)};
    ASSERT_NE(windows[0], nullptr);
    // Drive the two windows by hand, the level's frame not running.
    model->currentWindowId = 0;
    model->wolfNoTime = 1;
    Window& w = *windows[0];
    struct Mark {
        int framesIn;
        int wolfTime;
        int wolfY;
    };
    // framesIn counts updates after the one that starts the appearance.
    const Mark marks[] = {{0, 99, -4}, {18, 81, -76}, {19, 80, -76}, {60, 39, -76}, {81, 18, -72}, {98, 1, -4},
                          {99, 0, 0}};
    w.update();
    windows[1]->update();
    int done = 0;
    bool together = false;
    std::vector<std::pair<int, bool>> taps;
    for (const Mark& m : marks) {
        while (done < m.framesIn) {
            w.update();
            windows[1]->update();
            together = together || (w.getWolfTime() > 0 && windows[1]->getWolfTime() > 0);
            ++done;
        }
        SCOPED_TRACE("frame " + std::to_string(m.framesIn));
        EXPECT_EQ(w.getWolfTime(), m.wolfTime);
        EXPECT_EQ(w.getWolfY(), m.wolfY);
    }
    EXPECT_FALSE(together);
    // The next appearance is scheduled 120 to 179 frames ahead; when it is the second window's, that
    // window has already counted one frame of it.
    const int counted = model->currentWindowId == 1 ? 1 : 0;
    EXPECT_GE(model->wolfNoTime + counted, 120);
    EXPECT_LT(model->wolfNoTime + counted, 180);

    // Taps on the wolf's circle at a table of times.
    struct Tap {
        int wolfTime;
        bool taken;
    };
    for (const Tap& t : {Tap{0, false}, Tap{5, false}, Tap{10, false}, Tap{11, true}, Tap{50, true}, Tap{89, true},
                         Tap{90, false}, Tap{99, false}}) {
        SCOPED_TRACE("wolfTime " + std::to_string(t.wolfTime));
        auto fresh = rebuilt<Window>(Kinds::KIND_WINDOW1, 3381);
        ASSERT_NE(fresh, nullptr);
        // Count a fresh window up to the wanted time of an appearance.
        model->currentWindowId = 0;
        model->wolfNoTime = 1;
        fresh->update();
        while (fresh->getWolfTime() > t.wolfTime && fresh->getWolfTime() > 0) {
            fresh->update();
        }
        if (t.wolfTime == 0) {
            fresh = rebuilt<Window>(Kinds::KIND_WINDOW1, 3381);
            model->wolfNoTime = 500;
        }
        ASSERT_EQ(fresh->getWolfTime(), t.wolfTime);
        EXPECT_EQ(tapElement(*fresh, 48, 342), t.taken);
        EXPECT_EQ(fresh->isWolfShaken(), t.taken);
        EXPECT_FALSE(tapElement(*fresh, 48 + 60, 342)) << "off the circle";
    }

    // Drawing: everything but the frame is masked to the 200 x 200 glass; the frame is drawn over it.
    const auto d = draws([&](GameCanvas& canvas) { w.redraw(canvas, 0); });
    ASSERT_GE(d.size(), 2u);
    for (std::size_t i = 0; i + 1 < d.size(); ++i) {
        EXPECT_EQ(d[i].state.maskType, TexturedState::MASK_RECT) << "draw " << i;
    }
    EXPECT_EQ(d.back().state.maskType, TexturedState::MASK_NONE);
    EXPECT_TRUE(draws([&](GameCanvas& canvas) { w.redraw(canvas, 1); }).empty());
}

// The corner of paper 1 peels only when dragged right and down, falls back after release, and holds
// the panorama while it is held.
TEST_F(Level7, PaperCornerPeelsOnlyDownAndRightAndFallsBack) {
    openIt(2810);
    auto* paper = element<Paper>(Kinds::KIND_PAPER1);
    ASSERT_NE(paper, nullptr);
    const float cornerX = static_cast<float>(sx(*paper, -7));
    const float cornerY = 384.0f;
    struct Drag {
        const char* name;
        float dx;
        float dy;
        int frame;
    };
    for (const Drag& c : {Drag{"right only", 60.0f, 0.0f, 0}, Drag{"down only", 0.0f, 60.0f, 0},
                          Drag{"both 30", 30.0f, 30.0f, 3}, Drag{"both 25", 25.0f, 40.0f, 2}}) {
        SCOPED_TRACE(c.name);
        const float baseX = game->getLevelBaseX();
        h.press(cornerX, cornerY);
        h.frames(1);
        EXPECT_TRUE(paper->isDragged());
        EXPECT_FALSE(game->swipeAllowed);
        for (int i = 1; i <= 5; ++i) {
            h.moveTo(cornerX + c.dx * static_cast<float>(i) / 5.0f, cornerY + c.dy * static_cast<float>(i) / 5.0f);
            h.frames(1);
        }
        EXPECT_EQ(static_cast<int>(paper->getPaperFrame()), c.frame);
        EXPECT_FLOAT_EQ(game->getLevelBaseX(), baseX) << "the panorama scrolled while the corner was held";
        h.release(cornerX + c.dx, cornerY + c.dy);
        h.frames(1);
        EXPECT_FALSE(paper->isDragged());
        EXPECT_TRUE(game->swipeAllowed);
        h.frames(10);
        EXPECT_EQ(paper->getPaperFrame(), 0.0f);
    }
    // From the last frame, released: 2, 1 and 0 over six frames.
    h.press(cornerX, cornerY);
    h.frames(1);
    h.moveTo(cornerX + 40.0f, cornerY + 40.0f);
    h.frames(1);
    ASSERT_EQ(paper->getPaperFrame(), 3.0f);
    // The release is delivered on a frame of its own.
    h.release(cornerX + 40.0f, cornerY + 40.0f);
    std::vector<int> shown = {static_cast<int>(paper->getPaperFrame())};
    for (int i = 0; i < 6; ++i) {
        h.frames(1);
        shown.push_back(static_cast<int>(paper->getPaperFrame()));
    }
    EXPECT_EQ(shown, (std::vector<int>{2, 2, 1, 1, 0, 0, 0}));
}

// A tap on a cat plays one voice; a second tap while it speaks goes on to what stands behind it.
TEST_F(Level7, PetsSpeakOncePerTapAndPassTapsOnWhileSpeaking) {
    openIt();
    struct Pet {
        int kind;
        const char* voice;
        int localX;
        int localY;
    };
    for (const Pet& p : {Pet{Kinds::KIND_VAROD, "diesel", 6, 443}, Pet{Kinds::KIND_ZUVU, "zuvu", 0, 476}}) {
        SCOPED_TRACE(p.voice);
        auto* pet = element<ElementPet>(p.kind);
        ASSERT_NE(pet, nullptr);
        h.host.sound.clearPlays();
        EXPECT_TRUE(tapElement(*pet, p.localX, p.localY));
        EXPECT_EQ(plays(p.voice), 1);
        EXPECT_EQ(pet->getCharacter().mouthTime, ElementPet::MOUTH_TIME);
        EXPECT_FALSE(tapElement(*pet, p.localX, p.localY));
        EXPECT_EQ(plays(p.voice), 1);
        EXPECT_FALSE(tapElement(*pet, p.localX + 300, p.localY)) << "off the cat";
    }
}

// The ghost's mesh body shows its open mouth exactly while it speaks; the skeleton hides its head,
// its second hand and its key by its flags.
TEST_F(Level7, GhostMouthAndSkeletonPartsFollowTheirState) {
    openIt();
    const auto& r = *level->levelResources;
    auto ghost = std::make_unique<l7::common::AnimationGhost>(game);
    r.ghostAnimationLoader->initArmatureComponent(*ghost, "Armature", "", "");
    ASSERT_NE(ghost->armature(), nullptr);
    EXPECT_EQ(ghost->getActionsCount(), 2);
    // The body's frame, read back from where the texture coordinates of the drawn triangles fall.
    auto bodyTop = [&](int mouthTime) {
        ghost->mouthTime = mouthTime;
        const auto d = draws([&](GameCanvas& canvas) { ghost->draw(canvas, 400.0f, 400.0f, {1.0f, 1.0f}); });
        // The body is the first slot: the lowest texture v of its triangles tells the frame row.
        float v = 1e9f;
        bool any = false;
        for (const auto& one : d) {
            for (const auto& vx : one.texVertices) {
                v = std::min(v, -vx.v);
                any = true;
            }
            break;
        }
        return any ? v : -1.0f;
    };
    const float shut = bodyTop(0);
    const float open = bodyTop(5);
    ASSERT_GE(shut, 0.0f);
    EXPECT_NE(shut, open) << "the mouth frame did not change";
    EXPECT_EQ(bodyTop(0), shut);
    // The mouth closes with the talking time.
    ghost->mouthTime = 1;
    ghost->update();
    EXPECT_EQ(bodyTop(ghost->mouthTime), shut);

    auto skeleton = std::make_unique<l7::common::AnimationSkeleton>(game);
    r.skeletonAnimationLoader->initArmatureComponent(*skeleton, "Armature", "", "");
    ASSERT_NE(skeleton->armature(), nullptr);
    SimpleSprite& any = *r.skeleton_body;
    auto shown = [&](const std::string& part) {
        return !draws([&](GameCanvas& canvas) {
                    skeleton->drawSprite(canvas, "slot", part, any, 100.0f, 100.0f, 0, {1.0f, 1.0f}, 0.0f,
                                         {0.5f, 0.5f});
                }).empty();
    };
    struct Flags {
        bool head;
        bool hand;
        bool keyTaken;
    };
    for (const Flags& f : {Flags{false, false, false}, Flags{true, false, false}, Flags{false, true, false},
                           Flags{true, true, true}}) {
        SCOPED_TRACE(std::to_string(f.head) + std::to_string(f.hand) + std::to_string(f.keyTaken));
        skeleton->headPlaced = f.head;
        skeleton->handPlaced = f.hand;
        skeleton->keyTaken = f.keyTaken;
        EXPECT_EQ(shown("skeleton_head"), f.head);
        EXPECT_EQ(shown("skeleton_hand2"), f.hand);
        EXPECT_EQ(shown("skeleton_hand2_bone"), f.hand);
        EXPECT_EQ(shown("skeleton_key"), !f.keyTaken);
        EXPECT_TRUE(shown("skeleton_hand"));
        EXPECT_TRUE(shown("skeleton_body"));
    }
    // The key bobs 10 units up and down with the animation's time.
    skeleton->keyTaken = false;
    auto keyTop = [&]() {
        const auto d = draws([&](GameCanvas& canvas) {
            skeleton->drawSprite(canvas, "slot", "skeleton_key", any, 100.0f, 100.0f, 0, {1.0f, 1.0f}, 0.0f,
                                 {0.0f, 0.0f});
        });
        float top = 1e9f;
        for (const auto& vx : d.at(0).texVertices) {
            top = std::min(top, (1.0f - vx.y) * 640.0f);
        }
        return top;
    };
    skeleton->animationTime = 0.0f;
    const float high = keyTop();
    skeleton->animationTime = static_cast<float>(M_PI) / 3.0f;
    EXPECT_NEAR(keyTop() - high, -20.0f, 0.1f);
    skeleton->takeKey();
    EXPECT_EQ(skeleton->animation().lastAnimationName(), "takekey");
}

} // namespace
} // namespace com::velk::testing::level7
