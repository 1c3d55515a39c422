#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Level4Fixture.h"
#include "app/managers/GameSounds.h"
#include "app/managers/ResourcesManager.h"
#include "app/scenes/game/common/CharacterAnimation.h"
#include "app/scenes/game/common/ElementPet.h"
#include "app/scenes/game/common/SLevelHelp.h"
#include "app/scenes/game/common/TiledStrip.h"
#include "app/scenes/game/level4/common/AnimationDino.h"
#include "app/scenes/game/level4/common/AnimationKid.h"
#include "app/scenes/game/level4/common/AnimationMamma.h"
#include "app/scenes/game/level4/common/AnimationMammoth.h"
#include "app/scenes/game/level4/common/AnimationPtero.h"
#include "app/scenes/game/level4/common/AnimationRex.h"
#include "app/scenes/game/level4/common/AnimationRunner.h"
#include "core/graphics/ArmatureLoader.h"
#include "core/sounds/MusicManager.h"
#include "core/sounds/SoundsProvider.h"
#include "support/LogCapture.h"

namespace com::velk::testing::level4 {
namespace {

using core::graphics::ArmatureLoader;
using core::graphics::GameCanvas;
using core::graphics::SimpleSprite;
using core::graphics::TexturesAtlas;
using quillmoor::GameManager;
using quillmoor::scenes::game::common::CharacterAnimation;
using quillmoor::scenes::game::common::ElementPet;
using quillmoor::scenes::game::common::TiledStrip;
namespace anim = l4::common;

class Level4 : public Level4Fixture {
protected:
    void openValley(int centreX = 550) { ASSERT_TRUE(open({}, centreX)) << "level 4 never became ready"; }

