#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "Level2Fixture.h"
#include "app/scenes/game/level2/Level2Resources.h"
#include "app/scenes/game/level2/common/AnimationClown.h"
#include "app/scenes/game/level2/common/AnimationElephantMg.h"
#include "app/scenes/game/level2/common/AnimationMonkeyMg.h"
#include "app/scenes/game/level2/common/AnimationSwingMonkey.h"
#include "app/scenes/game/level2/common/AnimationSwingMonkeyTop.h"
#include "core/graphics/ArmatureLoader.h"
#include "core/graphics/GameCanvas.h"
#include "core/graphics/TextureSettings.h"
#include "core/graphics/TexturesAtlas.h"

namespace com::velk::testing::level2 {
namespace {

namespace ac = quillmoor::scenes::game::level2::common;
using core::graphics::ArmatureComponent;
using core::graphics::ArmatureLoader;
using core::graphics::TexturesAtlas;

// What one drawing of an armature showed of one region of the level atlas: the frame of each copy and
// whether the copy stands upside down (its picture's top edge below its middle on the screen).
struct Shown {
    int frame;
    bool upsideDown;
};

class AnimationClasses : public Level2Fixture {
protected:
    std::vector<Shown> shown(ArmatureComponent& armature, const std::string& region, int cols, int rows) {
        const TexturesAtlas& atlas = *level->levelResources->atlasData1;
        const auto* settings = atlas.getTextureSettings(region);
        EXPECT_NE(settings, nullptr) << region;
        std::vector<Shown> result;
        if (settings == nullptr) {
            return result;
        }
        const float aw = static_cast<float>(atlas.getWidth());
        const float ah = static_cast<float>(atlas.getHeight());
        core::graphics::GameCanvas canvas{h.host, 800, 640};
        h.host.device.beginFrame(800, 640);
        canvas.beginDraw();
        armature.draw(canvas, 400.0f, 500.0f, {1.0f, 1.0f});
        canvas.endDraw();
        h.host.device.endFrame();
        const float fw = static_cast<float>(settings->width) / static_cast<float>(cols);
        const float fh = static_cast<float>(settings->height) / static_cast<float>(rows);
        for (const auto& d : h.host.device.draws()) {
            if (d.kind != platform::headless::RecordingRenderDevice::Kind::Textured || d.texVertices.empty()) {
                continue;
            }
            float px = std::numeric_limits<float>::max(), py = std::numeric_limits<float>::max();
            float cy = 0.0f;
            for (const auto& v : d.texVertices) {
                px = std::min(px, v.u * aw);
                py = std::min(py, -v.v * ah);
                cy += v.y;
            }
            cy /= static_cast<float>(d.texVertices.size());
            const float rx = px - static_cast<float>(settings->x), ry = py - static_cast<float>(settings->y);
            if (rx < -0.5f || ry < -0.5f || rx > static_cast<float>(settings->width) - 1 ||
                ry > static_cast<float>(settings->height) - 1) {
                continue;
            }
            // The vertex that carries the picture's top edge.
            float topY = 0.0f;
            int n = 0;
            for (const auto& v : d.texVertices) {
                if (std::fabs(-v.v * ah - py) < 0.5f) {
                    topY += v.y;
                    ++n;
                }
            }
            topY /= static_cast<float>(std::max(n, 1));
            const int frame = static_cast<int>((ry + 0.5f) / fh) * cols + static_cast<int>((rx + 0.5f) / fw);
            // Canvas y grows downwards; the recorded unit square may not, so compare with the upright case.
            result.push_back({frame, topY > cy});
        }
        return result;
    }
    void build(ArmatureLoader* loader, ArmatureComponent& armature) {
        ASSERT_NE(loader, nullptr);
        loader->initArmatureComponent(armature, "Armature", "", "");
        ASSERT_NE(armature.armature(), nullptr);
    }
};

// The clown's mouth is turned upside down until his nose is on, shows frame 1 while he cries (with his
// eyes held shut), the nose sheet shows the red nose once placed, and the key and the hat go once
// taken and flown off. Both pupils are recorded where they are drawn.
TEST_F(AnimationClasses, ClownFlagsChooseWhatIsDrawn) {
    openLevel();
    ac::AnimationClown clown(game);
    build(level->levelResources->clownAnimationLoader.get(), clown);
    const auto upright = shown(clown, "clown_head", 1, 1);
    ASSERT_EQ(upright.size(), 1u);
    const bool down = !upright[0].upsideDown;

    auto mouth = shown(clown, "clown_mouth", 1, 3);
    ASSERT_EQ(mouth.size(), 1u);
    EXPECT_EQ(mouth[0].upsideDown, down) << "sad without the nose";
    EXPECT_EQ(mouth[0].frame, 0);
    EXPECT_EQ(shown(clown, "clown_nose", 2, 1)[0].frame, 0);
    EXPECT_EQ(shown(clown, "clown_key", 1, 1).size(), 1u);
    EXPECT_EQ(shown(clown, "clown_hat", 1, 1).size(), 1u);
    EXPECT_NE(clown.eye1Position.x, clown.eye2Position.x) << "two pupils, two places";

    clown.setCrying(true);
    // The lids close over a few frames and then stay shut.
    for (int i = 0; i < 20; ++i) {
        clown.update();
    }
    EXPECT_EQ(shown(clown, "clown_mouth", 1, 3)[0].frame, 1);
    EXPECT_EQ(clown.getEyeAnimation().getFrame(), 2) << "eyes shut while crying";

    clown.setCrying(false);
    clown.nosePlaced = true;
    clown.keyTaken = true;
    clown.hatRemoved = true;
    mouth = shown(clown, "clown_mouth", 1, 3);
    ASSERT_EQ(mouth.size(), 1u);
    EXPECT_NE(mouth[0].upsideDown, down) << "upright with the nose";
    EXPECT_EQ(shown(clown, "clown_nose", 2, 1)[0].frame, 1);
    EXPECT_TRUE(shown(clown, "clown_key", 1, 1).empty());
    EXPECT_TRUE(shown(clown, "clown_hat", 1, 1).empty());
    clown.destroy();
}

// The upper see-saw monkey stops drawing its key in the frame the flag is set.
TEST_F(AnimationClasses, TopMonkeyHidesItsKeyOnceTaken) {
    openLevel();
    ac::AnimationSwingMonkeyTop monkey(game);
    build(level->levelResources->monkey2TopAnimationLoader.get(), monkey);
    EXPECT_EQ(shown(monkey, "monkey2_key", 1, 1).size(), 1u);
    EXPECT_EQ(shown(monkey, "monkey2_body", 1, 1).size(), 1u);
    monkey.keyTaken = true;
    EXPECT_TRUE(shown(monkey, "monkey2_key", 1, 1).empty());
    EXPECT_EQ(shown(monkey, "monkey2_body", 1, 1).size(), 1u);
    monkey.destroy();
}

// Runs the armature for the given number of frames.
void run(ArmatureComponent& armature, int frames) {
    for (int i = 0; i < frames; ++i) {
        armature.update();
    }
}

// The balance monkey follows every move with idle, but stays down after "fail" until the next move.
TEST_F(AnimationClasses, BalanceMonkeyHoldsItsFall) {
    openLevel();
    ac::AnimationMonkeyMg monkey(game);
    build(level->levelResources->monkey1AnimationLoader.get(), monkey);
    EXPECT_EQ(monkey.animationName, "idle");
    EXPECT_EQ(monkey.getActionsCount(), 0);
    for (const char* move : {"right", "down", "left", "jump"}) {
        ASSERT_TRUE(monkey.animation().hasAnimation(move)) << move;
        monkey.setAnimation(move);
        EXPECT_EQ(monkey.animationName, move);
        run(monkey, 60);
        EXPECT_EQ(monkey.animationName, "idle") << move;
        EXPECT_EQ(monkey.animation().lastAnimationName(), "idle") << move;
    }
    monkey.setAnimation("fail");
    run(monkey, 90);
    EXPECT_EQ(monkey.animationName, "fail");
    EXPECT_EQ(monkey.animation().lastAnimationName(), "fail");
    EXPECT_FALSE(monkey.animation().isPlaying()) << "held on its last pose";
    monkey.setAnimation("right");
    run(monkey, 60);
    EXPECT_EQ(monkey.animationName, "idle");
    monkey.destroy();
}

// The lower see-saw monkey acts on its own until it jumps; then it keeps the jump's last pose.
TEST_F(AnimationClasses, SwingMonkeyKeepsItsJump) {
    openLevel();
    ac::AnimationSwingMonkey monkey(game);
    build(level->levelResources->monkey2AnimationLoader.get(), monkey);
    EXPECT_GT(monkey.getActionsCount(), 0);
    monkey.jump();
    EXPECT_TRUE(monkey.isJumping);
    run(monkey, 120);
    EXPECT_EQ(monkey.animation().lastAnimationName(), "jump");
    EXPECT_FALSE(monkey.animation().isPlaying());
    EXPECT_EQ(monkey.getActionId(), 0);
    monkey.destroy();
}

// The game's elephant plays no random action: it idles until the head goes up, then repeats its fire
// animation with readyToFire set, until the head goes down again. Its trunk tip is a named point
// above the armature's origin.
TEST_F(AnimationClasses, ElephantFiresOnlyWithItsHeadUp) {
    openLevel();
    ac::AnimationElephantMg elephant(game);
    build(level->levelResources->elephantMgAnimationLoader.get(), elephant);
    EXPECT_EQ(elephant.getActionsCount(), 0);
    run(elephant, 200);
    EXPECT_EQ(elephant.animation().lastAnimationName(), "idle");
    EXPECT_FALSE(elephant.readyToFire);

    elephant.setHeadUp(true);
    EXPECT_TRUE(elephant.justToggled);
    EXPECT_EQ(elephant.animation().lastAnimationName(), "action_up");
    elephant.update();
    EXPECT_FALSE(elephant.justToggled);
    run(elephant, 30);
    EXPECT_TRUE(elephant.readyToFire);
    EXPECT_EQ(elephant.animation().lastAnimationName(), "action_fire");
    run(elephant, 60);
    EXPECT_EQ(elephant.animation().lastAnimationName(), "action_fire") << "repeats while the head is up";
    const core::misc::Vector3 tip = elephant.getPosition("big_elephant_nose_point", {1.0f, 1.0f});
    EXPECT_GT(tip.x, 300.0f);
    EXPECT_LT(tip.y, -250.0f) << "the trunk is held up";

    elephant.setHeadUp(false);
    EXPECT_FALSE(elephant.readyToFire);
    EXPECT_EQ(elephant.animation().lastAnimationName(), "action_down");
    run(elephant, 60);
    EXPECT_EQ(elephant.animation().lastAnimationName(), "idle");
    EXPECT_FALSE(elephant.readyToFire);
    elephant.destroy();
}

} // namespace
} // namespace com::velk::testing::level2
