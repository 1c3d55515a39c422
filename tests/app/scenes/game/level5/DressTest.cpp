#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "Level5Fixture.h"
#include "app/scenes/game/level5/elements/ElementDress1.h"
#include "app/scenes/game/level5/elements/ElementDress2.h"
#include "app/scenes/game/level5/elements/ElementDressroom.h"
#include "app/scenes/game/level5/minigames/ModelCoin.h"
#include "app/scenes/game/level5/minigames/ModelPig.h"
#include "core/graphics/GameCanvas.h"
#include "core/graphics/SimpleSprite.h"
// Last: its namespace would hide the game's common one from the shop's headers.
#include "app/scenes/game/level5/common/AnimationPig.h"

namespace com::velk::testing::level5 {
namespace {

using core::graphics::GameCanvas;
using core::graphics::SimpleSprite;
using l5::common::AnimationPig;
using l5::elements::ElementDress1;
using l5::elements::ElementDress2;
using l5::elements::ElementDressroom;
using l5::minigames::ModelPig;

constexpr int NONE = -1;
const int WISHES[] = {ModelPig::NOT_ASKED, C::INVENTORY_TSHIRT1_PRINTED, C::INVENTORY_HAT, C::INVENTORY_BAG,
                      C::INVENTORY_MEAT, ModelPig::NOTHING};

class ShopClothes : public Level5Fixture {
protected:
    // The pig as far as the wish says: everything before it given.
    void pigWants(int wish) {
        ModelPig& pig = *level->modelPig;
        const int order[] = {C::INVENTORY_TSHIRT1_PRINTED, C::INVENTORY_HAT, C::INVENTORY_BAG, C::INVENTORY_MEAT};
        const int given = wish == ModelPig::NOTHING ? 4
                          : wish == ModelPig::NOT_ASKED
                              ? 0
                              : static_cast<int>(std::find(std::begin(order), std::end(order), wish) - order);
        bool* flags[] = {&pig.tshirtPlaced, &pig.hatPlaced, &pig.bagPlaced, &pig.meatGiven};
        const int slots[] = {C::STATE_PIG_TSHIRT_PLACED, C::STATE_PIG_HAT_PLACED, C::STATE_PIG_BAG_PLACED,
                             C::STATE_PIG_MEAT_GIVEN};
        for (int i = 0; i < 4; ++i) {
            *flags[i] = i < given;
            game->setState(slots[i], i < given ? 1 : 0);
        }
        pig.requiredItem = wish;
        game->setState(C::STATE_PIG_REQUIRED_ITEM, wish);
    }
    // A local point of an element from a help position (level x, y).
    static core::misc::Vector2 local(const SElement& e, core::misc::Vector2 p) {
        return {p.x - static_cast<float>(e.getX()), p.y - static_cast<float>(e.getY())};
    }
};

// Hat 2, bag 2 and the hook 4 t-shirt come off only while the pig asks for each; otherwise the hat
// and the bag hop and the t-shirt shakes, and the tap still counts as taken.
TEST_F(ShopClothes, RacksGiveOnlyWhatThePigWants) {
    ASSERT_TRUE(openShop({}, {}, 2360));
    struct Item {
        const char* what;
        int kind;
        core::misc::Vector2 tap;
        int item;
        int takenSlot;
        int wantedBy;
    };
    const Item items[] = {
        {"hat 2", E::KIND_DRESS2, {52, 328}, C::INVENTORY_HAT, C::STATE_DRESS_HAT_TAKEN, C::INVENTORY_HAT},
        {"bag 2", E::KIND_DRESS2, {52, 173}, C::INVENTORY_BAG, C::STATE_DRESS_BAG_TAKEN, C::INVENTORY_BAG},
        {"hook 4", E::KIND_DRESS1, {100, 175}, C::INVENTORY_TSHIRT1, C::STATE_DRESS_TSHIRT4_TAKEN,
         C::INVENTORY_TSHIRT1_PRINTED},
    };
    for (const Item& it : items) {
        for (int wish : WISHES) {
            SCOPED_TRACE(std::string(it.what) + " wish " + std::to_string(wish));
            game->setState(it.takenSlot, 0);
            game->inventory->removeItem(it.item);
            pigWants(wish);
            const int x = it.kind == E::KIND_DRESS1 ? 2000 : 2700;
            std::unique_ptr<SElement> rack = it.kind == E::KIND_DRESS1
                                                 ? std::unique_ptr<SElement>(rebuilt<ElementDress1>(it.kind, x))
                                                 : std::unique_ptr<SElement>(rebuilt<ElementDress2>(it.kind, x));
            ASSERT_NE(rack, nullptr);
            const int picks = plays("snd_item_pick");
            ASSERT_TRUE(tapElement(*rack, static_cast<int>(it.tap.x), static_cast<int>(it.tap.y)));
            const bool wanted = wish == it.wantedBy;
            EXPECT_EQ(game->inventory->isInventoryItemExist(it.item), wanted);
            EXPECT_EQ(slot(it.takenSlot), wanted ? 1 : 0);
            EXPECT_EQ(plays("snd_item_pick"), picks + (wanted ? 1 : 0));
            if (auto* rack1 = dynamic_cast<ElementDress1*>(rack.get())) {
                EXPECT_EQ(rack1->isTshirtShaken(4), !wanted);
            } else {
                auto* rack2 = dynamic_cast<ElementDress2*>(rack.get());
                EXPECT_EQ(it.item == C::INVENTORY_HAT ? rack2->isHat2Jumping() : rack2->isBag2Jumping(), !wanted);
            }
        }
    }
}

// Hook 1's t-shirt (t-shirt 2) can be taken at any time, but a tap where hook 1's circles overlap
// hook 2's shakes t-shirt 2 instead; the help's point for it takes it. The coin lying in the box is
// picked up; the box's scarves only hop.
TEST_F(ShopClothes, HookOneAndTheBox) {
    ASSERT_TRUE(openShop({{C::STATE_DRESS_TSHIRT1_TAKEN, 0}, {C::STATE_COIN_PLACE_INDEX, 2}, {C::STATE_COIN_TAKEN, 0}},
                         {}, 2000));
    auto* rack = element<ElementDress1>(E::KIND_DRESS1);
    ASSERT_NE(rack, nullptr);
    pigWants(ModelPig::NOT_ASKED);
    ASSERT_TRUE(tapElement(*rack, -55, 204));
    EXPECT_TRUE(rack->isTshirtShaken(2));
    EXPECT_FALSE(rack->isTshirt1Taken());

    h.frames(25);
    const core::misc::Vector2 arrow = local(*rack, level->getElementPosition(E::KIND_DRESS1, "HIT_TSHIRT1"));
    tapAt(*rack, static_cast<int>(arrow.x), static_cast<int>(arrow.y));
    EXPECT_TRUE(rack->isTshirt1Taken());
    EXPECT_FALSE(rack->isTshirtShaken(2));
    EXPECT_TRUE(game->inventory->isInventoryItemExist(C::INVENTORY_TSHIRT2));
    EXPECT_EQ(slot(C::STATE_DRESS_TSHIRT1_TAKEN), 1);

    // Everywhere on the strip of it that shows left of t-shirt 2 (drawn 40 units to the right), a tap
    // takes it.
    for (int lx : {-108, -95, -80}) {
        for (int ly : {165, 190, 215, 240, 252}) {
            SCOPED_TRACE("at " + std::to_string(lx) + ", " + std::to_string(ly));
            game->setState(C::STATE_DRESS_TSHIRT1_TAKEN, 0);
            auto fresh = rebuilt<ElementDress1>(E::KIND_DRESS1, 2000);
            ASSERT_NE(fresh, nullptr);
            ASSERT_TRUE(tapElement(*fresh, lx, ly));
            EXPECT_TRUE(fresh->isTshirt1Taken());
        }
    }

    ASSERT_TRUE(level->modelCoin->isCoinVisible(l5::minigames::ModelCoin::PLACE_DRESS1));
    const core::misc::Vector2 coin = local(*rack, rack->getPosition("HIT_COIN"));
    tapAt(*rack, static_cast<int>(coin.x), static_cast<int>(coin.y));
    EXPECT_TRUE(game->inventory->isInventoryItemExist(C::INVENTORY_COIN));
    EXPECT_FALSE(level->modelCoin->isCoinVisible(l5::minigames::ModelCoin::PLACE_DRESS1));
    ASSERT_TRUE(tapElement(*rack, 43, 368));
    EXPECT_TRUE(rack->isItemJumping());
}

// The colour brick is taken at any time; the colour wall's skip, which stores it as taken, makes it
// vanish from the shelf on the next frame.
TEST_F(ShopClothes, ColourBrick) {
    ASSERT_TRUE(openShop({{C::STATE_DRESS_BRICK_TAKEN, 0}}, {}, 2700));
    auto* rack = element<ElementDress2>(E::KIND_DRESS2);
    ASSERT_NE(rack, nullptr);
    const core::misc::Vector2 brick = local(*rack, rack->getPosition("HIT_BRICK"));
    auto other = rebuilt<ElementDress2>(E::KIND_DRESS2, 2700);
    tapAt(*rack, static_cast<int>(brick.x), static_cast<int>(brick.y));
    EXPECT_TRUE(rack->isBrickTaken());
    EXPECT_TRUE(game->inventory->isInventoryItemExist(C::INVENTORY_COLOR_BRICK));
    EXPECT_EQ(slot(C::STATE_DRESS_BRICK_TAKEN), 1);

    // Built before the brick was taken, this rack still shows it until it reads the slot.
    EXPECT_FALSE(other->isBrickTaken());
    other->update();
    EXPECT_TRUE(other->isBrickTaken());
    EXPECT_FALSE(tapElement(*other, static_cast<int>(brick.x), static_cast<int>(brick.y)));
}

// A tap on the curtain hands over the selected item when it is the one the pig wants, and in every
// case makes her peep and form her next wish; taps during the peep are not taken. After the meat
// no balloon shows.
TEST_F(ShopClothes, CurtainHandsOverTheWish) {
    ASSERT_TRUE(openShop({}, {}, 2360));
    struct Case {
        int wish;
        int selected;
        bool handed;
        int wishAfter;
    };
    const Case cases[] = {
        {ModelPig::NOT_ASKED, NONE, false, C::INVENTORY_TSHIRT1_PRINTED},
        {ModelPig::NOT_ASKED, C::INVENTORY_COIN, false, C::INVENTORY_TSHIRT1_PRINTED},
        {C::INVENTORY_TSHIRT1_PRINTED, C::INVENTORY_TSHIRT1, false, C::INVENTORY_TSHIRT1_PRINTED},
        {C::INVENTORY_TSHIRT1_PRINTED, C::INVENTORY_TSHIRT1_PRINTED, true, C::INVENTORY_HAT},
        {C::INVENTORY_HAT, C::INVENTORY_BAG, false, C::INVENTORY_HAT},
        {C::INVENTORY_HAT, C::INVENTORY_HAT, true, C::INVENTORY_BAG},
        {C::INVENTORY_BAG, NONE, false, C::INVENTORY_BAG},
        {C::INVENTORY_BAG, C::INVENTORY_BAG, true, C::INVENTORY_MEAT},
        {C::INVENTORY_MEAT, C::INVENTORY_HAT, false, C::INVENTORY_MEAT},
        {C::INVENTORY_MEAT, C::INVENTORY_MEAT, true, ModelPig::NOTHING},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("wish " + std::to_string(c.wish) + " selected " + std::to_string(c.selected));
        pigWants(c.wish);
        for (int item : {C::INVENTORY_COIN, C::INVENTORY_TSHIRT1, C::INVENTORY_TSHIRT1_PRINTED, C::INVENTORY_HAT,
                         C::INVENTORY_BAG, C::INVENTORY_MEAT}) {
            game->inventory->removeItem(item);
        }
        auto room = rebuilt<ElementDressroom>(E::KIND_DRESSROOM, 2360);
        ASSERT_NE(room, nullptr);
        select(c.selected);
        const int voices = plays("snd_pig_01");
        ASSERT_TRUE(tapElement(*room, 4, 242));
        EXPECT_EQ(plays("snd_pig_01"), voices + 1);
        EXPECT_EQ(room->getAnimationTime(), ElementDressroom::PEEP_TIME);
        EXPECT_EQ(level->modelPig->requiredItem, c.wishAfter);
        EXPECT_EQ(slot(C::STATE_PIG_REQUIRED_ITEM), c.wishAfter);
        if (c.selected != NONE) {
            EXPECT_EQ(game->inventory->isInventoryItemExist(c.selected), !c.handed);
        }
        const auto& pig = static_cast<const AnimationPig&>(room->getPig());
        EXPECT_EQ(pig.tshirtPlaced, level->modelPig->tshirtPlaced);
        EXPECT_EQ(pig.hatPlaced, level->modelPig->hatPlaced);
        EXPECT_EQ(pig.bagPlaced, level->modelPig->bagPlaced);
        EXPECT_FALSE(tapElement(*room, 4, 242)) << "a tap during the peep";
        for (int i = 0; i < 20; ++i) {
            room->update();
        }
        EXPECT_EQ(room->getBalloonFrame(), c.wishAfter == ModelPig::NOTHING ? 0 : 3);
    }
}

// After the meat the curtain opens for good 60 frames after the tap, and the pig starts her actions
// at once (as she has after a reload); from then on the dress is taken and the pig answers taps.
TEST_F(ShopClothes, CurtainOpensForGoodAfterTheMeat) {
    ASSERT_TRUE(openShop({{C::STATE_PIG_TSHIRT_PLACED, 1}, {C::STATE_PIG_HAT_PLACED, 1}, {C::STATE_PIG_BAG_PLACED, 1},
                          {C::STATE_PIG_MEAT_GIVEN, 0}, {C::STATE_PIG_REQUIRED_ITEM, C::INVENTORY_MEAT},
                          {C::STATE_DRESS_TAKEN, 0}},
                         {}, 2360));
    auto* room = element<ElementDressroom>(E::KIND_DRESSROOM);
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->getPig().getActionsCount(), 0) << "behind the curtain she only idles";
    select(C::INVENTORY_MEAT);
    tapAt(*room, 4, 412);
    ASSERT_EQ(level->modelPig->requiredItem, ModelPig::NOTHING);
    EXPECT_FALSE(game->inventory->isInventoryItemExist(C::INVENTORY_MEAT));
    // The release frame was the first of the peep.
    h.frames(58);
    EXPECT_FALSE(room->isOpened());
    h.frames(1);
    EXPECT_TRUE(room->isOpened());
    EXPECT_EQ(room->getPig().getActionsCount(), AnimationPig::ACTIONS_ALLOWED);
    h.frames(30);
    EXPECT_NEAR(room->getCurrentOpenK(), ElementDressroom::FULL_OPEN, 0.01f);
    EXPECT_EQ(room->getBalloonFrame(), 0);