    // An animation of the valley bound to its armature, as the elements bind theirs.
    template <typename T>
    std::unique_ptr<T> creature(ArmatureLoader* loader) {
        auto a = std::make_unique<T>(game);
        loader->initArmatureComponent(*a, "Armature", "", "");
        return a;
    }
};

// The valley opens as the game scene expects: its length, its start, its inventory pictures, its
// music, its help, and the 21 elements in their add order.
TEST_F(Level4, OpensWithItsPlacementsMusicAndPictures) {
    LogCapture log;
    openValley();
    EXPECT_EQ(game->totalLength, l4::Level4::TOTAL_LENGTH);
    EXPECT_EQ(game->inventory->getItemsSprite(), level->levelResources->inventory.get());
    EXPECT_EQ(game->inventory->getItemsSprite()->getTotalFrames(), 24);
    ASSERT_NE(game->help, nullptr);
    EXPECT_EQ(game->help->getHelpList().size(), 41u);

    const auto* music = h.game().resourcesManager->musicManager.get();
    EXPECT_EQ(music->getLayerNames(), (std::vector<std::string>{"main", "minigame"}));
    EXPECT_EQ(music->getMusicNames(), (std::vector<std::string>{"Tarnfell6_AncientCats", "Tarnfell6_Golovolomka"}));
    EXPECT_EQ(music->getTargetVolumes(), (std::vector<float>{1.0f, 0.0f}));

    // Kind and x in add order: the dinosaur before the code stone, the three travellers last.
    const std::vector<std::pair<int, int>> expected = {
        {0, 150},  {1, 550},  {2, 970},  {15, 1260}, {13, 1510}, {5, 1880}, {10, 2250},
        {20, 2610}, {3, 3420}, {19, 3040}, {7, 3970}, {11, 4470}, {16, 4880}, {4, 5160},
        {6, 5560}, {14, 5890}, {18, 6170}, {17, 6520}, {8, 0},    {9, 0},    {12, 0}};
    ASSERT_EQ(std::size(Kinds::PLACEMENTS), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(Kinds::PLACEMENTS[i].kind, expected[i].first) << "place " << i;
        EXPECT_EQ(Kinds::PLACEMENTS[i].x, expected[i].second) << "place " << i;
    }
    for (const auto& [kind, at] : expected) {
        const SElement* element = level->elementsList->findElement(kind);
        ASSERT_NE(element, nullptr) << "kind " << kind;
        EXPECT_EQ(element->getY(), 0);
        // The pterodactyl and the runner are on their way already; the egg lies where it fell.
        if (kind != Kinds::KIND_PTERO && kind != Kinds::KIND_RUNNER) {
            EXPECT_EQ(element->getX(), at) << "kind " << kind;
        }
    }
    EXPECT_EQ(level->elementsList->createElement(21, 0, 0), nullptr);
    EXPECT_EQ(log.count("Incorrect"), 0);
    EXPECT_EQ(log.count("Missing"), 0);
}

// A resources object whose sound library answer the test gives.
class HeldResources : public l4::Level4Resources {
public:
    using Level4Resources::Level4Resources;
    bool soundsLoaded() const override { return soundIn; }
    bool soundIn = false;
};

// However the four atlases, the sound library and the nine armature files arrive, the level hears
// once, after the last of them; an atlas of another scene changes nothing, and a failed atlas keeps
// the level waiting.
TEST_F(Level4, ResourcesReportOnceAfterTheLastWhateverTheOrder) {
    ASSERT_TRUE(startGame());
    const std::vector<std::string> atlases = {"level_common/images", "level4_0/images", "level4_1/images",
                                              "level4_miniGames/images"};
    // Steps: "a0".."a3" an atlas, "f1" atlas 1 failed, "s" the sounds, "l0".."l8" a loader, "x" a foreign atlas.
    auto all = [](std::vector<std::string> head, std::vector<std::string> tail) {
        head.insert(head.end(), tail.begin(), tail.end());
        return head;
    };
    const std::vector<std::string> loaders = {"l0", "l1", "l2", "l3", "l4", "l5", "l6", "l7", "l8"};
    const std::vector<std::string> atlasSteps = {"a0", "a1", "a2", "a3"};
    struct Case {
        std::string name;
        std::vector<std::string> steps;
        bool ready;
    };
    const std::vector<Case> cases = {
        {"atlases, sounds, loaders", all(all(atlasSteps, {"s"}), loaders), true},
        {"loaders, sounds, atlases backwards", all(all(loaders, {"s"}), {"a3", "a2", "a1", "a0"}), true},
        {"sounds last, after a foreign atlas", all(all(loaders, atlasSteps), {"x", "s"}), true},
        {"interleaved", {"l8", "a2", "l0", "s", "l1", "l2", "a0", "l3", "l4", "x", "l5", "a3", "l6", "l7", "a1"}, true},
        {"one loader missing", all(atlasSteps, {"s", "l0", "l1", "l2", "l3", "l4", "l5", "l6", "l7"}), false},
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
            &r.varodAnimationLoader, &r.zuvuAnimationLoader,   &r.dinoAnimationLoader,
            &r.mammaAnimationLoader, &r.kidAnimationLoader,    &r.rexAnimationLoader,
            &r.runnerAnimationLoader, &r.mammothAnimationLoader, &r.pteroAnimationLoader};
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            EXPECT_EQ(reports, 0) << "before step " << i;
            const std::string& s = c.steps[i];
            if (s == "s") {
                r.soundIn = true;
                manager->soundsProvider->onSoundsLibLoaded("level");
            } else if (s == "x") {
                r.onTexturesAtlasLoaded("level1_0/images", std::make_shared<TexturesAtlas>("level1_0/images"));
            } else if (s[0] == 'a') {
                const std::string& url = atlases[s[1] - '0'];
                r.onTexturesAtlasLoaded(url, std::make_shared<TexturesAtlas>(url));
            } else if (s[0] == 'f') {
                r.onTexturesAtlasLoaded(atlases[s[1] - '0'], nullptr);
            } else {
                ArmatureLoader& loader = **loaderFields[s[1] - '0'];
                loader.loaded = true;
                loader.finished = true;
                r.onAnimationLoaded();
            }
        }
        EXPECT_EQ(reports, c.ready ? 1 : 0);
        EXPECT_EQ(r.isReady(), c.ready);
        // Late or repeated answers never raise it again.
        r.soundIn = true;
        manager->soundsProvider->onSoundsLibLoaded("level");
        r.onAnimationLoaded();
        EXPECT_EQ(reports, c.ready ? 1 : 0);
        r.destroy();
    }
}

