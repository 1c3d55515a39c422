#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Level6Fixture.h"
#include "app/scenes/game/level6/common/AnimationSkeleton.h"
#include "app/scenes/game/level6/elements/ElementSkeleton.h"
#include "app/scenes/game/level6/minigames/MiniGameLines.h"
#include "app/scenes/game/level6/minigames/ModelLines.h"
#include "app/scenes/game/level6/minigames/ModelRod.h"
#include "core/misc/Math.h"

namespace com::velk::testing::level6 {
namespace {

using l6::elements::ElementSkeleton;

class Skeleton : public Level6Fixture {
protected:
    ElementSkeleton* openSkeleton(const std::map<int, int>& slots = {}) {
        core::misc::Math::seed(6);
        EXPECT_TRUE(open(slots, 5184 + 100)) << "level 6 never became ready";
        return level == nullptr ? nullptr : element<ElementSkeleton>(Kinds::KIND_SKELETON);
    }
    void run(ElementSkeleton& s, int frames) {
        for (int i = 0; i < frames; ++i) {
            s.update();
        }
    }
    // Frames until the condition holds, -1 when it does not within the limit.
    int framesUntil(ElementSkeleton& s, const std::function<bool()>& condition, int limit = 400) {
        for (int i = 1; i <= limit; ++i) {
            s.update();
            if (condition()) {
                return i;
            }
        }
        return -1;
    }
    bool tapFish(ElementSkeleton& s) {
        const auto fish = s.getPosition("HIT_FISH");
        return tapElement(s, static_cast<int>(fish.x) - 5184, static_cast<int>(fish.y));
    }
    bool tapRod(ElementSkeleton& s) { return tapElement(s, 294, 495); }
};

// Without the bomb the skeleton only rattles its head. Given the lit bomb it holds it: explosions at
// frames 45, 60, 70 and 80, and at 90 the bone key drops and the bones fly; taps on the skeleton
// meanwhile go through. The key is taken once.
TEST_F(Skeleton, TheBombBlowsItApart) {
    ElementSkeleton* s = openSkeleton();
    ASSERT_NE(s, nullptr);
    const int rattles = plays("bones");
    EXPECT_TRUE(tapElement(*s, -166, 475));
    EXPECT_EQ(plays("bones"), rattles + 1);
    EXPECT_EQ(slot(C::STATE_KEY_BONE_SEARCHED), 0);

    select(C::INVENTORY_BOMB);
    EXPECT_TRUE(tapElement(*s, -166, 475));
    EXPECT_EQ(plays("fire_matches"), 1);
    EXPECT_TRUE(s->getCharacter().hasBomb());
    EXPECT_EQ(slot(C::STATE_KEY_BONE_SEARCHED), 1);
    EXPECT_FALSE(game->inventory->isInventoryItemExist(C::INVENTORY_BOMB));
    std::vector<int> explosions;
    int keyFrame = -1;
    for (int frame = 1; frame <= 100; ++frame) {
        const int before = plays("explosion");
        s->update();
        if (plays("explosion") > before) {
            explosions.push_back(frame);
        }
        if (keyFrame < 0 && s->isKeyBoneSearched()) {
            keyFrame = frame;
        }
        if (frame < 90) {
            ASSERT_FALSE(tapElement(*s, -166, 475)) << "frame " << frame;
        }
    }
    EXPECT_EQ(explosions, (std::vector<int>{45, 60, 70, 80}));
    EXPECT_EQ(keyFrame, 90);
    EXPECT_EQ(plays("key_drop_down"), 1);
    EXPECT_FALSE(s->isWhole());
    EXPECT_TRUE(s->isBoneFlying(0));
    run(*s, 80);
    for (int b = 0; b < ElementSkeleton::BONES; ++b) {
        EXPECT_FALSE(s->isBoneFlying(b)) << "bone " << b << " still in the air";
    }
    const auto& key = s->getBoneKey();
    ASSERT_TRUE(key.isActive());
    EXPECT_EQ(key.getY(), 550);
    EXPECT_TRUE(tapElement(*s, key.getX(), key.getY() - 20));
    EXPECT_EQ(slot(C::STATE_KEY_BONE_TAKEN), 1);
    EXPECT_TRUE(game->inventory->isInventoryItemExist(C::INVENTORY_KEY_BONE));
    EXPECT_FALSE(tapElement(*s, key.getX(), key.getY() - 20));
}

// A beach left while the fuse burns comes back with the skeleton gone and the bone key lying at rest;
// taken, it does not come back.
TEST_F(Skeleton, AReloadDuringTheFuseShowsTheKeyAtRest) {
    ElementSkeleton* s = openSkeleton();
    ASSERT_NE(s, nullptr);
    select(C::INVENTORY_BOMB);
    ASSERT_TRUE(tapElement(*s, -166, 475));
    run(*s, 10);
    auto again = rebuilt<ElementSkeleton>(Kinds::KIND_SKELETON, 5184);
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->isWhole());
    EXPECT_EQ(again->getBombTime(), 0);
    EXPECT_TRUE(again->getBoneKey().isActive());
    EXPECT_EQ(again->getBoneKey().getY(), 550);
    for (int b = 0; b < ElementSkeleton::BONES; ++b) {
        EXPECT_FALSE(again->isBoneFlying(b));
    }
    game->setState(C::STATE_KEY_BONE_TAKEN, 1);
    EXPECT_FALSE(rebuilt<ElementSkeleton>(Kinds::KIND_SKELETON, 5184)->getBoneKey().isActive());
}

// The box opens the lines puzzle while it is shut; once the puzzle is solved (here by the help's
// skip) the box key drops on the beach's next frame and the lid only hops. A reload shows the key
// lying until it is taken.
TEST_F(Skeleton, TheSolvedBoxDropsItsKey) {
    ElementSkeleton* s = openSkeleton();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(tapElement(*s, 50, 494));
    h.frames(1);
    EXPECT_NE(dynamic_cast<l6::minigames::MiniGameLines*>(miniGame()), nullptr);
    game->closeMiniGame();
    h.frames(2);
    ASSERT_FALSE(miniGameOpen());
    level->modelLines->setGameComplete();
    EXPECT_FALSE(s->isKeyBoxSearched());
    const int drops = plays("key_drop_down");
    s->update();
    EXPECT_TRUE(s->isKeyBoxSearched());
    EXPECT_EQ(plays("key_drop_down"), drops + 1);
    run(*s, 60);
    const auto& key = s->getBoxKey();
    ASSERT_TRUE(key.isActive());
    EXPECT_EQ(key.getY(), 530);
    const int jumps = plays("item_jump");
    EXPECT_TRUE(tapElement(*s, 50, 494));
    EXPECT_EQ(plays("item_jump"), jumps + 1);
    EXPECT_FALSE(miniGameOpen());
    auto again = rebuilt<ElementSkeleton>(Kinds::KIND_SKELETON, 5184);
    EXPECT_TRUE(again->getBoxKey().isActive());
    EXPECT_EQ(again->getBoxKey().getY(), 530);
    EXPECT_TRUE(tapElement(*s, key.getX(), key.getY() - 20));
    EXPECT_EQ(slot(C::STATE_KEY_SKELETON_TAKEN), 1);
    EXPECT_TRUE(game->inventory->isInventoryItemExist(C::INVENTORY_KEY_SKELETON));
    EXPECT_FALSE(rebuilt<ElementSkeleton>(Kinds::KIND_SKELETON, 5184)->getBoxKey().isActive());
}

// The rod from the ship goes onto the pier; the first bite comes 90 frames later. While the rod is
// down the biting fish is out of reach; lifted during the bite, the float rises above y 500 and the
// fish is taken, once. After that no bite starts again.
TEST_F(Skeleton, AFishIsCaughtByLiftingTheRodDuringABite) {
    ElementSkeleton* s = openSkeleton();
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(tapRod(*s)) << "no rod on the pier yet";
    select(C::INVENTORY_ROD);
    EXPECT_TRUE(tapElement(*s, 174, 543));
    EXPECT_TRUE(level->modelRod->rodInstalled);
    EXPECT_EQ(slot(C::STATE_ROD_INSTALLED), 1);
    EXPECT_FALSE(game->inventory->isInventoryItemExist(C::INVENTORY_ROD));

    EXPECT_EQ(framesUntil(*s, [&] { return s->isFishPecking(); }), 90);
    EXPECT_GE(s->getPeckingTime(), 150);
    EXPECT_LT(s->getPeckingTime(), 230);
    EXPECT_FALSE(tapFish(*s)) << "the rod is down";
    EXPECT_TRUE(tapRod(*s));
    EXPECT_EQ(s->getRodTime(), ElementSkeleton::LIFT_TIME);
    EXPECT_FALSE(tapRod(*s)) << "during a lift";
    run(*s, 30);
    EXPECT_EQ(s->getRodYOffset(), -240.0f);
    EXPECT_LT(s->getFloatPosition().y, 500.0f);
    const int picks = plays("item_pick");
    EXPECT_TRUE(tapFish(*s));
    EXPECT_EQ(plays("item_pick"), picks + 1);
    EXPECT_TRUE(level->modelRod->fishTaken);
    EXPECT_EQ(slot(C::STATE_FISH_TAKEN), 1);
    EXPECT_TRUE(game->inventory->isInventoryItemExist(C::INVENTORY_FISH));
    EXPECT_FALSE(tapFish(*s));
    run(*s, 300);
    EXPECT_FALSE(s->isFishPecking());
    EXPECT_EQ(framesUntil(*s, [&] { return s->isFishPecking(); }, 1000), -1);
}

// Bites and lifts: a wait that runs out during a lift starts no bite, and the lift's end starts a new
// wait of 120 to 179 frames; a bite that runs out during a lift lasts until the rod is back down.
TEST_F(Skeleton, BitesWaitForTheRodToComeDown) {
    ElementSkeleton* s = openSkeleton();
    ASSERT_NE(s, nullptr);
    select(C::INVENTORY_ROD);
    ASSERT_TRUE(tapElement(*s, 174, 543));
    ASSERT_TRUE(tapRod(*s));
    run(*s, 99);
    EXPECT_FALSE(s->isFishPecking()) << "the first wait ended during the lift";
    EXPECT_EQ(s->getNoPeckingTime(), 0);
    s->update();
    EXPECT_EQ(s->getRodTime(), 0);
    EXPECT_EQ(s->getRodYOffset(), 0.0f);
    EXPECT_GE(s->getNoPeckingTime(), 120);
    EXPECT_LT(s->getNoPeckingTime(), 180);

    ASSERT_GT(framesUntil(*s, [&] { return s->isFishPecking(); }), 0);
    run(*s, s->getPeckingTime() - 40);
    ASSERT_TRUE(tapRod(*s));
    run(*s, 40);
    EXPECT_EQ(s->getPeckingTime(), 0);
    EXPECT_TRUE(s->isFishPecking()) << "the bite ran out with the rod up";
    const int left = s->getRodTime();
    run(*s, left - 1);
    EXPECT_TRUE(s->isFishPecking());
    s->update();
    EXPECT_FALSE(s->isFishPecking());
    EXPECT_GE(s->getNoPeckingTime(), 120);
    EXPECT_LT(s->getNoPeckingTime(), 180);
}

// The help's skip gives the fish even with no rod on the pier, and then no bite ever starts.
TEST_F(Skeleton, TheSkipGivesTheFish) {
    ElementSkeleton* s = openSkeleton();
    ASSERT_NE(s, nullptr);
    level->modelRod->setGameComplete();
    EXPECT_TRUE(game->inventory->isInventoryItemExist(C::INVENTORY_FISH));
    EXPECT_EQ(slot(C::STATE_FISH_TAKEN), 1);
    select(C::INVENTORY_ROD);
    ASSERT_TRUE(tapElement(*s, 174, 543));
    EXPECT_EQ(framesUntil(*s, [&] { return s->isFishPecking(); }, 600), -1);
}

} // namespace
} // namespace com::velk::testing::level6