    const int voices = plays("snd_pig_01");
    tapAt(*room, 39, 413);
    EXPECT_EQ(plays("snd_pig_01"), voices + 1);
    EXPECT_FALSE(tapElement(*room, 39, 413)) << "she is still speaking";
    tapAt(*room, -46, 276);
    EXPECT_TRUE(room->isDressTaken());
    EXPECT_TRUE(game->inventory->isInventoryItemExist(C::INVENTORY_DRESS));
    EXPECT_EQ(slot(C::STATE_DRESS_TAKEN), 1);

    ASSERT_TRUE(reopen(2360));
    room = element<ElementDressroom>(E::KIND_DRESSROOM);
    ASSERT_NE(room, nullptr);
    EXPECT_TRUE(room->isOpened());
    EXPECT_TRUE(room->isDressTaken());
    EXPECT_EQ(room->getPig().getActionsCount(), AnimationPig::ACTIONS_ALLOWED);
}

// The pig shows her hat and handbag only once given, and wears the t-shirt on body and arm, as a
// picture or as a mesh, from the first frame of a level that stored it.
TEST_F(ShopClothes, PigWearsWhatSheWasGiven) {
    ASSERT_TRUE(openShop({{C::STATE_PIG_TSHIRT_PLACED, 1}, {C::STATE_PIG_HAT_PLACED, 0}, {C::STATE_PIG_BAG_PLACED, 0},
                          {C::STATE_PIG_REQUIRED_ITEM, C::INVENTORY_HAT}},
                         {}, 2360));
    auto room = rebuilt<ElementDressroom>(E::KIND_DRESSROOM, 2360);
    ASSERT_NE(room, nullptr);
    auto& pig = static_cast<AnimationPig&>(room->getPig());
    auto atlas = sheetAtlas();
    SimpleSprite cols2(atlas, "sheet", 2, 1);
    auto pictures = [&](const std::string& part) {
        return drawn([&](GameCanvas& canvas) {
            pig.drawSprite(canvas, "slot", part, cols2, 100.0f, 100.0f, 0, {1.0f, 1.0f}, 0.0f, {0.0f, 0.0f});
        });
    };
    const core::misc::Vector2 vertices[] = {{0, 0}, {20, 0}, {0, 20}};
    const core::misc::Vector2 uv[] = {{0, 0}, {1, 0}, {0, 1}};
    auto meshU = [&](const std::string& part) {
        const auto d = drawn([&](GameCanvas& canvas) {
            pig.drawPoly(canvas, "slot", part, cols2, 100.0f, 100.0f, 0, std::span(vertices, 3), std::span(uv, 3));
        });
        return d.empty() ? -1 : d[0].u;
    };
    EXPECT_TRUE(pictures("pig_hat").empty());
    EXPECT_TRUE(pictures("pig_bag").empty());
    for (const char* part : {"pig_body", "pig_hand"}) {
        SCOPED_TRACE(part);
        const auto d = pictures(part);
        ASSERT_EQ(d.size(), 1u);
        EXPECT_EQ(d[0].u, 30) << "the t-shirt frame as a picture";
        EXPECT_EQ(meshU(part), 30) << "the t-shirt frame as a mesh";
    }
    EXPECT_EQ(meshU("pig_leg"), 0);

    pig.hatPlaced = true;
    pig.bagPlaced = true;
    pig.tshirtPlaced = false;
    EXPECT_EQ(pictures("pig_hat").size(), 1u);
    EXPECT_EQ(pictures("pig_bag").size(), 1u);
    EXPECT_EQ(pictures("pig_body")[0].u, 0);
    EXPECT_EQ(meshU("pig_hand"), 0);
}

} // namespace
} // namespace com::velk::testing::level5