// The strips cover the canvas from its left edge to past its right edge, on a narrow and a wide
// canvas and at any scroll position; the moon and the clouds keep to their tracks.
TEST_F(Level4, StripsSkyAndMoonCoverTheCanvasAtAnyScroll) {
    openValley();
    const SimpleSprite* ground = level->levelResources->bg_ground.get();
    const SimpleSprite* sky = level->levelResources->background.get();
    ASSERT_EQ(ground->getWidth(), 830);
    const int savedWidth = GameManager::GAME_WIDTH;
    struct Case {
        int width;
        float levelX;
    };
    const Case cases[] = {{800, 0.0f}, {800, 1234.5f}, {800, -777.0f}, {1422, 3000.0f}, {1422, -1e9f},
                          {800, 6640.0f * 1e6f}, {1422, 3.0e38f}};
    for (const Case& c : cases) {
        SCOPED_TRACE("width " + std::to_string(c.width) + " levelX " + std::to_string(c.levelX));
        GameManager::GAME_WIDTH = c.width;
        game->levelX = c.levelX;
        for (const auto& layer : {std::pair{ground, 1.0f}, std::pair{sky, 0.8f}}) {
            // Named copies: clang 14 cannot capture structured bindings in a lambda.
            const auto sprite = layer.first;
            const float parralax = layer.second;
            const auto tiles = drawn(
                [&](GameCanvas& canvas) { level->drawTiledBg(canvas, sprite, 509.0f, parralax); }, c.width);
            ASSERT_FALSE(tiles.empty());
            std::vector<float> lefts;
            for (const auto& t : tiles) {
                lefts.push_back(t.left);
            }
            std::sort(lefts.begin(), lefts.end());
            EXPECT_LE(lefts.front(), 0.5f);
            EXPECT_GE(lefts.back() + static_cast<float>(sprite->getWidth()), static_cast<float>(c.width) - 0.5f);
            for (std::size_t i = 1; i < lefts.size(); ++i) {
                EXPECT_NEAR(lefts[i] - lefts[i - 1], static_cast<float>(sprite->getWidth()), 0.5f);
            }
        }
        const core::misc::Vector2 moon = level->moonPosition();
        EXPECT_GE(moon.x, -300.0f);
        EXPECT_LT(moon.x, 2700.0f);
        for (int i = 0; i < 3; ++i) {
            const core::misc::Vector2 cloud = level->cloudPosition(i);
            EXPECT_GE(cloud.x, -300.0f);
            EXPECT_LT(cloud.x, 1700.0f);
        }
    }
    GameManager::GAME_WIDTH = savedWidth;
    // At a plain scroll the sky's places are the tracks' own: m = trunc(-0.8 levelX).
    game->levelX = 1000.0f;
    EXPECT_FLOAT_EQ(level->moonPosition().x, static_cast<float>(((-800 + 1166) % 3000) - 300));
    EXPECT_FLOAT_EQ(level->cloudPosition(0).x, static_cast<float>(((-800 + 666) % 2000 + 2000) % 2000 - 300));
    EXPECT_FLOAT_EQ(level->cloudPosition(2).y, 60.0f);
    // The moon turns a tenth of a degree a frame.
    const float turned = level->moonRotation;
    h.frames(10);
    EXPECT_NEAR(level->moonRotation - turned, 1.0f, 1e-3f);
}

