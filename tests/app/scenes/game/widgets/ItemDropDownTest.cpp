#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../GameTestRig.h"
#include "WidgetsFixture.h"
#include "app/scenes/game/common/ItemDropDown.h"

using namespace com::velk::testing::widgets;
using com::velk::quillmoor::scenes::game::common::ItemDropDown;
namespace gt = com::velk::testing::game;
namespace g = com::velk::quillmoor::scenes::game;
namespace c = com::velk::quillmoor::scenes::game::common;

namespace {

// Reads the item's exact position.
class Probe : public ItemDropDown {
public:
    using ItemDropDown::ItemDropDown;
    float posX() const { return x; }
    float posY() const { return y; }
};

} // namespace

TEST(ItemDropDown, ReleasedItemRisesStandsFallsAndBouncesLowerEachTime) {
    // Released 100 units above its ground line, moving 2 units a frame sideways.
    Probe item(nullptr, 0.0f, 300.0f, 400.0f, 2.0f);
    EXPECT_FALSE(item.isActive());
    item.update();
    EXPECT_EQ(item.posY(), 300.0f) << "a hidden item does not move";

    item.setActive(true);
    std::vector<float> ys;
    for (int i = 0; i < 6; ++i) {
        item.update();
        ys.push_back(item.posY());
    }
    EXPECT_EQ(ys, (std::vector<float>{297.5f, 295.5f, 294.0f, 293.0f, 292.5f, 292.5f}));
    EXPECT_EQ(item.posX(), 12.0f);

    // Then it falls and bounces: each landing puts it exactly on the line and keeps 30 % of the
    // sideways speed, and each hop is lower than the one before.
    std::vector<float> hops;
    float highest = 400.0f;
    float xSpeed = 2.0f;
    int bounces = 0;
    for (int frame = 0; frame < 200; ++frame) {
        item.update();
        highest = std::min(highest, item.posY());
        if (item.getXSpeed() != xSpeed) {
            ++bounces;
            EXPECT_EQ(item.posY(), 400.0f);
            EXPECT_FLOAT_EQ(item.getXSpeed(), xSpeed * 0.3f);
            xSpeed = item.getXSpeed();
            if (highest < 400.0f && bounces > 1) {
                hops.push_back(400.0f - highest);
            }
            highest = 400.0f;
        }
        EXPECT_LE(item.posY(), 400.0f);
    }
    EXPECT_GE(bounces, 5);
    ASSERT_GE(hops.size(), 2u);
    EXPECT_GT(hops[0], 5.0f);
    for (std::size_t i = 1; i < hops.size(); ++i) {
        EXPECT_LT(hops[i], hops[i - 1] * 0.2f) << "hop " << i;
    }
    EXPECT_EQ(item.posY(), 400.0f);
}

TEST(ItemDropDown, SetActiveFastEndsOnItsFloorAtRestWhereTheWatchedFallEnds) {
    struct Case {
        float startX, startY, bottomY, xSpeed, startYSpeed;
    };
    const Case cases[] = {
        {0, 300, 400, 2, -3},     // dropped from above, moving right
        {50, 0, 550, -3, -3},     // a long drop to the left
        {10, 380, 400, 0, 4},     // thrown down
        {0, 450, 400, 1, -3},     // below its line: rises, then rests on it
        {0, 400, 400, 0.5f, -3},  // on the line
        {0, 100, 500, 2, -10},    // thrown high
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("start " + std::to_string(c.startY) + " floor " + std::to_string(c.bottomY) + " speed " +
                     std::to_string(c.xSpeed) + ", " + std::to_string(c.startYSpeed));
        Probe fast(nullptr, c.startX, c.startY, c.bottomY, c.xSpeed, c.startYSpeed);
        fast.setActiveFast();
        EXPECT_TRUE(fast.isActive());
        EXPECT_EQ(fast.posY(), c.bottomY);
        EXPECT_EQ(fast.getXSpeed(), 0.0f);
        EXPECT_FALSE(fast.isJumping());

        Probe watched(nullptr, c.startX, c.startY, c.bottomY, c.xSpeed, c.startYSpeed);
        watched.setActive(true);
        for (int i = 0; i < ItemDropDown::FAST_STEPS; ++i) {
            watched.update();
        }
        EXPECT_EQ(fast.posX(), watched.posX());

        // It stays on the line in the frames that follow.
        for (int i = 0; i < 30; ++i) {
            fast.update();
            EXPECT_EQ(fast.posY(), c.bottomY);
            EXPECT_EQ(fast.posX(), watched.posX());
        }
    }
}

