/*
 * Checks where MainControls puts its buttons, how it reacts to touches and which captions it
 * gives. A Fixture sets up a headless host, the scene objects and a generated button sheet, and
 * bar() builds the controls on them. Touches travel through the shared GameAction: a test writes
 * to it, calls checkTouch() and then asks which button counts as clicked, while update() moves the
 * button scale. GameManager::GAME_WIDTH is global, so each Fixture puts it back to 800 when it
 * ends.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/GameManager.h"
#include "app/managers/ResourcesManager.h"
#include "app/misc/MainControls.h"
#include "app/scenes/SScene.h"
#include "app/scenes/ScenesManager.h"
#include "core/graphics/SimpleSprite.h"
#include "core/graphics/TexturesAtlas.h"
#include "core/misc/GameAction.h"
#include "core/misc/TextsProvider.h"
#include "platform/PngImage.h"
#include "platform/headless/HeadlessHost.h"

using com::velk::core::graphics::SimpleSprite;
using com::velk::core::graphics::TexturesAtlas;
using com::velk::core::misc::GameAction;
using com::velk::core::misc::Vector2;
using com::velk::platform::headless::HeadlessHost;
using com::velk::quillmoor::GameManager;
using com::velk::quillmoor::managers::ResourcesManager;
using com::velk::quillmoor::misc::MainControls;
using com::velk::quillmoor::scenes::SScene;
using com::velk::quillmoor::scenes::ScenesManager;

namespace {

// Starting the host takes a listener; this one does nothing, so the tests alone drive the bar.
struct Idle : com::velk::platform::HostListener {
    void onLaunch() override {}
    void onFrame() override {}
    void onPostRender() override {}
    void onTeardown() override {}
};

struct Fixture {
    Fixture() {
        // The host runs before its device is asked for a texture, and the atlas knows the sheet
        // before the sprite divides it into 13 columns and 1 row.
        host.start(idle);
        // The button sheet: 13 frames of 100 x 110.
        atlas->addTextureSettings("controls_main", 0, 0, 1300, 110);
        // Four bytes a pixel, all 255, make the sheet opaque white.
        std::vector<std::uint8_t> rgba(1300 * 110 * 4, 255);
        auto bytes = com::velk::platform::PngImage::encode(1300, 110, rgba.data()).value();
        atlas->setTextureAtlas(host.device.createTexture(bytes.data(), bytes.size()));
        sprite = std::make_unique<SimpleSprite>(atlas, "controls_main", 13, 1);
    }
    ~Fixture() {
        host.stop();
        GameManager::GAME_WIDTH = 800;
    }

    // The bar gets bare pointers to the scene and the sprite, so it must be destroyed before the
    // Fixture is.
    std::unique_ptr<MainControls> bar(std::vector<int> codes) {
        return std::make_unique<MainControls>(&scene, sprite.get(), std::move(codes));
    }

    // Start and current position are equal, which is a press without any sliding.
    void touch(float x, float y, bool down) {
        action.startPosition = {x, y};
        action.currentPosition = {x, y};
        action.touchDown = down;
    }

    // Members are built in this order and destroyed in reverse, so the host ends before its
    // listener and after the objects that point to it.
    Idle idle;
    HeadlessHost host;
    ResourcesManager resources{&host};
    GameAction action;
    ScenesManager scenes{&resources, &action};
    SScene scene{&scenes};
    std::shared_ptr<TexturesAtlas> atlas = std::make_shared<TexturesAtlas>("common/images");
    std::unique_ptr<SimpleSprite> sprite;
};

} // namespace

// A position depends on the slot, the canvas width and the button code: slot 4 has y 175 with
// BUTTON_HELP, 458 with BUTTON_PAUSE and 470 with BUTTON_ABOUT. Right-hand slots keep 60 units
// from the right edge, so x is 740 at width 800 and 1362 at 1422.
TEST(MainControls, SlotPositionsFollowTheCanvasWidth) {
    using M = MainControls;
    const float h = 110.0f;
    struct Case {
        int width;
        std::vector<int> codes;
        std::vector<Vector2> expected;
    };
    const std::vector<int> first = {M::BUTTON_BACK, M::BUTTON_SETTINGS, M::BUTTON_INSTAGRAM, M::BUTTON_NEXT,
                                    M::BUTTON_HELP,  M::BUTTON_PAUSE,    M::BUTTON_GAMES,     M::BUTTON_CLOSE,
                                    M::BUTTON_ABOUT};
    const std::vector<int> second = {M::BUTTON_PAUSE, M::BUTTON_PAUSE, M::BUTTON_PAUSE, M::BUTTON_PAUSE, M::BUTTON_ABOUT,
                                     M::BUTTON_PAUSE, M::BUTTON_PAUSE};
    const std::vector<int> third = {M::NONE, M::NONE, M::NONE, M::NONE, M::BUTTON_PAUSE, M::NONE, M::BUTTON_PAUSE};
    std::vector<Case> cases;
    for (int w : {800, 1422}) {
        const float W = static_cast<float>(w);
        cases.push_back({w, first,
                         {{60, 60}, {W - 60, 60}, {60, 565}, {W - 60, 580}, {W - 60, 60 + h + 5}, {W - 60, 556 - 2 * h},
                          {W - 60, 60 + h + 5}, {W - 60, 578 - 2 * h}, {60, 550 - h}}});
        cases.push_back({w, second, {{60, 60}, {W - 60, 60}, {60, 580}, {W - 60, 580}, {W - 60, 580 - h}, {W - 60, 556 - 2 * h},
                                     {W - 60, 529 - 3 * h}}});
        cases.push_back({w, third, {{60, 60}, {W - 60, 60}, {60, 580}, {W - 60, 580}, {W - 60, 568 - h}, {W - 60, 556 - 2 * h},
                                    {W - 60, 529 - 3 * h}}});
    }
    for (const auto& c : cases) {
        Fixture f;
        // Set before the bar is built, because a bar keeps the positions of its first width until
        // updatePositions().
        GameManager::GAME_WIDTH = c.width;
        auto bar = f.bar(c.codes);
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            EXPECT_EQ(bar->getButtonPosition(static_cast<int>(i)), c.expected[i]) << "width " << c.width << " slot " << i;
        }
    }
}

TEST(MainControls, PositionsFollowAWidthChangeAtTheNextRedrawOnly) {
    Fixture f;
    auto bar = f.bar({MainControls::NONE, MainControls::BUTTON_SETTINGS});
    EXPECT_EQ(bar->getButtonPosition(1), (Vector2{740, 60}));
    GameManager::GAME_WIDTH = 1422;
    EXPECT_EQ(bar->getButtonPosition(1), (Vector2{740, 60}));
    bar->updatePositions();
    EXPECT_EQ(bar->getButtonPosition(1), (Vector2{1362, 60}));
}

TEST(MainControls, PressFollowsTheFingerAndHiddenButtonsDoNotReact) {
    Fixture f;
    auto bar = f.bar({MainControls::BUTTON_BACK, MainControls::BUTTON_SETTINGS, MainControls::NONE, MainControls::BUTTON_NEXT});
    // NONE counts as the clicked button while nothing is pressed.
    EXPECT_TRUE(bar->isButtonClicked(MainControls::NONE));
    // BUTTON_BACK is centred at (60, 60) and its box reaches 60 units each way, so (100, 100) is
    // inside.
    f.touch(100, 100, true);
    bar->checkTouch();
    EXPECT_TRUE(bar->isButtonClicked(MainControls::BUTTON_BACK));
    EXPECT_FALSE(bar->isButtonClicked(MainControls::NONE));
    for (int i = 0; i < 10; ++i) {
        bar->update();
    }
    EXPECT_NEAR(bar->getButtonScale(0), 0.9f, 0.001f);

    // Sliding far from the press leaves nothing pressed and the button grows back.
    f.action.currentPosition = {100, 201};
    bar->checkTouch();
    EXPECT_FALSE(bar->isAnyButtonClicked());
    for (int i = 0; i < 20; ++i) {
        bar->update();
    }
    EXPECT_NEAR(bar->getButtonScale(0), 1.0f, 0.001f);

    // The edge of the 120-unit box does not count.
    f.touch(120, 60, true);
    bar->checkTouch();
    EXPECT_FALSE(bar->isAnyButtonClicked());

    bar->hideButton(MainControls::BUTTON_SETTINGS, true);
    bar->hideButton(MainControls::BUTTON_HELP, true); // no slot holds it
    // This is the centre of slot 1, where a visible settings button would react.
    f.touch(740, 60, true);
    bar->checkTouch();
    EXPECT_FALSE(bar->isAnyButtonClicked());
    f.touch(740, 580, false); // no finger down
    bar->checkTouch();
    EXPECT_FALSE(bar->isAnyButtonClicked());
}

TEST(MainControls, ShortCodeListsAndCaptionsAreSafe) {
    Fixture f;
    auto bar = f.bar({MainControls::BUTTON_GAMES, MainControls::BUTTON_INSTAGRAM});
    // Captions are looked up when drawn: before the texts arrive the key shows, afterwards the text.
    EXPECT_EQ(bar->getButtonLabel(0), "btn_game1");
    EXPECT_EQ(bar->getButtonLabel(1), "btn_instagram");
    f.host.data.put("Texts/en.json", std::string(R"({"texts": {"btn_game1": "More games", "btn_instagram": "Photos"}})"));
    f.resources.textsProvider->load("Texts/en");
    // The texts arrive while the host runs these steps, not within load() itself.
    f.host.step(3);
    EXPECT_EQ(bar->getButtonLabel(0), "More games");
    EXPECT_EQ(bar->getButtonLabel(1), "Photos");
    // With two codes there is no third slot, and neither call may reach for one.
    bar->update();
    bar->updatePositions();
    EXPECT_FALSE(bar->isAnyButtonClicked());
}