// Each creature draws the frame its state asks for: the picture's frame is read back from the
// texture coordinates of what was drawn.
TEST_F(Level4, CreaturesPickTheirFramesByState) {
    openValley();
    auto atlas = sheetAtlas();
    struct Sheet {
        const SimpleSprite* sprite;
        int cols;
        int rows;
    };
    const SimpleSprite rows3Sprite(atlas, "sheet", 1, 3);
    const SimpleSprite rows2Sprite(atlas, "sheet", 1, 2);
    const SimpleSprite cols2Sprite(atlas, "sheet", 2, 1);
    const Sheet rows3{&rows3Sprite, 1, 3};
    const Sheet rows2{&rows2Sprite, 1, 2};
    const Sheet cols2{&cols2Sprite, 2, 1};
    const auto& r = *level->levelResources;
    auto frameOf = [&](core::graphics::ArmatureComponent& a, const std::string& part, const Sheet& sheet) {
        auto& sprite = const_cast<SimpleSprite&>(*sheet.sprite);
        const auto d = drawn([&](GameCanvas& canvas) {
            a.drawSprite(canvas, "slot", part, sprite, 100.0f, 100.0f, 0, {1.0f, 1.0f}, 0.0f, {0.5f, 0.5f});
        });
        if (d.size() != 1) {
            return -1;
        }
        const int col = d[0].u / (60 / sheet.cols);
        const int row = d[0].v / (60 / sheet.rows);
        return col + row * sheet.cols;
    };

    auto dino = creature<anim::AnimationDino>(r.dinoAnimationLoader.get());
    dino->burpTime = 3;
    EXPECT_EQ(frameOf(*dino, "dino_head", rows3), 2) << "burp face";
    dino->update();
    dino->update();
    dino->update();
    EXPECT_EQ(dino->burpTime, 0);
    EXPECT_EQ(frameOf(*dino, "dino_head", rows3), 0) << "mouth shut";
    dino->mouthTime = 40;
    bool followedMouth = true;
    bool opened = false;
    for (int i = 0; i < 30; ++i) {
        dino->update();
        followedMouth = followedMouth && frameOf(*dino, "dino_head", rows3) == dino->getMouthFrame();
        opened = opened || dino->getMouthFrame() > 0;
    }
    EXPECT_TRUE(followedMouth);
    EXPECT_TRUE(opened);

    auto kid = creature<anim::AnimationKid>(r.kidAnimationLoader.get());
    bool blinked = false;
    bool headIsEyes = true;
    for (int i = 0; i < 300 && !blinked; ++i) {
        kid->update();
        headIsEyes = headIsEyes && frameOf(*kid, "kid_head", rows3) == kid->getEyeAnimation().getFrame();
        blinked = kid->getEyeAnimation().getFrame() > 0;
    }
    EXPECT_TRUE(blinked) << "the baby never blinked in ten seconds";
    EXPECT_TRUE(headIsEyes);
    EXPECT_EQ(frameOf(*kid, "kid_head", rows3), kid->getEyeAnimation().getFrame());

    auto mammoth = creature<anim::AnimationMammoth>(r.mammothAnimationLoader.get());
    EXPECT_EQ(frameOf(*mammoth, "mammoth_body", rows2), 0);
    mammoth->woolRemoved = true;
    EXPECT_EQ(frameOf(*mammoth, "mammoth_body", rows2), 1);

    struct MouthCase {
        CharacterAnimation* a;
        std::string part;
        const Sheet* sheet;
    };
    auto ptero = creature<anim::AnimationPtero>(r.pteroAnimationLoader.get());
    auto runner = creature<anim::AnimationRunner>(r.runnerAnimationLoader.get());
    for (const MouthCase& c : {MouthCase{ptero.get(), "ptero_head", &cols2}, MouthCase{runner.get(), "runner_head", &rows2}}) {
        SCOPED_TRACE(c.part);
        c.a->mouthTime = 0;
        EXPECT_EQ(frameOf(*c.a, c.part, *c.sheet), 0);
        c.a->mouthTime = 5;
        EXPECT_EQ(frameOf(*c.a, c.part, *c.sheet), 1);
    }
    // The front of the runner's head is drawn as it is, whatever the mouth does.
    EXPECT_EQ(frameOf(*runner, "runner_head_front", rows2), 0);

    auto rex = creature<anim::AnimationRex>(r.rexAnimationLoader.get());
    EXPECT_EQ(frameOf(*rex, "rex_mouth", rows2), 0);
    rex->diamondTaken = true;
    EXPECT_EQ(frameOf(*rex, "rex_mouth", rows2), 1);
    EXPECT_EQ(ptero->getActionsCount(), 0);
    EXPECT_EQ(runner->getActionsCount(), 0);
    EXPECT_EQ(rex->getActionsCount(), 0);
    EXPECT_EQ(dino->getActionsCount(), 3);
}