TEST(ItemDropDown, JumpIsASmallHopBackOntoTheLine) {
    Probe item(nullptr, 0.0f, 400.0f, 400.0f, 0.0f);
    item.setActiveFast();
    item.jump();
    float highest = 400.0f;
    for (int i = 0; i < 40; ++i) {
        item.update();
        highest = std::min(highest, item.posY());
    }
    EXPECT_EQ(highest, 400.0f - 7.5f);
    EXPECT_EQ(item.posY(), 400.0f);
}

TEST(ItemDropDown, HitSquareOfSixtyUnitsStandsOnTheItemAndIgnoresItsEdges) {
    ItemDropDown item(nullptr, 0.0f, 0.0f, 400.0f, 0.0f);
    item.setX(50);
    item.setY(400);
    EXPECT_FALSE(item.hitTest(250, 370, 200, 0)) << "a hidden item is not hit";
    item.setActive(true);
    // Drawn from an element at screen (200, 0): the square spans 220..280 x 340..400, edges excluded.
    struct Case {
        int x, y;
        bool hit;
    };
    const Case cases[] = {{250, 370, true},  {221, 341, true},  {279, 399, true}, {220, 370, false},
                          {280, 370, false}, {250, 340, false}, {250, 400, false}, {250, 330, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(item.hitTest(c.x, c.y, 200, 0), c.hit) << c.x << "," << c.y;
    }
    // The element's own screen position moves the square with it.
    EXPECT_TRUE(item.hitTest(150, 470, 100, 100));
    EXPECT_FALSE(item.hitTest(250, 370, 100, 100));
    EXPECT_EQ(item.getX(), 50);
    EXPECT_EQ(item.getY(), 400);
    item.setActive(false);
    EXPECT_FALSE(item.hitTest(250, 370, 200, 0));
}

using ItemDropDownDraw = WidgetsFixture;

TEST_F(ItemDropDownDraw, AnActiveItemStandsOnItsBottomCentre) {
    ItemDropDown item(keySprite.get(), 50.0f, 400.0f, 400.0f, 0.0f);
    EXPECT_TRUE(drawFrame([&](auto& cv) { item.draw(cv, 200.0f, 10.0f, 0); }).empty());
    item.setActive(true);
    const auto quads = drawFrame([&](auto& cv) { item.draw(cv, 200.0f, 10.0f, 0); });
    ASSERT_EQ(quads.size(), 1u);
    // The key is 40 x 50.
    EXPECT_NEAR(quads[0].left, 230.0f, 0.01f);
    EXPECT_NEAR(quads[0].right, 270.0f, 0.01f);
    EXPECT_NEAR(quads[0].top, 360.0f, 0.01f);
    EXPECT_NEAR(quads[0].bottom, 410.0f, 0.01f);
}

namespace {

// An element holding a found key the way the levels do: it drops the key when told, a tap on the
// landed key puts it into the inventory and records it, and a stored drop not yet taken shows the key
// lying on the ground at once.
class KeyElement : public c::SElement {
public:
    static constexpr int KIND = 1;
    static constexpr int SLOT_KEY_DROPPED = 10;
    static constexpr int SLOT_KEY_TAKEN = 11;
    static constexpr int ITEM_KEY = 3;

    KeyElement(g::Game* game, int x, const com::velk::core::graphics::SimpleSprite* sprite)
        : SElement(KIND, x, 0), game(game), key(sprite, 50.0f, 200.0f, 450.0f, 2.0f) {
        if (game->getState(SLOT_KEY_DROPPED) == 1 && game->getState(SLOT_KEY_TAKEN) != 1) {
            key.setActiveFast();
        }
    }
    void dropKey() {
        game->setState(SLOT_KEY_DROPPED, 1);
        game->saveState(true);
        key.setActive(true);
    }
    bool hitTest(int hitX, int hitY) override {
        if (!key.hitTest(hitX, hitY, game->getDrawX(x), y)) {
            return false;
        }
        key.setActive(false);
        game->inventory->addItem(ITEM_KEY);
        game->setState(SLOT_KEY_TAKEN, 1);
        game->saveState(true);
        return true;
    }
    void update() override { key.update(); }
    void redraw(com::velk::core::graphics::GameCanvas& canvas, int layerId) override {
        if (layerId == c::ILevel::LAYER_FRONT) {
            key.draw(canvas, static_cast<float>(game->getDrawX(x)), static_cast<float>(y), ITEM_KEY);
        }
    }

    g::Game* game;
    ItemDropDown key;
};

// A level with the key element alone.
class KeyLevel : public c::ILevel {
public:
    KeyLevel(g::Game* game, const com::velk::core::graphics::SimpleSprite* sprite,
             std::shared_ptr<const com::velk::core::graphics::SimpleSprite> items)
        : game(game) {
        game->levelXStartOffset = gt::TestLevel::START_OFFSET;
        game->inventory->setItemsSprite(std::move(items));
        element = std::make_unique<KeyElement>(game, 300, sprite);
        game->totalLength = gt::TestLevel::LENGTH;
        game->onLevelInitialized();
    }
    void playMusic() override {}
    bool touchElements(int x, int y) override { return element->hitTest(x, y); }
    void update() override { element->update(); }
    com::velk::core::misc::Vector2 getElementPosition(int, const std::string& id) override {
        return element->getPosition(id);
    }
    void redraw(com::velk::core::graphics::GameCanvas& canvas) override {
        for (int layer : {LAYER_BACK, LAYER_MAIN, LAYER_FRONT}) {
            element->redraw(canvas, layer);
        }
    }
    void destroy() override {}

    g::Game* game;
    std::unique_ptr<KeyElement> element;
};

class ItemFoundKey : public ::testing::Test {
protected:
    void open() {
        if (rig.game) {
            rig.game->destroy();
            rig.game.reset();
        }
        rig.settings->activeLevel = 1;
        rig.game = std::make_unique<g::Game>(&rig.scenes, [this](g::Game* owner, int) {
            auto made = std::make_unique<KeyLevel>(owner, rig.itemsSprite.get(), rig.itemsSprite);
            level = made.get();
            return made;
        });
        rig.settle();
    }
    // Where the last frame drew the key on the ground (the inventory's copy sits in its box at the top).
    std::vector<Quad> keysOnGround() const {
        std::vector<Quad> found;
        for (const Quad& q : WidgetsFixture::quadsOf(rig.host.device.draws(), gt::ATLAS_WIDTH, gt::ATLAS_HEIGHT)) {
            const bool keyPicture = q.texX == 300 && q.texY == 220; // frame 3 of the rig's item sheet
            const bool inInventoryBox = std::abs(q.top - c::Inventory::BOX_Y) < 0.5f;
            if (keyPicture && !inInventoryBox) {
                found.push_back(q);
            }
        }
        return found;
    }

    gt::GameRig rig;
    KeyLevel* level = nullptr;
};

} // namespace

TEST_F(ItemFoundKey, TappedKeyGoesIntoTheInventoryAndSetsItsSlotAndReopeningShowsWhatWasLeft) {
    open();
    // Tapping where the key will lie before it has dropped reaches nothing.
    rig.tap(275, 430);
    EXPECT_TRUE(rig.items().empty());

    level->element->dropKey();
    rig.frames(2);
    ASSERT_EQ(keysOnGround().size(), 1u);
    EXPECT_LT(keysOnGround()[0].bottom, 440.0f) << "it starts high up";
    rig.frames(150);
    std::vector<Quad> landed = keysOnGround();
    ASSERT_EQ(landed.size(), 1u);
    EXPECT_NEAR(landed[0].bottom, 450.0f, 0.01f);

    // Reopened before it was taken: the key lies where it landed, from the first frame.
    rig.flushSettings();
    open();
    std::vector<Quad> restored = keysOnGround();
    ASSERT_EQ(restored.size(), 1u);
    EXPECT_NEAR(restored[0].left, landed[0].left, 0.01f);
    EXPECT_NEAR(restored[0].bottom, landed[0].bottom, 0.01f);

    // A tap just beside the hit square leaves it there.
    const com::velk::core::misc::Vector2 foot{restored[0].centre().x, restored[0].bottom};
    rig.tap(foot.x + 31.0f, foot.y - 20.0f);
    EXPECT_TRUE(rig.items().empty());
    EXPECT_EQ(keysOnGround().size(), 1u);

    rig.tap(foot.x, foot.y - 20.0f);
    EXPECT_EQ(rig.items(), (std::vector<int>{KeyElement::ITEM_KEY}));
    EXPECT_EQ(rig.game->getState(KeyElement::SLOT_KEY_TAKEN), 1);
    EXPECT_TRUE(keysOnGround().empty());
    rig.flushSettings();
    EXPECT_EQ(rig.storedState(1, KeyElement::SLOT_KEY_TAKEN), 1);
    EXPECT_EQ(rig.storedState(1, KeyElement::SLOT_KEY_DROPPED), 1);

    // Tapping the empty ground again takes nothing more.
    rig.tap(foot.x, foot.y - 20.0f);
    EXPECT_EQ(rig.items().size(), 1u);

    open();
    EXPECT_TRUE(keysOnGround().empty());
    EXPECT_EQ(rig.items(), (std::vector<int>{KeyElement::ITEM_KEY}));
}
