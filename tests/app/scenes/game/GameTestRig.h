/*
 * Builds a game scene from hand-made assets and lets a test drive it one frame at a time. A test
 * starts a level, calls settle, then uses the input helpers; a helper hands an action to the scene
 * first and steps the host afterwards, and the host calls back into onFrame to update the scene
 * and onPostRender to draw it. The test level, help, elements and mini-game write what they were
 * asked into one Journal through plain pointers, so the rig has to outlive them.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/GameManager.h"
#include "app/ad/VideoAdManager.h"
#include "app/managers/GameSounds.h"
#include "app/managers/RemoteSettingsManager.h"
#include "app/managers/ResourcesManager.h"
#include "app/managers/SettingsManager.h"
#include "app/scenes/ScenesManager.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ElementsList.h"
#include "app/scenes/game/common/ILevel.h"
#include "app/scenes/game/common/Inventory.h"
#include "app/scenes/game/common/MiniGameManager.h"
#include "app/scenes/game/common/SElement.h"
#include "app/scenes/game/common/SLevelHelp.h"
#include "app/scenes/game/common/SMiniGame.h"
#include "core/graphics/GameCanvas.h"
#include "core/graphics/SimpleSprite.h"
#include "core/graphics/TexturesAtlas.h"
#include "core/misc/GameAction.h"
#include "core/sounds/MusicManager.h"
#include "core/sounds/SoundsProvider.h"
#include "platform/PngImage.h"
#include "platform/headless/HeadlessHost.h"

namespace com::velk::testing::game {

namespace g = quillmoor::scenes::game;
namespace c = quillmoor::scenes::game::common;
using core::misc::Color;
using core::misc::GameAction;
using core::misc::Vector2;
using quillmoor::GameManager;
using quillmoor::managers::SettingsManager;

// Where the common atlas of the rig keeps its regions (x, y, width, height in pixels). The arrow
// frames are 100 wide, wider than the generated ones, so that on narrow canvases the right arrow's
// picture reaches into the back button's touch box.
struct Region {
    std::string name;
    int x, y, width, height, cols;
};
inline const std::vector<Region>& rigRegions() {
    // The rectangles must not overlap and must fit the atlas below. The furthest right ends at
    // 1300 + 92 = 1392 of 1400. The item row starts at 220 because inventory_selected reaches down
    // to 100 + 120, and it ends at 320, the atlas height.
    static const std::vector<Region> regions = {
        {"controls_main", 0, 0, 1300, 100, 13},  {"inventory_box", 0, 100, 100, 100, 1},
        {"inventory_selected", 100, 100, 116, 120, 1}, {"inventory_arrow", 216, 100, 200, 70, 2},
        {"test_items", 0, 220, 1000, 100, 10},   {"code_lock_disc", 1300, 0, 92, 180, 1},
    };
    return regions;
}
constexpr int ATLAS_WIDTH = 1400;
constexpr int ATLAS_HEIGHT = 320;

// Shared record of what the test parts were asked to do, in order.
struct Journal {
    std::vector<std::string> calls;
    void add(const std::string& call) { calls.push_back(call); }
    int count(const std::string& call) const {
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }
};

// A help that remembers the game scene's calls.
class RecordingHelp : public c::SLevelHelp {
public:
    RecordingHelp(g::Game* game, Journal* journal) : SLevelHelp(game), journal(journal) {}
    void updateState() override {
        ++updates;
        SLevelHelp::updateState();
    }
    // Replaces the real drawing with one rectangle in a colour no other test part uses, so a test
    // can find the help among the recorded draws.
    void redraw(core::graphics::GameCanvas& canvas) override {
        journal->add("help.redraw");
        canvas.drawColorRectangle({0.6f, 0.6f, 0.1f, 1.0f}, {0, 0}, {10, 10});
    }
    int updates = 0;
    Journal* journal;
};

// An element that takes every tap it is offered (when `takes`) and records it.
class RecordingElement : public c::SElement {
public:
    RecordingElement(Journal* journal, int kind, int x, int y, bool takes)
        : SElement(kind, x, y), journal(journal), takes(takes) {}
    bool hitTest(int hitX, int hitY) override {
        journal->add("hit " + std::to_string(kind) + " " + std::to_string(hitX) + "," + std::to_string(hitY));
        return takes;
    }
    void update() override { journal->add("update " + std::to_string(kind)); }
    void redraw(core::graphics::GameCanvas&, int layerId) override {
        journal->add("redraw " + std::to_string(kind) + " " + std::to_string(layerId));
    }
    // The length of the id is added to x, so the answer shows that the id arrived: an element at
    // 10,20 asked for "door" gives 14,20.
    Vector2 getPosition(const std::string& id) override {
        return {static_cast<float>(x + static_cast<int>(id.size())), static_cast<float>(y)};
    }
    Journal* journal;
    bool takes;
};

class RecordingElements : public c::ElementsList {
public:
    explicit RecordingElements(Journal* journal) : journal(journal) {}
    // Odd kinds take taps and even ones let them pass, so 1 stops a tap and 2 does not. Zero and
    // negative kinds yield no element.
    std::unique_ptr<c::SElement> createElement(int kind, int x, int y) override {
        if (kind <= 0) {
            return nullptr;
        }
        return std::make_unique<RecordingElement>(journal, kind, x, y, kind % 2 == 1);
    }
    Journal* journal;
};

// A level of the tests: loads in one frame (or reports from its own constructor when `quick`), has
// one element that takes every tap, and draws a coloured band so its place in the frame can be found.
class TestLevel : public c::ILevel {
public:
    static constexpr int LENGTH = 3780;
    static constexpr int START_OFFSET = 500;

    // The offset is set ahead of both branches, because a quick level reports ready inside this
    // constructor and the scene then derives the first position from it, 500 - 400 = 100.
    TestLevel(g::Game* game, Journal* journal, bool quick) : game(game), journal(journal) {
        game->levelXStartOffset = START_OFFSET;
        if (quick) {
            finishLoading();
            initializedDuringConstructor = game->isInitialized();
        } else {
            routine = game->resourcesManager->activity->startRoutine(load());
        }
    }
    // load() goes on using this level after its wait, so the routine has to be stopped before the
    // members go.
    ~TestLevel() override { game->resourcesManager->activity->stopRoutine(routine); }

    void playMusic() override {
        journal->add("level.playMusic");
        // Sampled during the call: the scene ends up ready in either order, so a later look could
        // not tell which came first.
        readyBeforeMusic = game->isInitialized();
        game->resourcesManager->musicManager->startPlayMusic(
            {"main", "minigame"}, {game->gameSounds->musicRoom, game->gameSounds->musicMiniGame}, {1.0f, 0.0f});
    }
    bool touchElements(int x, int y) override {
        journal->add("level.touch " + std::to_string(x) + "," + std::to_string(y));
        return elements.hitTest(x, y);
    }
    void update() override {
        ++updates;
        elements.update();
    }
    Vector2 getElementPosition(int elementId, const std::string& positionId) override {
        return elements.getElementPosition(elementId, positionId);
    }
    void redraw(core::graphics::GameCanvas& canvas) override {
        journal->add("level.redraw");
        canvas.drawColorRectangle({0.1f, 0.2f, 0.3f, 1.0f}, {0, 0}, {10, 10});
    }
    void destroy() override { journal->add("level.destroy"); }

    // Waiting a frame lets the constructor return and the scene take hold of the level before it
    // reports ready.
    platform::Routine load() {
        co_await game->resourcesManager->activity->nextFrame();
        finishLoading();
    }
    // Fills in what the scene needs and reports ready last, since the scene may use the length,
    // the help and the inventory as soon as onLevelInitialized is called.
    void finishLoading() {
        game->inventory->setItemsSprite(itemsSprite);
        elements.add(1, 0, 0);
        game->totalLength = LENGTH;
        auto recordingHelp = std::make_unique<RecordingHelp>(game, journal);
        // Taken before the move, which leaves recordingHelp empty. The scene owns the help from
        // then on, and this pointer just gives tests access to its counter.
        help = recordingHelp.get();
        game->help = std::move(recordingHelp);
        game->onLevelInitialized();
    }

    g::Game* game;
    Journal* journal;
    // Declared after journal because its initializer reads that member, and members are set up in
    // order of declaration.
    RecordingElements elements{journal};
    RecordingHelp* help = nullptr;
    std::shared_ptr<const core::graphics::SimpleSprite> itemsSprite;
    platform::Host::RoutineId routine = 0;
    int updates = 0;
    bool initializedDuringConstructor = false;
    bool readyBeforeMusic = false;
};

// A mini-game of the tests: the board is the square (cx - 100 .. cx + 100, 220 .. 420).
class TestMiniGame : public c::SMiniGame {
public:
    TestMiniGame(g::Game* game, Journal* journal, int settingsId = -1) : SMiniGame(game), journal(journal) {
        helpSettingsId = settingsId;
    }
    ~TestMiniGame() override {
        if (destroyed != nullptr) {
            *destroyed = true;
        }
    }
    // The entry names the phase and the distance, so a release close to its press reads "mini.hit
    // up tap".
    bool hitTest(int hitX, int hitY, bool release, bool inTouchDistance) override {
        journal->add(std::string("mini.hit ") + (release ? "up" : "down") + (inTouchDistance ? " tap" : ""));
        if (onHit) {
            onHit();
        }
        // Computed per call, so the board follows the canvas width: at 800 it spans 300 to 500.
        // The edges themselves are outside, so x 301 hits and x 300 does not.
        const int cx = GameManager::GAME_WIDTH / 2;
        return hitX > cx - 100 && hitX < cx + 100 && hitY > 220 && hitY < 420;
    }
    void close() override {
        journal->add("mini.close");
        if (onClose) {
            onClose();
        }
    }
    void onRewarded() override { journal->add("mini.rewarded"); }
    void update() override {
        journal->add("mini.update");
        if (onUpdate) {
            onUpdate();
        }
    }
    void redraw(core::graphics::GameCanvas& canvas) override {
        journal->add("mini.redraw");
        canvas.drawColorRectangle({0.4f, 0.5f, 0.6f, 1.0f}, {0, 0}, {10, 10});
    }

    Journal* journal;
    // Points at a flag owned by the test, which has to outlive the mini-game because the
    // destructor writes to it.
    bool* destroyed = nullptr;
    std::function<void()> onHit;
    std::function<void()> onClose;
    std::function<void()> onUpdate;
};

// The game scene on the headless platform without the data pack: a hand-made common atlas, a sound
// library with the few sounds the scene plays, the real managers, and frames run the way the entry
// component runs them (input, update, drawing). The scene is held here, not by the scene holder, so a
// test can give it its own level.
class GameRig : public platform::HostListener {
public:
    explicit GameRig(int canvasWidth = 800) {
        host.app.width = canvasWidth;
        host.app.height = 640;
        // This static is shared by the whole test program, so the destructor puts it back to 800
        // for the next rig.
        GameManager::GAME_WIDTH = canvasWidth;
        host.start(*this);
        host.data.put("Sounds/common.json",
                      std::string(R"({"sounds": {"snd_click": {"fileName": "click"},
                                                 "snd_music_in": {"fileName": "music_in"},
                                                 "snd_music_out": {"fileName": "music_out"},
                                                 "snd_swap_01": {"fileName": "swap"}}})"));
        for (const char* f : {"click", "music_in", "music_out", "swap"}) {
            host.data.put(std::string("Sounds/") + f + ".ogg", std::string("OggS rig sound"));
        }
        resources.soundsProvider->loadSoundsLib("common", "Sounds/common");
        // Gives the sound library frames to load in before a scene asks for its sounds; the files
        // above have to be in place first.
        host.step(3);

        std::vector<std::uint8_t> rgba(static_cast<std::size_t>(ATLAS_WIDTH) * ATLAS_HEIGHT * 4, 255);
        auto png = platform::PngImage::encode(ATLAS_WIDTH, ATLAS_HEIGHT, rgba.data()).value();
        atlas = std::make_shared<core::graphics::TexturesAtlas>("common/images");
        for (const Region& r : rigRegions()) {
            atlas->addTextureSettings(r.name, r.x, r.y, r.width, r.height);
        }
        atlas->setTextureAtlas(host.device.createTexture(png.data(), png.size()));
        resources.commonAtlas = atlas;
        resources.controlsMain = std::make_unique<core::graphics::SimpleSprite>(atlas, "controls_main", 13, 1);
        itemsSprite = std::make_shared<core::graphics::SimpleSprite>(atlas, "test_items", 10, 1);

        // Built in order of need: the ad manager takes the remote settings, and the scenes get
        // plain pointers to the three, which the rig goes on owning.
        settings = std::make_unique<SettingsManager>(host.prefs);
        remote = std::make_unique<quillmoor::managers::RemoteSettingsManager>(&host);
        ads = std::make_unique<quillmoor::ad::VideoAdManager>(&host, &resources, remote.get());
        scenes.setupManagers(settings.get(), remote.get(), ads.get());
    }

    // Ends the scene while the host and the managers it uses are still there. A test that tore the
    // scene down itself has left `game` empty, so this does not run twice.
    ~GameRig() override {
        if (game) {
            game->destroy();
            game.reset();
        }
        host.stop();
        GameManager::GAME_WIDTH = 800;
    }

    // The scene over a test level; ready after one frame, or at once for a quick level.
    g::Game& startWithTestLevel(int levelId = 1, bool quick = false) {
        settings->activeLevel = levelId;
        // The factory gives the level to the scene and keeps a plain pointer in `level` for the
        // checks, valid as long as the scene keeps that level.
        game = std::make_unique<g::Game>(&scenes, [this, quick](g::Game* owner, int) {
            auto made = std::make_unique<TestLevel>(owner, &journal, quick);
            made->itemsSprite = itemsSprite;
            level = made.get();
            return made;
        });
        return *game;
    }
    // The scene with the game's own levels.
    g::Game& startWithLevel(int activeLevel) {
        settings->activeLevel = activeLevel;
        game = std::make_unique<g::Game>(&scenes);
        return *game;
    }
    // Runs frames until the scene is ready and its opening transition no longer blocks input.
    void settle() {
        for (int i = 0; i < 20 && !(game->isInitialized() && !game->isAnimated()); ++i) {
            host.step(1);
        }
        // A failed ASSERT returns from settle alone; the calling test carries on after it.
        ASSERT_TRUE(game->isInitialized());
        ASSERT_FALSE(game->isAnimated());
    }

    void frames(int n = 1) { host.step(n); }

    // Input the way the entry component delivers it: a move first when the pointer moved.
    void press(float x, float y) {
        moveEvent(x, y);
        action.action = GameAction::TOUCH_DOWN;
        action.touchDown = true;
        // The three positions start at the same point, so the distance travelled begins at zero.
        action.currentPosition = action.lastPosition = action.startPosition = {x, y};
        deliver();
        host.step(1);
    }
    void moveTo(float x, float y) {
        moveEvent(x, y);
        host.step(1);
    }
    // startPosition stays as the press set it, which gives the scene the distance between press
    // and release.
    void release(float x, float y) {
        moveEvent(x, y);
        action.action = GameAction::TOUCH_UP;
        action.touchDown = false;
        deliver();
        host.step(1);
    }
    void tap(float x, float y) {
        press(x, y);
        release(x, y);
    }
    void back() {
        action.action = GameAction::BACK_BUTTON_PRESSED;
        deliver();
        host.step(1);
    }

    // Item ids of the level's stored list, in order.
    std::vector<int> items() const {
        const int n = settings->inventoryCount[game->levelId];
        return {settings->inventoryList[game->levelId].begin(), settings->inventoryList[game->levelId].begin() + n};
    }
    // Needs a started scene, whose levelId selects the list. The ids have to fit that list, and
    // entries past the new count keep their old values.
    void setItems(const std::vector<int>& ids) {
        settings->inventoryCount[game->levelId] = static_cast<int>(ids.size());
        std::copy(ids.begin(), ids.end(), settings->inventoryList[game->levelId].begin());
    }

    int soundPlays(const std::string& clipPart) const {
        int n = 0;
        for (const auto& p : host.sound.plays()) {
            n += p.clip.find(clipPart) != std::string::npos ? 1 : 0;
        }
        return n;
    }
    // Names and volumes run in parallel, so an index found in one is used in the other. -1 means
    // there is no such layer, which a silent layer at 0 is not.
    float layerVolume(const std::string& layer) const {
        const auto& names = resources.musicManager->getLayerNames();
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (names[i] == layer) {
                return resources.musicManager->getVolumes()[i];
            }
        }
        return -1.0f;
    }

    // The scene's stored slot, as the store holds it after the deferred save has run.
    int storedState(int level, int slot) const {
        // A key looks like level_5_state10. -12345 marks a missing key and sets it apart from a
        // stored 0.
        return host.prefs.getInt("level_" + std::to_string(level) + "_state" + std::to_string(slot), -12345);
    }
    // onFrame does not update the settings, so a test runs the deferred save here, with one update
    // more than SAVE_TIMEOUT.
    void flushSettings() {
        for (int i = 0; i < SettingsManager::SAVE_TIMEOUT + 1; ++i) {
            settings->update();
        }
    }

    void onLaunch() override {}
    void onFrame() override {
        if (game && game->isInitialized()) {
            game->update();
        }
    }
    void onPostRender() override {
        canvas.beginDraw();
        // Set again before the scene draws, so that its layout uses the width of the canvas it is
        // drawn on.
        GameManager::GAME_WIDTH = canvas.getCanvasWidth();
        if (game && game->isInitialized()) {
            game->redraw(canvas);
        }
        canvas.endDraw();
    }
    void onTeardown() override {}

    // Members are destroyed in reverse order, so the scene goes first and the host last.
    // resources, scenes and canvas are built from members declared above them and have to stay
    // below those.
    platform::headless::HeadlessHost host;
    quillmoor::managers::ResourcesManager resources{&host};
    GameAction action;
    std::unique_ptr<SettingsManager> settings;
    std::unique_ptr<quillmoor::managers::RemoteSettingsManager> remote;
    std::unique_ptr<quillmoor::ad::VideoAdManager> ads;
    quillmoor::scenes::ScenesManager scenes{&resources, &action};
    core::graphics::GameCanvas canvas{host, 800, 640};
    std::shared_ptr<core::graphics::TexturesAtlas> atlas;
    std::shared_ptr<const core::graphics::SimpleSprite> itemsSprite;
    Journal journal;
    TestLevel* level = nullptr;
    std::unique_ptr<g::Game> game;

private:
    void moveEvent(float x, float y) {
        // Without a change of place nothing is sent and lastPosition stays, so a release where the
        // finger already was still shows the last drag step: after moves to 300 and 330 it is 30.
        if (x != action.currentPosition.x || y != action.currentPosition.y) {
            action.action = GameAction::TOUCH_MOVE;
            action.lastPosition = action.currentPosition;
            action.currentPosition = {x, y};
            deliver();
        }
    }
    // The fields of `action` have already changed when an event is dropped here, so the next move
    // is measured from the dropped position.
    void deliver() {
        if (game && game->isInitialized()) {
            game->makeAction(action);
        }
    }
};

} // namespace com::velk::testing::game