// The dinosaur's head and the mammoth's trunk are meshes in the data; a mesh head follows the same
// face rule as a picture, and a mesh trunk moves with the mammoth's head.
TEST_F(Level4, MeshPartsFollowTheirCreaturesRules) {
    openValley();
    const auto& r = *level->levelResources;
    auto dino = creature<anim::AnimationDino>(r.dinoAnimationLoader.get());
    auto mammoth = creature<anim::AnimationMammoth>(r.mammothAnimationLoader.get());
    auto meshOf = [](core::graphics::ArmatureComponent& a, const std::string& part) {
        for (const auto* slot : a.armature()->slots()) {
            for (const auto& display : slot->displayList()) {
                if (display.name == part) {
                    return display.type == platform::skeleton::DisplayType::MESH;
                }
            }
        }
        return false;
    };
    EXPECT_TRUE(meshOf(*dino, "dino_head"));
    EXPECT_TRUE(meshOf(*mammoth, "mammoth_nose"));

    auto atlas = sheetAtlas();
    SimpleSprite rows3(atlas, "sheet", 1, 3);
    const core::misc::Vector2 vertices[] = {{0, 0}, {20, 0}, {0, 20}, {20, 0}, {20, 20}, {0, 20}};
    const core::misc::Vector2 uv[] = {{0, 0}, {1, 0}, {0, 1}, {1, 0}, {1, 1}, {0, 1}};
    auto drawnPoly = [&](core::graphics::ArmatureComponent& a, const std::string& part) {
        const auto d = drawn([&](GameCanvas& canvas) {
            for (int t = 0; t < 2; ++t) {
                a.drawPoly(canvas, "slot", part, rows3, 100.0f, 100.0f, 0, std::span(vertices + 3 * t, 3),
                           std::span(uv + 3 * t, 3));
            }
        });
        return d.empty() ? Drawn{-1000.0f, -1000.0f, -1, -1} : d[0];
    };
    dino->burpTime = 5;
    EXPECT_EQ(drawnPoly(*dino, "dino_head").v / 20, 2) << "burp face";
    dino->burpTime = 0;
    EXPECT_EQ(drawnPoly(*dino, "dino_head").v / 20, dino->getMouthFrame());

    const float still = drawnPoly(*mammoth, "mammoth_nose").left;
    mammoth->itemHead.xOffset = 6.0f;
    EXPECT_NEAR(drawnPoly(*mammoth, "mammoth_nose").left - still, 6.0f, 0.01f);
}

// A shaken mother dinosaur moves her head, eyes and pupils together, a shaken mammoth also its
// tusks, ears and trunk; bodies and legs stay where they are.
TEST_F(Level4, HeadPartsFollowTheHeadOffsetAndBodiesStay) {
    openValley();
    auto atlas = sheetAtlas();
    const SimpleSprite plain(atlas, "sheet", 1, 1);
    const auto& r = *level->levelResources;
    auto leftOf = [&](core::graphics::ArmatureComponent& a, const std::string& part) {
        auto& sprite = const_cast<SimpleSprite&>(plain);
        const auto d = drawn([&](GameCanvas& canvas) {
            a.drawSprite(canvas, "slot", part, sprite, 100.0f, 100.0f, 0, {1.0f, 1.0f}, 0.0f, {0.0f, 0.0f});
        });
        return d.empty() ? -1000.0f : d[0].left;
    };
    auto mamma = creature<anim::AnimationMamma>(r.mammaAnimationLoader.get());
    auto mammoth = creature<anim::AnimationMammoth>(r.mammothAnimationLoader.get());
    struct Case {
        core::graphics::ArmatureComponent* a;
        quillmoor::scenes::game::common::ItemInteractive* head;
        std::string part;
        bool moves;
    };
    const Case cases[] = {
        {mamma.get(), &mamma->itemHead, "mamma_head", true},      {mamma.get(), &mamma->itemHead, "mamma_eye", true},
        {mamma.get(), &mamma->itemHead, "mamma_eye_point", true}, {mamma.get(), &mamma->itemHead, "mamma_body", false},
        {mamma.get(), &mamma->itemHead, "mamma_leg1", false},     {mammoth.get(), &mammoth->itemHead, "mammoth_head", true},
        {mammoth.get(), &mammoth->itemHead, "mammoth_eye", true}, {mammoth.get(), &mammoth->itemHead, "mammoth_tusks", true},
        {mammoth.get(), &mammoth->itemHead, "mammoth_ear", true}, {mammoth.get(), &mammoth->itemHead, "mammoth_nose", true},
        {mammoth.get(), &mammoth->itemHead, "mammoth_body", false}, {mammoth.get(), &mammoth->itemHead, "mammoth_leg2", false},
        {mammoth.get(), &mammoth->itemHead, "mammoth_tail", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.part);
        c.head->xOffset = 0.0f;
        const float still = leftOf(*c.a, c.part);
        c.head->xOffset = 5.0f;
        const float shaken = leftOf(*c.a, c.part);
        // The pupils move by the eye animation too, so only the head's share is compared.
        EXPECT_NEAR(shaken - still, c.moves ? 5.0f : 0.0f, 0.01f);
        c.head->xOffset = 0.0f;
    }
    // The head's shake is the widget's own: it runs with the animation's update.
    mamma->itemHead.shake(20);
    bool jittered = false;
    for (int i = 0; i < 20; ++i) {
        mamma->update();
        jittered = jittered || mamma->itemHead.xOffset != 0.0f || mamma->itemHead.yOffset != 0.0f;
    }
    EXPECT_TRUE(jittered);
}

