/*
 * Runs a level's hint system inside a game rig that records video ads, sounds and draws. HelpRig
 * starts the test level, and build() replaces the level's help with a TableHelp whose steps, named
 * conditions and arrow targets come from the test. A test then presses the button, closes videos,
 * stores slots or changes the inventory, and reads the outcome from the help's fields, the game's
 * slots, the journal and the pictures recovered from the draw calls. The rig's help pointer is
 * null until build() has run. Progress lives in the game's slots, so values stored before build()
 * act as a saved game.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/scenes/game/GameTestRig.h"
#include "app/scenes/game/common/HelpItem.h"
#include "core/misc/Math.h"
#include "core/misc/TextsProvider.h"
#include "support/LogCapture.h"

namespace com::velk::testing::game {
namespace {

using core::graphics::SimpleSprite;
using core::graphics::TexturesAtlas;
using core::misc::Math;
using DrawKind = platform::headless::RecordingRenderDevice::Kind;
using AdKind = platform::AdService::Kind;

// Slot with the number of the step being shown, counted from 1; 0 means that none is shown.
constexpr int ACTIVE_SLOT = 75;
// Slot that counts the videos spent on the puzzle step. The same number is given to the mini-game
// as its settings id, which is how an open mini-game is matched to its step.
constexpr int SKIP_SLOT = 76;
// The button's centre, 64 units in from the right edge of an 800-unit screen. The journal text
// "level.touch 736,180" in the tests depends on this point.
constexpr float BUTTON_X = 800.0f - 64.0f;
constexpr float BUTTON_Y = 180.0f;

// The help's pictures, each region apart from the others so that a draw can be told by its texture
// coordinates.
inline const std::vector<Region>& helpRegions() {
    // The last number is the count of columns, so a frame of help_button is 880 / 8 = 110 wide.
    // help_arrow1 also has two rows of 50, which drawn() handles by name.
    static const std::vector<Region> regions = {
        {"help_arrow1", 0, 0, 100, 100, 1},         {"help_arrow2", 100, 0, 80, 40, 1},
        {"help_button_effect", 400, 0, 100, 90, 1}, {"help_cloud", 500, 0, 140, 90, 1},
        {"help_button", 0, 100, 880, 110, 8},
    };
    return regions;
}
// drawn() multiplies texture coordinates by this size to get back to pixels, so it must match the
// image that HelpRig encodes.
constexpr int HELP_ATLAS_WIDTH = 1024;
constexpr int HELP_ATLAS_HEIGHT = 256;

// A level's help built from a list the test gives; custom conditions, targets and solved puzzles are
// the test's to set.
class TableHelp : public c::SLevelHelp {
public:
    using Steps = std::function<void(TableHelp&)>;

    // The steps go in before updateState, which then sees the complete list. The callback may also
    // fill custom and targets, since members are constructed before this body runs.
    TableHelp(g::Game* game, const Steps& steps, std::shared_ptr<const SimpleSprite> items) : SLevelHelp(game) {
        inventorySprite = std::move(items);
        initSettings(ACTIVE_SLOT);
        if (steps) {
            steps(*this);
        }
        updateState();
    }
    // Opens addItem to the tests; the returned reference lets a test chain the condition onto the
    // new step.
    c::HelpItem& add(int kind, int elementId, const std::string& positionId, int arrowLocation) {
        return addItem(kind, elementId, positionId, arrowLocation);
    }
    // A name the test has not set counts as not met, so a step with a custom condition starts out
    // open.
    bool checkCustomCondition(const std::string& name) override {
        const auto it = custom.find(name);
        return it != custom.end() && it->second;
    }
    // Records the call and solves nothing. The puzzle's condition stays unmet until the test sets
    // it, so the state between the unlock and the solved puzzle can be checked.
    void processUnlockPuzzle(int settingsId) override { unlocked.push_back(settingsId); }
    Vector2 getElementPosition(int elementId, const std::string& positionId) override {
        const auto it = targets.find({elementId, positionId});
        return it != targets.end() ? it->second : Vector2{0.0f, 0.0f};
    }
    // The place of a far-right arrow depends on this flag: its height is 440 with it and 320
    // without.
    void setSkipMode(bool on) { buttonSkipPuzzle = on; }

    std::map<std::string, bool> custom;
    std::vector<int> unlocked;
    std::map<std::pair<int, std::string>, Vector2> targets;
};

struct Drawn {
    std::string region;
    // Counted from 0, row by row.
    int frame;
    // Upright bounds in canvas units, so a turned picture has a box larger than the picture
    // itself.
    float left, top, right, bottom;
    float centreX() const { return (left + right) * 0.5f; }
    float centreY() const { return (top + bottom) * 0.5f; }
};

// The game scene over the rig's test level, with the help of the test in place of the level's own,
// texts whose parameters show, and the help's pictures in an atlas of their own.
struct HelpRig {
    HelpRig() {
        // The parameters show in the texts, so a caption tells which numbers the help passed: "2
        // more of 2" means left = 2 and total = 2.
        rig.host.data.put("Texts/help.json", std::string(R"({"texts": {
            "help_hint": "Hint", "help_skip": "Skip", "help_ad": "Video", "help_no_ad": "No video",
            "help_steps": "$left more of $total", "help_step": "last of $total, $count done"}})"));
        rig.resources.textsProvider->load("Texts/help");
        rig.frames(2);
        game = &rig.startWithTestLevel(1);
        rig.settle();

        // One opaque white image serves as the whole atlas, because a picture is told by where its
        // texture coordinates lie and not by its colours.
        std::vector<std::uint8_t> rgba(static_cast<std::size_t>(HELP_ATLAS_WIDTH) * HELP_ATLAS_HEIGHT * 4, 255);
        auto png = platform::PngImage::encode(HELP_ATLAS_WIDTH, HELP_ATLAS_HEIGHT, rgba.data()).value();
        atlas = std::make_shared<TexturesAtlas>("common/images");
        for (const Region& r : helpRegions()) {
            atlas->addTextureSettings(r.name, r.x, r.y, r.width, r.height);
        }
        atlas->setTextureAtlas(rig.host.device.createTexture(png.data(), png.size()));
    }

    // Replaces the level's help; the help's pictures come from the help atlas.
    TableHelp& build(const TableHelp::Steps& steps) {
        // The help atlas takes the common one's place just while the help is constructed, which is
        // when it picks up its pictures. Putting the scene's atlas back keeps the rest of the
        // scene off the help atlas, so a draw with that texture belongs to the help.
        const auto sceneAtlas = rig.resources.commonAtlas;
        rig.resources.commonAtlas = atlas;
        auto made = std::make_unique<TableHelp>(game, steps, rig.itemsSprite);
        rig.resources.commonAtlas = sceneAtlas;
        // Ownership passes to the game, so the pointer is taken before the move and is valid as
        // long as the game keeps this help. The frame that follows brings the button up to date
        // before the test reads it.
        help = made.get();
        game->help = std::move(made);
        rig.frames(1);
        return *help;
    }

    void pressButton() { rig.tap(BUTTON_X, BUTTON_Y); }
    int videoShows() const { return static_cast<int>(rig.host.ads.shows.size()); }
    // The video the button started closes; the scene holder would pass the reward on to the scene.
    void closeVideo() {
        // A fatal assertion leaves this function but not the calling test. Here it keeps back()
        // from being called on an empty list.
        ASSERT_FALSE(rig.host.ads.shows.empty());
        const AdKind kind = rig.host.ads.shows.back();
        rig.host.ads.raiseShown(kind);
        rig.host.ads.raiseClosed(kind);
        // With helpTriggered set by the button press, this call grants the step or counts the
        // skip; the frame after it refreshes the button.
        game->onRewarded(false);
        rig.frames(1);
    }
    void watchVideo() {
        // Makes a video available, presses and closes it. Comparing the counts, rather than
        // looking for a non-empty list, catches a press that did nothing after earlier videos.
        rig.host.ads.rewardedReady = true;
        const int before = videoShows();
        pressButton();
        ASSERT_EQ(videoShows(), before + 1) << "the button started no video";
        closeVideo();
    }
    // Tests read activeHelp straight after this with no frame in between, so the help has to check
    // its steps again during the call.
    void store(int slot, int value) {
        game->setState(slot, value);
        game->saveState(true);
    }
    void openMiniGame(int settingsId) {
        game->openMiniGame(std::make_unique<TestMiniGame>(game, &rig.journal, settingsId), false);
        rig.frames(1);
    }

    // The pictures of the frame just drawn from the help atlas and from the level's item sheet.
    std::vector<Drawn> drawn() {
        // Works back from the recorded draw calls: the texture tells which atlas a picture came
        // from, the smallest u and largest v give its top left pixel there, and the vertex
        // positions give its box on the canvas.
        std::vector<Drawn> out;
        const auto& drawer = rig.canvas.getRenderTextureDraw();
        const float cw = static_cast<float>(drawer.getCanvasWidth());
        const float ch = static_cast<float>(drawer.getCanvasHeight());
        for (const auto& d : rig.host.device.draws()) {
            if (d.kind != DrawKind::Textured || d.texVertices.empty()) {
                continue;
            }
            const bool ours = d.state.texture == atlas->getTexture().get();
            const bool items = d.state.texture == rig.atlas->getTexture().get();
            if (!ours && !items) {
                continue;
            }
            float u = 1e9f, v = -1e9f;
            Drawn box{"", 0, 1e9f, 1e9f, -1e9f, -1e9f};
            for (const auto& t : d.texVertices) {
                u = std::min(u, t.u);
                v = std::max(v, t.v);
                // Vertex positions are fractions of the canvas with y pointing up, so y is flipped
                // below. Taking off the canvas offset gives the units in which the tests state
                // their positions.
                const float x = t.x * cw - static_cast<float>(drawer.getCanvasX());
                const float y = (1.0f - t.y) * ch - static_cast<float>(drawer.getCanvasY());
                box.left = std::min(box.left, x);
                box.right = std::max(box.right, x);
                box.top = std::min(box.top, y);
                box.bottom = std::max(box.bottom, y);
            }
            const int aw = ours ? HELP_ATLAS_WIDTH : ATLAS_WIDTH;
            const int ah = ours ? HELP_ATLAS_HEIGHT : ATLAS_HEIGHT;
            // Going down the atlas v falls from 0 to -1, hence the minus sign for py. Rounding
            // absorbs float error that would otherwise put a picture in the neighbouring frame.
            const int px = static_cast<int>(std::lround(u * static_cast<float>(aw)));
            const int py = static_cast<int>(std::lround(-v * static_cast<float>(ah)));
            const std::vector<Region> itemRegions = {{"test_items", 0, 220, 1000, 100, 10}};
            for (const Region& r : ours ? helpRegions() : itemRegions) {
                // The upper bounds are exclusive, so pixel 100,0 belongs to help_arrow2 and not to
                // help_arrow1. The regions do not overlap, so a draw yields at most one entry.
                if (px >= r.x && px < r.x + r.width && py >= r.y && py < r.y + r.height) {
                    box.region = r.name;
                    const int rows = r.name == "help_arrow1" ? 2 : 1;
                    // Column plus columns times row, in integer division. Frame 1 of help_button
                    // starts at pixel 110,100: 110 / 110 + 8 * (0 / 110) = 1. The second row of
                    // help_arrow1 starts at 0,50: 0 / 100 + 1 * (50 / 50) = 1.
                    box.frame = (px - r.x) / (r.width / r.cols) + r.cols * ((py - r.y) / (r.height / rows));
                    out.push_back(box);
                }
            }
        }
        return out;
    }
    std::vector<Drawn> drawnOf(const std::string& region) {
        std::vector<Drawn> all = drawn();
        std::erase_if(all, [&](const Drawn& d) { return d.region != region; });
        return all;
    }

    // Declared first and so destroyed last: game and help point at objects that live under the
    // rig, and the atlas's texture was created by the rig's device.
    GameRig rig;
    g::Game* game = nullptr;
    TableHelp* help = nullptr;
    std::shared_ptr<TexturesAtlas> atlas;
};

} // namespace

TEST(HelpSteps, EachConditionTypeDecidesWhetherAStepIsDone) {
    HelpRig f;
    TableHelp& help = f.build({});
    // The condition goes on a fresh step, then arrange brings the game into the state to be
    // judged. The cases share one rig, so an arrange sets the slot, name or items its condition
    // reads instead of relying on the case before.
    struct Case {
        const char* name;
        std::function<void(c::HelpItem&)> condition;
        std::function<void()> arrange;
        bool done;
    };
    const Case cases[] = {
        {"slot holds the value", [](c::HelpItem& s) { s.setStateCondition(20, 3); }, [&] { f.game->setState(20, 3); },
         true},
        {"slot holds another value", [](c::HelpItem& s) { s.setStateCondition(20, 3); },
         [&] { f.game->setState(20, 2); }, false},
        {"named condition met", [](c::HelpItem& s) { s.setCustomCondition("Lamp"); },
         [&] { help.custom["Lamp"] = true; }, true},
        {"named condition not met", [](c::HelpItem& s) { s.setCustomCondition("Lamp"); },
         [&] { help.custom["Lamp"] = false; }, false},
        {"item held, wanted held", [](c::HelpItem& s) { s.setInventoryCondition(4, true); },
         [&] {
             f.rig.setItems({1, 4});
         },
         true},
        {"item gone, wanted held", [](c::HelpItem& s) { s.setInventoryCondition(4, true); },
         [&] { f.rig.setItems({1}); }, false},
        {"item gone, wanted gone", [](c::HelpItem& s) { s.setInventoryCondition(4, false); },
         [&] { f.rig.setItems({}); }, true},
        {"unknown condition type", [](c::HelpItem& s) { s.conditionType = 7; }, [] {}, false},
        // A fresh step waits for slot 0 to hold 0; the scene keeps its started mark there.
        {"no condition set", [](c::HelpItem&) {}, [] {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // This step is not in the help's list, which is empty here; processHelpCondition judges
        // the step it is handed.
        c::HelpItem step(c::SLevelHelp::KIND_CLICK, 1, "HIT_A", 0);
        c.condition(step);
        c.arrange();
        EXPECT_EQ(help.processHelpCondition(step), c.done);
    }
}

TEST(HelpSteps, VideosWalkTheListInOrderAndAStepUndoneIsOfferedAgain) {
    HelpRig f;
    // Without item 4 in the inventory, step 2 starts out open.
    f.rig.setItems({});
    TableHelp& help = f.build([](TableHelp& h) {
        h.add(c::SLevelHelp::KIND_TAKE, 1, "HIT_A", 0).setStateCondition(20, 1);
        h.add(c::SLevelHelp::KIND_CLICK, 1, "HIT_B", 0).setInventoryCondition(4, true);
        h.add(c::SLevelHelp::KIND_CLICK, 1, "HIT_C", 0).setStateCondition(21, 1);
    });
    EXPECT_TRUE(help.isAvailable);
    EXPECT_FALSE(help.buttonHidden);
    EXPECT_TRUE(help.buttonEnabled);
    EXPECT_EQ(help.getButtonLook().frame, 0);
    EXPECT_EQ(help.getButtonLook().caption, "Hint\nNo video");

    // No video yet: a press clicks and asks for one, and nothing else happens.
    const int clicks = f.rig.soundPlays("click");
    f.pressButton();
    EXPECT_EQ(f.rig.soundPlays("click"), clicks + 1);
    EXPECT_EQ(f.videoShows(), 0);
    EXPECT_FALSE(help.helpTriggered);
    EXPECT_EQ(help.activeHelp, 0);
    // The press did not reach the level under the button.
    EXPECT_EQ(f.rig.journal.count("level.touch 736,180"), 0);

    f.rig.host.ads.rewardedReady = true;
    f.rig.frames(1);
    EXPECT_EQ(help.getButtonLook().caption, "Hint\nVideo");
    f.pressButton();
    ASSERT_EQ(f.videoShows(), 1);
    EXPECT_EQ(f.rig.host.ads.shows.back(), AdKind::Rewarded);
    EXPECT_TRUE(help.helpTriggered);
    EXPECT_EQ(help.activeHelp, 0) << "the step waits for the video to close";
    f.closeVideo();
    EXPECT_EQ(help.activeHelp, 1);
    // The active step is mirrored in its slot, from which a help built later takes it up again.
    EXPECT_EQ(f.game->getState(ACTIVE_SLOT), 1);
    ASSERT_NE(help.getActiveHelp(), nullptr);
    EXPECT_EQ(help.getActiveHelp()->positionId, "HIT_A");

    // While a plain step is shown the button is disabled: a press starts no video.
    EXPECT_FALSE(help.buttonEnabled);
    EXPECT_EQ(help.getButtonLook().frame, 1);
    EXPECT_EQ(help.getButtonLook().caption, "");
    // A video is still ready here, so the unchanged count is due to the disabled button.
    f.pressButton();
    EXPECT_EQ(f.videoShows(), 1);

    // This meets the condition of step 1. Its arrow is withdrawn, but step 2 is not shown until
    // another video has been watched.
    f.store(20, 1);
    EXPECT_EQ(help.activeHelp, 0);
    EXPECT_EQ(f.game->getState(ACTIVE_SLOT), 0);
    f.watchVideo();
    EXPECT_EQ(help.activeHelp, 2);
    f.game->inventory->addItem(4);
    f.game->saveState(true);
    EXPECT_EQ(help.activeHelp, 0);
    f.watchVideo();
    EXPECT_EQ(help.activeHelp, 3);

    // The item is used up: step 2 is open again, behind the active step 3.
    f.game->inventory->removeItem(4);
    f.game->saveState(true);
    // An active step is not dropped when an earlier one opens again. Once 3 is done, the next
    // video goes to the first open step, which is 2 because 1 and 3 are done.
    EXPECT_EQ(help.activeHelp, 3);
    f.store(21, 1);
    EXPECT_EQ(help.activeHelp, 0);
    EXPECT_TRUE(help.isAvailable);
    f.watchVideo();
    EXPECT_EQ(help.activeHelp, 2);

    // All done: the button goes and a tap on its place reaches the level.
    f.game->inventory->addItem(4);
    f.game->saveState(true);
    EXPECT_FALSE(help.isAvailable);
    // isAvailable is right as soon as the state is saved, while the hidden flag is read after a
    // frame has run.
    f.rig.frames(1);
    EXPECT_TRUE(help.buttonHidden);
    f.rig.tap(BUTTON_X, BUTTON_Y);
    EXPECT_EQ(f.rig.journal.count("level.touch 736,180"), 1);
    // One video each for steps 1, 2 and 3, and one more for step 2 when it came back.
    EXPECT_EQ(f.videoShows(), 4);
    for (const char* picture : {"help_arrow1", "help_arrow2", "help_button", "help_button_effect", "help_cloud"}) {
        EXPECT_TRUE(f.drawnOf(picture).empty()) << picture;
    }
}

TEST(HelpSteps, NoStepsHidesTheButtonInTheLevelAndInEveryMiniGame) {
    HelpRig f;
    TableHelp& help = f.build({});
    // With a video ready, the empty list is what is left to hide the button.
    f.rig.host.ads.rewardedReady = true;
    f.rig.frames(1);
    EXPECT_FALSE(help.isAvailable);
    EXPECT_TRUE(help.buttonHidden);
    f.openMiniGame(SKIP_SLOT);
    EXPECT_TRUE(help.buttonHidden);
    f.pressButton();
    EXPECT_EQ(f.videoShows(), 0);
    // The tap went to the mini-game instead.
    EXPECT_EQ(f.rig.journal.count("mini.hit up tap"), 1);
}

TEST(HelpSteps, BrokenStoredStateIsMendedWithOneLine) {
    struct Case {
        // The list below has three steps, so 0 to 3 are valid. 4, 99 and -3 fall back to step 2,
        // the first open one, because slot 20 marks step 1 as done. A stored 3 is kept although
        // step 2 is still open, and -5 skips become 0. Each mended value costs one log line.
        int storedActive;
        int storedSkips;
        int active;
        int skips;
        int lines;
    };
    // Step 1 is done; step 2 is the first open one; step 3 is a puzzle.
    const Case cases[] = {
        {2, 0, 2, 0, 0}, {3, 1, 3, 1, 0}, {4, 0, 2, 0, 1}, {99, 0, 2, 0, 1}, {-3, 0, 2, 0, 1}, {0, -5, 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "stored step " << c.storedActive << ", skips " << c.storedSkips);
        HelpRig f;
        // The slots are filled before build(), because the help reads them while it is set up. The
        // log capture also has to exist by then, or it would miss the lines.
        f.game->setState(20, 1);
        f.game->setState(ACTIVE_SLOT, c.storedActive);
        f.game->setState(SKIP_SLOT, c.storedSkips);
        LogCapture log;
        TableHelp& help = f.build([](TableHelp& h) {
            h.add(c::SLevelHelp::KIND_TAKE, 1, "HIT_A", 0).setStateCondition(20, 1);
            h.add(c::SLevelHelp::KIND_TAKE, 1, "HIT_B", 0).setStateCondition(21, 1);
            h.add(c::SLevelHelp::KIND_PUZZLE, 1, "HIT_C", 0)
                .setStateCondition(22, 1)
                .setSkipPuzzleSettings(SKIP_SLOT, 2);
        });
        EXPECT_EQ(help.activeHelp, c.active);
        // The mended number is written back to the slot, so the help and the game's state agree.
        EXPECT_EQ(f.game->getState(ACTIVE_SLOT), c.active);
        EXPECT_EQ(help.getPuzzleStep(SKIP_SLOT), c.skips);
        EXPECT_EQ(f.game->getState(SKIP_SLOT), c.skips);
        EXPECT_EQ(log.count("SLevelHelp:"), c.lines);
    }
}

TEST(HelpPuzzle, SkipCountersSolveThePuzzleAfterItsSkipStepsAndOfferNothingMore) {
    // What is expected at one moment: the value in SKIP_SLOT, how often processUnlockPuzzle has
    // run, and the button's frame and caption.
    struct Row {
        int count;
        int unlocks;
        int frame;
        const char* caption;
    };
    struct Case {
        const char* name;
        int skipSteps;
        bool inMiniGame;
        Row before;
        std::vector<Row> afterVideos;
        // The button after the last video: hidden, or shown but disabled.
        bool hiddenAtEnd;
    };
    // Frames 3 and 4 are the skip button enabled and disabled; 5 and 6 are the same pair for a
    // hint inside a puzzle. With two skips the counter goes 0, 1, 2: with two videos left the
    // caption uses help_steps, with one left it uses help_step, and the second video unlocks the
    // puzzle and clears the caption. With no skips one video ends the offer and unlocks nothing.
    const Case cases[] = {
        {"two skips, from the level",
         2,
         false,
         {0, 0, 3, "Skip\nVideo\n2 more of 2"},
         {{1, 0, 3, "Skip\nVideo\nlast of 2, 1 done"}, {2, 1, 4, ""}},
         true},
        {"two skips, inside the puzzle",
         2,
         true,
         {0, 0, 3, "Skip\nVideo\n2 more of 2"},
         {{1, 0, 3, "Skip\nVideo\nlast of 2, 1 done"}, {2, 1, 4, ""}},
         true},
        {"one skip, inside the puzzle", 1, true, {0, 0, 3, "Skip\nVideo\nlast of 1, 0 done"}, {{1, 1, 4, ""}}, true},
        // A video that grants a hint inside the puzzle rather than a skip.
        {"no skips, inside the puzzle", 0, true, {0, 0, 5, "Hint\nVideo"}, {{1, 0, 6, ""}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HelpRig f;
        TableHelp& help = f.build([&](TableHelp& h) {
            h.add(c::SLevelHelp::KIND_PUZZLE, 1, "HIT_BOX", 0)
                .setCustomCondition("Box")
                .setSkipPuzzleSettings(SKIP_SLOT, c.skipSteps);
            h.add(c::SLevelHelp::KIND_TAKE, 1, "itemKey", 0).setStateCondition(30, 1);
        });
        f.rig.host.ads.rewardedReady = true;
        // Inside the puzzle the button makes its offer at once. From the level, one video is spent
        // first to activate the puzzle step, and it leaves the skip counter at 0.
        if (c.inMiniGame) {
            f.openMiniGame(SKIP_SLOT);
        } else {
            f.watchVideo();
            ASSERT_EQ(help.activeHelp, 1);
        }
        f.rig.frames(1);
        auto check = [&](const Row& row) {
            EXPECT_EQ(f.game->getState(SKIP_SLOT), row.count);
            EXPECT_EQ(static_cast<int>(help.unlocked.size()), row.unlocks);
            // front() needs at least one recorded unlock.
            if (row.unlocks > 0) {
                EXPECT_EQ(help.unlocked.front(), SKIP_SLOT);
            }
            EXPECT_EQ(help.getButtonLook().frame, row.frame);
            EXPECT_EQ(help.getButtonLook().caption, row.caption);
        };
        check(c.before);
        EXPECT_TRUE(help.buttonEnabled);
        EXPECT_FALSE(help.buttonHidden);
        for (std::size_t i = 0; i < c.afterVideos.size(); ++i) {
            SCOPED_TRACE(::testing::Message() << "after video " << i + 1);
            f.watchVideo();
            check(c.afterVideos[i]);
        }
        EXPECT_EQ(help.buttonHidden, c.hiddenAtEnd);
        EXPECT_FALSE(help.buttonEnabled);
        const int shows = f.videoShows();
        f.pressButton();
        EXPECT_EQ(f.videoShows(), shows);
        // A video that closes late (one that failed to show earlier) grants nothing more either.
        const int count = f.game->getState(SKIP_SLOT);
        // Sets the flag that a button press would have set, so that the reward below is taken as
        // one the help is waiting for.
        help.helpTriggered = true;
        f.game->onRewarded(false);
        // With skip steps the counter stays at its limit and the puzzle is not unlocked twice.
        // Without them the counter still rises, from 1 to 2, but nothing is unlocked.
        EXPECT_EQ(f.game->getState(SKIP_SLOT), c.skipSteps > 0 ? count : count + 1);
        EXPECT_EQ(static_cast<int>(help.unlocked.size()), c.skipSteps > 0 ? 1 : 0);
        // Once the level counts the puzzle as solved the next step takes over.
        help.custom["Box"] = true;
        f.game->saveState(true);
        if (c.inMiniGame) {
            f.game->closeMiniGame();
        }
        f.rig.frames(1);
        // The next step is offered but not yet shown: activeHelp is 0 until another video is
        // watched.
        EXPECT_EQ(help.activeHelp, 0);
        EXPECT_FALSE(help.buttonHidden);
        EXPECT_TRUE(help.buttonEnabled);
    }
}

TEST(HelpPuzzle, InsideASolvedPuzzleNoSkipIsOffered) {
    HelpRig f;
    TableHelp& help = f.build([](TableHelp& h) {
        h.add(c::SLevelHelp::KIND_PUZZLE, 1, "HIT_BOX", 0)
            .setCustomCondition("Box")
            .setSkipPuzzleSettings(SKIP_SLOT, 2);
        h.add(c::SLevelHelp::KIND_TAKE, 1, "itemKey", 0).setStateCondition(30, 1);
    });
    // The itemKey step is still open, so there is help left to give in the level. The button hides
    // because the puzzle of the open mini-game is already done.
    help.custom["Box"] = true;
    f.game->saveState(true);
    f.rig.host.ads.rewardedReady = true;
    f.openMiniGame(SKIP_SLOT);
    EXPECT_TRUE(help.buttonHidden);
    f.pressButton();
    EXPECT_EQ(f.videoShows(), 0);
    EXPECT_EQ(f.game->getState(SKIP_SLOT), 0);
}

TEST(HelpPuzzle, OnlyTheOpenPuzzlesStepAndTheRemoteSwitchDecideTheButton) {
    struct Case {
        const char* name;
        // Matched against the slot given to setSkipPuzzleSettings; 90 and -1 belong to no step of
        // this list.
        int miniGameSlot;
        bool adsAvailable;
        bool hidden;
    };
    const Case cases[] = {
        {"mini-game of the puzzle step", SKIP_SLOT, true, false},
        {"mini-game the help has no step for", 90, true, true},
        {"mini-game without a help slot", -1, true, true},
        {"ads switched off", SKIP_SLOT, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HelpRig f;
        TableHelp& help = f.build([](TableHelp& h) {
            // This step is open and stands first, yet inside the mini-game the button serves the
            // puzzle step behind it.
            h.add(c::SLevelHelp::KIND_CLICK, 1, "HIT_A", 0).setStateCondition(20, 1);
            h.add(c::SLevelHelp::KIND_PUZZLE, 1, "HIT_BOX", 0)
                .setStateCondition(22, 1)
                .setSkipPuzzleSettings(SKIP_SLOT, 1);
        });
        f.rig.remote->adsAvailable = c.adsAvailable;
        f.rig.host.ads.rewardedReady = true;
        f.openMiniGame(c.miniGameSlot);
        EXPECT_EQ(help.buttonHidden, c.hidden);
        f.pressButton();
        EXPECT_EQ(f.videoShows(), c.hidden ? 0 : 1);
        if (!c.hidden) {
            f.closeVideo();
            EXPECT_EQ(help.activeHelp, 0) << "a skip inside a puzzle activates no step";
            // The puzzle needs a single skip, so the first video already unlocks it.
            EXPECT_EQ(help.unlocked, std::vector<int>{SKIP_SLOT});
        }
    }
}

TEST(HelpArrows, PlacementFollowsTheTargetToTheScreenSides) {
    struct Case {
        const char* name;
        float levelX;
        Vector2 target;
        int arrowLocation;
        bool skipMode;
        // The point the arrow shows on screen, its direction in radians and, in beyond, how far
        // the target lies past the screen's side.
        float x, y, angle;
        int beyond;
    };
    // On screen the angle runs from the middle of the top edge (400, 0) or the bottom edge (400,
    // 640) to the target. Location -1 comes from above, 1 from below, and 0 goes by height: lower
    // half from above, upper half from below. Off screen, x is held at -5 or 805 and the arrow
    // turns flat. A target at 1900 - 1000 = 900 is 100 past the edge, so its height is midway
    // between 600 and 320, which is 460, and its angle is halved. At 250 past the edge the turn is
    // complete.
    const float pi = Math::PI;
    const Case cases[] = {
        {"at the left edge, lower half", 1000, {1000, 500}, 0, false, 0, 500, std::atan2(500.0f, -400.0f), 0},
        {"on screen, upper half comes from below", 1000, {1400, 200}, 0, false, 400, 200, std::atan2(-440.0f, 0.0f), 0},
        {"from above whatever its height", 1000, {1600, 200}, -1, false, 600, 200, std::atan2(200.0f, 200.0f), 0},
        {"250 left, from above", 1000, {750, 500}, 0, false, -5, 320, pi, 250},
        {"250 left, from below", 1000, {750, 200}, 1, false, -5, 320, -pi, 250},
        {"100 right: half way to the side",
         1000,
         {1900, 600},
         1,
         false,
         805,
         460,
         0.5f * std::atan2(-40.0f, 500.0f),
         100},
        {"far right beside the skip caption", 1000, {2500, 600}, 1, true, 805, 440, 0, 700},
        {"far right in hint mode", 1000, {2500, 600}, 1, false, 805, 320, 0, 700},
        // The nearer copy across the seam: 100 - 3700 wraps to 180 on screen.
        {"across the seam", 3700, {100, 500}, 0, false, 180, 500, std::atan2(500.0f, -220.0f), 0},
    };
    HelpRig f;
    TableHelp& help = f.build({});
    // The seam case rests on this length: -3600 + 3780 = 180.
    ASSERT_EQ(f.game->totalLength, 3780);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        f.game->levelX = c.levelX;
        help.setSkipMode(c.skipMode);
        const auto at = help.getArrowPosition(c.target, c.arrowLocation);
        EXPECT_FLOAT_EQ(at.x, c.x);
        EXPECT_NEAR(at.y, c.y, 1e-3f);
        // An arrow lying flat to the left is pi when it comes from above and -pi from below. Both
        // look the same on screen, but this comparison tells them apart.
        EXPECT_NEAR(at.angle, c.angle, 1e-5f);
        EXPECT_EQ(at.beyond, c.beyond);
    }
}

TEST(HelpArrows, MainExtraAndItemPicturesAreDrawnAlongTheArrow) {
    struct Case {
        const char* name;
        Vector2 main;
        Vector2 extra;
        // -1 means that the step has no item picture.
        int item;
        // The main arrow uses frame 1, its second row, when an item picture goes with it, and
        // frame 0 otherwise.
        int mainFrame;
        int extraArrows;
    };
    // The level shows 100 .. 900 (start offset 500 centred).
    const Case cases[] = {
        {"both on screen", {300, 500}, {600, 200}, -1, 0, 1},
        {"extra off the other side", {-400, 500}, {1200, 500}, -1, 0, 1},
        {"both far left pointing alike", {-400, 500}, {-900, 550}, -1, 0, 0},
        // The extra sheet has no second frame: a step with a picture shows its main arrow only.
        {"with an item picture", {300, 500}, {600, 200}, 2, 1, 0},
    };
    // In the third case the targets lie 500 and 1000 units off the left edge, so both arrows would
    // sit at x = -5, y = 320 pointing left, and the extra one is left out. In the second case they
    // lie off opposite sides, so both are drawn.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HelpRig f;
        TableHelp& help = f.build([&](TableHelp& h) {
            h.add(c::SLevelHelp::KIND_CLICK, 5, "HIT_MAIN", 0)
                .setStateCondition(20, 1)
                .setInventory(c.item)
                .addExtraItem(6, "HIT_EXTRA", 0);
            h.targets[{5, "HIT_MAIN"}] = c.main;
            h.targets[{6, "HIT_EXTRA"}] = c.extra;
        });
        f.watchVideo();
        ASSERT_EQ(help.activeHelp, 1);
        f.rig.frames(1);
        const auto arrows = f.drawnOf("help_arrow1");
        ASSERT_EQ(arrows.size(), 1u);
        EXPECT_EQ(arrows[0].frame, c.mainFrame);
        EXPECT_EQ(static_cast<int>(f.drawnOf("help_arrow2").size()), c.extraArrows);
        const auto items = f.drawnOf("test_items");
        if (c.item < 0) {
            EXPECT_TRUE(items.empty());
            continue;
        }
        ASSERT_EQ(items.size(), 1u);
        EXPECT_EQ(items[0].frame, c.item);
        // Scale 0.7 of the 100-unit cell, centred 160 units behind the arrow's tip.
        EXPECT_NEAR(items[0].right - items[0].left, 70.0f, 0.5f);
        // The sway is worked out from the arrow time of the frame just drawn, so no frame may run
        // between the drawing and this line.
        const float bob = std::fabs(30.0f * std::cos(static_cast<float>(help.getArrowTime()) * 0.1f));
        const auto at = help.getArrowPosition({c.main.x, c.main.y}, 0);
        // Distance along the arrow's direction, negative being behind the point shown. At full
        // sway it is -10 - 30 - 160 = -200, so with an angle of 0 the picture would be centred 200
        // units to the left of that point.
        const float back = -10.0f - bob - 160.0f;
        EXPECT_NEAR(items[0].centreX(), at.x + back * std::cos(at.angle), 0.5f);
        EXPECT_NEAR(items[0].centreY(), at.y + back * std::sin(at.angle), 0.5f);
    }
}

TEST(HelpArrows, TheArrowBobsBehindItsTipAndGoesWithAMiniGame) {
    HelpRig f;
    TableHelp& help = f.build([](TableHelp& h) {
        h.add(c::SLevelHelp::KIND_CLICK, 5, "HIT_MAIN", 1).setStateCondition(20, 1);
        // Far right of the screen, from below: the arrow lies flat at the right edge, pointing right.
        h.targets[{5, "HIT_MAIN"}] = {1600, 600};
    });
    f.watchVideo();
    std::vector<float> tips;
    for (int i = 0; i < 20; ++i) {
        f.rig.frames(1);
        const auto arrows = f.drawnOf("help_arrow1");
        ASSERT_EQ(arrows.size(), 1u);
        const float bob = std::fabs(30.0f * std::cos(static_cast<float>(help.getArrowTime()) * 0.1f));
        // At angle 0 the box is as large as the picture, so its right edge is the tip: 795 with no
        // sway and 765 at the full 30.
        EXPECT_NEAR(arrows[0].right, 805.0f - 10.0f - bob, 0.5f);
        EXPECT_NEAR(arrows[0].centreY(), 320.0f, 0.5f);
        EXPECT_NEAR(arrows[0].right - arrows[0].left, 100.0f, 0.5f);
        tips.push_back(arrows[0].right);
    }
    // It sways between 10 and 40 units from the point it shows.
    EXPECT_GT(*std::max_element(tips.begin(), tips.end()) - *std::min_element(tips.begin(), tips.end()), 10.0f);

    // While a mini-game is open there is no active help to draw, but the step is kept: the arrow
    // returns on closing without a second video.
    f.openMiniGame(SKIP_SLOT);
    f.rig.frames(1);
    EXPECT_TRUE(f.drawnOf("help_arrow1").empty());
    EXPECT_EQ(help.getActiveHelp(), nullptr);
    f.game->closeMiniGame();
    f.rig.frames(1);
    EXPECT_EQ(f.drawnOf("help_arrow1").size(), 1u);
}

TEST(HelpButton, PulsesWhenItCanBePressedAndShrinksUnderTheFinger) {
    HelpRig f;
    TableHelp& help =
        f.build([](TableHelp& h) { h.add(c::SLevelHelp::KIND_CLICK, 5, "HIT_MAIN", 0).setStateCondition(20, 1); });
    float largest = 0.0f;
    int effectFrames = 0;
    int scaledFrames = 0;
    // Fifty frames take in one whole round of the pulse. No video is ready yet, so the button
    // pulses without one.
    for (int i = 0; i < 50; ++i) {
        f.rig.frames(1);
        largest = std::max(largest, help.getButtonScale());
        const bool effect = !f.drawnOf("help_button_effect").empty();
        effectFrames += effect ? 1 : 0;
        scaledFrames += help.getButtonScale() > 1.05f ? 1 : 0;
        // The effect picture belongs to exactly those frames whose scale is past 1.05. The scale
        // is read after the frame, so it is the one the frame was drawn with.
        EXPECT_EQ(effect, help.getButtonScale() > 1.05f) << "frame " << i;
        const auto button = f.drawnOf("help_button");
        ASSERT_EQ(button.size(), 1u);
        EXPECT_EQ(button[0].frame, 0);
        EXPECT_NEAR(button[0].centreX(), BUTTON_X, 0.5f);
        EXPECT_NEAR(button[0].centreY(), BUTTON_Y, 0.5f);
        // A frame of the button is 110 wide, so a scale of 1.08 draws it 118.8 wide.
        EXPECT_NEAR(button[0].right - button[0].left, 110.0f * help.getButtonScale(), 0.5f);
        EXPECT_EQ(f.drawnOf("help_cloud").size(), 1u);
    }
    EXPECT_GT(largest, 1.08f);
    // The pull is eased, so the scale gets past 1.08 without reaching 1.1.
    EXPECT_LT(largest, 1.1f);
    // Ten frames of every fifty pull it up; it eases back in between.
    EXPECT_GT(effectFrames, 3);
    EXPECT_LT(effectFrames, 20);
    EXPECT_EQ(effectFrames, scaledFrames);

    // Held under the finger it eases towards 0.9.
    f.rig.host.ads.rewardedReady = true;
    // A video is ready now, so the release further down would start one if it counted as a press.
    f.rig.press(BUTTON_X, BUTTON_Y);
    EXPECT_TRUE(help.buttonClicked);
    f.rig.frames(15);
    EXPECT_NEAR(help.getButtonScale(), 0.9f, 0.01f);
    f.rig.release(BUTTON_X + 200.0f, BUTTON_Y);
    EXPECT_EQ(f.videoShows(), 0) << "a press dragged away is no press";

    // An active step: the button neither pulses nor has a caption.
    f.watchVideo();
    // Longer than one pulse round, and enough for the scale to ease back from 0.9 to 1.
    f.rig.frames(60);
    EXPECT_NEAR(help.getButtonScale(), 1.0f, 0.01f);
    EXPECT_EQ(f.drawnOf("help_button")[0].frame, 1);
    EXPECT_TRUE(f.drawnOf("help_cloud").empty());
    EXPECT_TRUE(f.drawnOf("help_button_effect").empty());
}

} // namespace com::velk::testing::game