// The tyrannosaur idles with shut jaws until its time runs out, then opens them; it idles open until
// the next time runs out, then shuts them. Nothing changes before an animation completes.
TEST_F(Level4, RexOpensAndShutsItsJawsOnlyWhenAnAnimationCompletes) {
    openValley();
    auto rex = creature<anim::AnimationRex>(level->levelResources->rexAnimationLoader.get());
    EXPECT_GE(rex->mouthOpenTime, 60);
    EXPECT_LT(rex->mouthOpenTime, 180);
    EXPECT_EQ(rex->animation().lastAnimationName(), "idle");
    const core::graphics::ArmatureComponent::EventObject none{"complete", "", ""};
    struct Step {
        int timeLeft;
        const char* plays;
        bool openAfter;
    };
    const Step steps[] = {{30, "idle", false}, {0, "open", true},  {12, "idle_opened", true},
                          {0, "close", false}, {1, "idle", false}, {0, "open", true}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.plays);
        rex->mouthOpenTime = s.timeLeft;
        rex->onComplete("complete", none);
        EXPECT_EQ(rex->animation().lastAnimationName(), s.plays);
        EXPECT_EQ(rex->mouthOpened, s.openAfter);
        if (s.timeLeft == 0) {
            EXPECT_GE(rex->mouthOpenTime, 60);
            EXPECT_LT(rex->mouthOpenTime, 180);
        } else {
            EXPECT_EQ(rex->mouthOpenTime, s.timeLeft);
        }
    }
    // The time counts down with the frames and stops at 0.
    rex->mouthOpenTime = 2;
    rex->update();
    rex->update();
    rex->update();
    EXPECT_EQ(rex->mouthOpenTime, 0);
}

// The points the creatures' elements read exist in the data and reach the places the puzzles need:
// the rex holds the baby left of x -127 for a second or more in every cycle, and the dino's mouth
// and neck stay below canvas y 100 (armature y -466) and clear of the inventory bar.
TEST_F(Level4, ArmaturePointsExistAndReachTheirWindows) {
    openValley();
    const auto& r = *level->levelResources;
    auto dino = creature<anim::AnimationDino>(r.dinoAnimationLoader.get());
    auto rex = creature<anim::AnimationRex>(r.rexAnimationLoader.get());
    const std::vector<std::pair<core::graphics::ArmatureComponent*, std::string>> points = {
        {dino.get(), "dino_kid_point"}, {dino.get(), "dino_mouth_point"}, {dino.get(), "dino_neck_0"},
        {dino.get(), "dino_neck_1"},    {dino.get(), "dino_neck_2"},      {dino.get(), "dino_neck_3"},
        {dino.get(), "dino_neck_4"},    {rex.get(), "rex_diamont_point"}, {rex.get(), "rex_kid_point"}};
    for (const auto& [a, name] : points) {
        const core::misc::Vector3 p = a->getPosition(name, {1.0f, 1.0f});
        EXPECT_TRUE(p.x != 0.0f || p.y != 0.0f) << name << " is not in the data";
    }
    // The baby on the dinosaur's back and the rex's diamond where their hit circles are.
    EXPECT_NEAR(dino->getPosition("dino_kid_point", {1, 1}).x, -8.0f, 12.0f);
    EXPECT_NEAR(rex->getPosition("rex_diamont_point", {1, 1}).x, -202.0f, 20.0f);
    EXPECT_NEAR(rex->getPosition("rex_diamont_point", {1, 1}).y, -352.0f, 20.0f);

    for (const char* animation : {"idle", "action1", "action2", "action3"}) {
        SCOPED_TRACE(animation);
        dino->animation().play(animation, 1);
        float highest = 0.0f;
        for (int i = 0; i < 120 && !dino->animation().isCompleted(); ++i) {
            h.frames(1);
            dino->update();
            highest = std::min(highest, dino->getPosition("dino_mouth_point", {1, 1}).y);
            for (int n = 0; n < 5; ++n) {
                highest = std::min(highest, dino->getPosition("dino_neck_" + std::to_string(n), {1, 1}).y);
            }
        }
        EXPECT_GT(highest + 566.0f, 100.0f) << "the dino's mouth or neck rose into the inventory bar";
    }

    int heldOut = 0;
    int longestHold = 0;
    for (int i = 0; i < 1500; ++i) {
        h.frames(1);
        rex->update();
        if (rex->getPosition("rex_kid_point", {1, 1}).x < -127.0f) {
            longestHold = std::max(longestHold, ++heldOut);
        } else {
            heldOut = 0;
        }
    }
    EXPECT_GE(longestHold, 30) << "the rex never held the baby out for a second";
}

// A tap on a cat makes it speak: one of its three voices and 25 frames of mouth; taps while it
// speaks go past it, and once it has finished it listens again.
TEST_F(Level4, PetsSpeakOnceUntilTheirMouthStops) {
    // Centred between the two: Varod at the left edge, Zuvu at the right one.
    openValley(560);
    struct Case {
        int kind;
        core::misc::Vector2 tap;
        const char* voice;
    };
    const Case cases[] = {{Kinds::KIND_VAROD, {20, 458}, "diesel"}, {Kinds::KIND_ZUVU, {-15, 395}, "zuvu"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.voice);
        auto* pet = element<ElementPet>(c.kind);
        ASSERT_NE(pet, nullptr);
        const int tx = static_cast<int>(c.tap.x);
        const int ty = static_cast<int>(c.tap.y);
        ASSERT_GE(sx(*pet, tx), 0);
        ASSERT_LT(sx(*pet, tx), 800);
        const int before = plays(c.voice);
        tapAt(*pet, tx, ty);
        EXPECT_EQ(plays(c.voice), before + 1);
        EXPECT_GT(pet->getCharacter().mouthTime, 20);
        EXPECT_FALSE(tapElement(*pet, tx, ty)) << "a second tap while it speaks";
        h.frames(ElementPet::MOUTH_TIME);
        EXPECT_EQ(pet->getCharacter().mouthTime, 0);
        EXPECT_FALSE(tapElement(*pet, tx, 100)) << "off the cat";
        EXPECT_TRUE(tapElement(*pet, tx, ty));
        EXPECT_EQ(plays(c.voice), before + 2);
    }
}

// Level 4 finds every picture, sound and text it asks for in every language.
TEST(Level4Data, EveryLanguageOpensTheValleyWithoutMissingData) {
    for (const std::string& lang : quillmoor::managers::ResourcesManager::LANGUAGES) {
        SCOPED_TRACE(lang);
        LogCapture log;
        GameHarness game;
        game.host.prefs.setString("langCode", lang);
        game.start();
        ASSERT_TRUE(game.runUntil([&] { return game.game().settingsManager != nullptr; }, 300));
        game.game().settingsManager->activeLevel = 4;
        game.scenes().setScene(quillmoor::scenes::ScenesCodes::SCENE_GAME);
        ASSERT_TRUE(game.runUntil(
            [&] {
                auto* g = game.scenes().sceneAs<quillmoor::scenes::game::Game>();
                return g != nullptr && g->isInitialized() && !g->isAnimated();
            },
            300));
        game.frames(30);
        for (const auto& line : log.lines) {
            for (const char* m : {"Incorrect", "Missing", "Cannot read", "Cannot decode"}) {
                EXPECT_EQ(line.find(m), std::string::npos) << line;
            }
        }
    }
}


// A level left before its data arrived keeps nothing of what arrives later, whether its scene is kept
// a while after its destroy or freed at once.
TEST_F(Level4, DestroyedBeforeItsResourcesArriveKeepsNothingThatArrivesLater) {
    for (bool freeAtOnce : {false, true}) {
        SCOPED_TRACE(freeAtOnce ? "freed at once" : "kept a while");
        expectLeftEarlyKeepsNothingThatArrivesLater({l4::Level4Resources::LEVEL_ATLAS_1, l4::Level4Resources::LEVEL_ATLAS_2, l4::Level4Resources::COMMON_ATLAS, l4::Level4Resources::MINI_GAMES_ATLAS}, 1, freeAtOnce);
    }
}

} // namespace
} // namespace com::velk::testing::level4
