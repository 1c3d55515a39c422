#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/GameManager.h"
#include "app/managers/ResourcesManager.h"
#include "app/managers/SettingsManager.h"
#include "app/scenes/ScenesCodes.h"
#include "app/scenes/ScenesManager.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/HelpItem.h"
#include "app/scenes/game/common/Inventory.h"
#include "app/scenes/game/common/MiniGameManager.h"
#include "app/scenes/game/common/SElement.h"
#include "app/scenes/game/common/SLevelHelp.h"
#include "core/graphics/GameCanvas.h"
#include "core/graphics/SimpleSprite.h"
#include "core/graphics/TexturesAtlas.h"
#include "core/graphics/TexturesProvider.h"
#include "core/misc/Common.h"
#include "core/misc/GameAction.h"
#include "core/sounds/SoundsProvider.h"
#include "platform/PngImage.h"
#include "support/LogCapture.h"
#include "support/harness/GameHarness.h"

namespace com::velk::testing {

// One keyed lock of a level's lock board: the middle of its circle (board-local), its slot and its key.
struct KeyedLock {
    int lock;
    float x, y;
    int slot;
    int key;
};

// One level of the whole game on the generated data pack (an 800 x 640 canvas), opened from stored
// slots (and boards), with ways to find, rebuild and tap its elements and to count what they played.
// LevelT is the level's class (with its elementsList), LEVEL its number, LEVEL_WIDTH its panorama.
template <class LevelT, int LEVEL, int WIDTH>
class LevelGameFixture : public ::testing::Test {
protected:
    using SElement = quillmoor::scenes::game::common::SElement;
    static constexpr int LEVEL_NUMBER = LEVEL;
    static constexpr int LEVEL_WIDTH = WIDTH;

    // Starts the game once and waits for the common resources.
    bool startGame() {
        if (!started) {
            started = true;
            h.start();
        }
        return h.runUntil([&] { return h.game().settingsManager != nullptr; }, 300);
    }
    quillmoor::managers::SettingsManager& settings() { return *h.game().settingsManager; }

    // Opens the level from the slots and boards with level x centreLevelX in the middle of the canvas,
    // past the scene's fade-in (which takes no input).
    bool open(const std::map<int, int>& slots, int centreLevelX, const std::map<int, std::vector<int>>& boards = {}) {
        if (!startGame()) {
            return false;
        }
        auto& s = settings();
        s.activeLevel = LEVEL;
        for (const auto& [id, value] : slots) {
            s.setState(LEVEL, id, value);
        }
        for (const auto& [id, cells] : boards) {
            s.setArrState(LEVEL, id, std::make_shared<std::vector<int>>(cells));
        }
        const int scroll = core::misc::Common::mod(centreLevelX - cx(), LEVEL_WIDTH);
        // A stored 0 means "never scrolled" and would put the level at its start.
        s.setState(LEVEL, quillmoor::managers::SettingsManager::STATE_LEVEL_X, scroll == 0 ? 1 : scroll);
        h.scenes().setScene(quillmoor::scenes::ScenesCodes::SCENE_GAME);
        if (!h.runUntilScene(quillmoor::scenes::ScenesCodes::SCENE_GAME, 30)) {
            return false;
        }
        game = h.scenes().sceneAs<quillmoor::scenes::game::Game>();
        if (game == nullptr || !h.runUntil([&] { return game->isInitialized() && !game->isAnimated(); }, 300)) {
            return false;
        }
        level = dynamic_cast<LevelT*>(game->getLevel());
        return level != nullptr && level->elementsList != nullptr;
    }

    template <typename T>
    T* element(int kind) {
        return dynamic_cast<T*>(level->elementsList->findElement(kind));
    }
    // A fresh element of the kind built from the slots as they are now: what a reopened level shows.
    template <typename T>
    std::unique_ptr<T> rebuilt(int kind, int levelX) {
        auto built = level->elementsList->createElement(kind, levelX, 0);
        auto* typed = dynamic_cast<T*>(built.get());
        if (typed == nullptr) {
            return nullptr;
        }
        built.release();
        return std::unique_ptr<T>(typed);
    }

    // Puts the item into the inventory (when it is not there) and selects it; -1 selects nothing.
    void select(int item) {
        if (item >= 0 && !game->inventory->isInventoryItemExist(item)) {
            game->inventory->addItem(item);
        }
        game->inventory->activeItem = item;
    }

    // Screen x of an element-local x.
    int sx(const SElement& e, int localX) const { return game->getDrawX(e.getX()) + localX; }
    // A direct tap on the element, outside the frame loop: whether it took it.
    bool tapElement(SElement& e, int localX, int localY) { return e.hitTest(sx(e, localX), localY); }
    // A tap by mouse through the running game (press and release, two frames).
    void tapAt(const SElement& e, int localX, int localY) {
        h.tap(static_cast<float>(sx(e, localX)), static_cast<float>(localY));
    }
    // Sets the shared pointer record as a drag from start to now would leave it.
    void pointer(float startX, float startY, float x, float y) {
        game->gameAction->startPosition = {startX, startY};
        game->gameAction->currentPosition = {x, y};
    }

    // Plays of clips whose path holds the part.
    int plays(const std::string& clipPart) const {
        int n = 0;
        for (const auto& p : h.host.sound.plays()) {
            n += p.clip.find(clipPart) != std::string::npos ? 1 : 0;
        }
        return n;
    }
    int slot(int id) const { return game->getState(id); }
    quillmoor::scenes::game::common::SMiniGame* miniGame() const {
        return game->getMiniGameManager()->getActiveGame();
    }
    bool miniGameOpen() const { return game->getMiniGameManager()->isActive(); }
    // Left edges (canvas units) of the textured quads one drawing call puts on an 800 x 640 canvas.
    std::vector<float> drawnLefts(const std::function<void(core::graphics::GameCanvas&)>& draw) {
        core::graphics::GameCanvas canvas{h.host, 800, 640};
        h.host.device.beginFrame(800, 640);
        canvas.beginDraw();
        draw(canvas);
        canvas.endDraw();
        h.host.device.endFrame();
        std::vector<float> lefts;
        for (const auto& d : h.host.device.draws()) {
            if (d.kind != platform::headless::RecordingRenderDevice::Kind::Textured || d.texVertices.empty()) {
                continue;
            }
            float left = std::numeric_limits<float>::max();
            for (const auto& v : d.texVertices) {
                left = std::min(left, v.x * 800.0f);
            }
            lefts.push_back(left);
        }
        return lefts;
    }

    struct Drawn {
        // Canvas units of the picture's left and top edges.
        float left;
        float top;
        // Top-left texture pixel of its frame (on a SHEET_SIDE texture).
        int u;
        int v;
        // Its size in canvas units.
        float width = 0.0f;
        float height = 0.0f;
        // The left texture coordinate as drawn, for frames narrower than a pixel of SHEET_SIDE.
        float texLeft = 0.0f;
    };

    // Every textured quad one drawing call put on a canvas of the given width, in drawing order.
    std::vector<Drawn> drawn(const std::function<void(core::graphics::GameCanvas&)>& draw, int width = 800) {
        std::vector<Drawn> result;
        for (const Quad& quad : quads(draw, width)) {
            Drawn one{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                      std::numeric_limits<int>::max(), std::numeric_limits<int>::max()};
            for (std::size_t i = 0; i < quad.vertices.size(); ++i) {
                const auto& vx = quad.vertices[i];
                one.u = std::min(one.u, static_cast<int>(std::lround(vx.u * SHEET_SIDE)));
                one.texLeft = i == 0 ? vx.u : std::min(one.texLeft, vx.u);
                one.v = std::min(one.v, static_cast<int>(std::lround(-vx.v * SHEET_SIDE)));
            }
            one.left = quad.left;
            one.top = quad.top;
            one.width = quad.right - quad.left;
            one.height = quad.bottom - quad.top;
            result.push_back(one);
        }
        return result;
    }

    // Where one drawing call put copies of a region of the atlas, cut cols x rows, as canvas-unit
    // bounds of each copy and the frame it shows, in drawing order.
    struct Placed {
        float left, top, right, bottom;
        int frame;
        core::misc::Vector2 centre() const { return {(left + right) / 2.0f, (top + bottom) / 2.0f}; }
        bool overlaps(float x, float y, float w, float h) const {
            return left < x + w && right > x && top < y + h && bottom > y;
        }
    };
    std::vector<Placed> copiesOf(const core::graphics::TexturesAtlas& atlas, const std::string& region,
                               const std::function<void(core::graphics::GameCanvas&)>& draw, int width = 800,
                               int cols = 1, int rows = 1) {
        std::vector<Placed> result;
        const auto* settings = atlas.getTextureSettings(region);
        EXPECT_NE(settings, nullptr) << region;
        if (settings == nullptr) {
            return result;
        }
        const float aw = static_cast<float>(atlas.getWidth());
        const float ah = static_cast<float>(atlas.getHeight());
        for (const Quad& quad : quads(draw, width)) {
            float u0 = std::numeric_limits<float>::max(), v0 = std::numeric_limits<float>::max();
            float u1 = std::numeric_limits<float>::lowest(), v1 = std::numeric_limits<float>::lowest();
            for (const auto& vx : quad.vertices) {
                u0 = std::min(u0, vx.u * aw);
                u1 = std::max(u1, vx.u * aw);
                v0 = std::min(v0, -vx.v * ah);
                v1 = std::max(v1, -vx.v * ah);
            }
            // The quad's texture lies within the region (a frame of it, or the whole).
            if (u0 > static_cast<float>(settings->x) - 0.5f && v0 > static_cast<float>(settings->y) - 0.5f &&
                u1 < static_cast<float>(settings->x + settings->width) + 0.5f &&
                v1 < static_cast<float>(settings->y + settings->height) + 0.5f) {
                const float fw = static_cast<float>(settings->width) / static_cast<float>(cols);
                const float fh = static_cast<float>(settings->height) / static_cast<float>(rows);
                const int col = static_cast<int>((u0 - static_cast<float>(settings->x) + 0.5f) / fw);
                const int row = static_cast<int>((v0 - static_cast<float>(settings->y) + 0.5f) / fh);
                result.push_back({quad.left, quad.top, quad.right, quad.bottom, row * cols + col});
            }
        }
        return result;
    }

    // A 64 x 64 texture whose region "sheet" (60 x 60 at the origin) is cut in test sprites.
    static constexpr int SHEET_SIDE = 64;
    std::shared_ptr<core::graphics::TexturesAtlas> sheetAtlas() {
        std::vector<std::uint8_t> rgba(static_cast<std::size_t>(SHEET_SIDE) * SHEET_SIDE * 4, 255);
        auto png = platform::PngImage::encode(SHEET_SIDE, SHEET_SIDE, rgba.data()).value();
        auto atlas = std::make_shared<core::graphics::TexturesAtlas>("sheet");
        atlas->addTextureSettings("sheet", 0, 0, 60, 60);
        atlas->setTextureAtlas(h.host.device.createTexture(png.data(), png.size()));
        return atlas;
    }

    static int cx() { return quillmoor::GameManager::GAME_WIDTH / 2; }

    // The help step the help would point at next.
    int nextHelpStep() {
        quillmoor::scenes::game::common::SLevelHelp& help = *game->help;
        help.activeHelp = 0;
        help.activateNextAvailable();
        return help.activeHelp;
    }
    // Help step n, counted from 1.
    const quillmoor::scenes::game::common::HelpItem& helpStep(int n) const {
        return *game->help->getHelpList()[static_cast<std::size_t>(n - 1)];
    }

    // One tiling of a strip across the canvas: the strip, the level's scroll, its parallax and the
    // left edges of the columns it draws.
    struct TiledCase {
        const core::graphics::SimpleSprite* sprite;
        float levelX;
        float parralax;
        std::vector<float> lefts;
    };
    // Each strip, tiled at its scroll and parallax, draws its columns at the given left edges.
    void expectTiledLefts(const std::vector<TiledCase>& cases) {
        for (const TiledCase& c : cases) {
            SCOPED_TRACE("levelX " + std::to_string(c.levelX) + " parralax " + std::to_string(c.parralax));
            game->levelX = c.levelX;
            const std::vector<float> lefts = drawnLefts(
                [&](core::graphics::GameCanvas& canvas) { level->drawTiledBg(canvas, c.sprite, 0.0f, c.parralax); });
            ASSERT_EQ(lefts.size(), c.lefts.size());
            for (std::size_t i = 0; i < lefts.size(); ++i) {
                EXPECT_NEAR(lefts[i], c.lefts[i], 0.01f) << "column " << i;
            }
        }
    }

    // The level's scene made and destroyed before its data arrived, framesBeforeDestroy frames after it
    // was made, and either kept a while or freed at once: it keeps nothing of what arrives later. The
    // atlases (atlasUrls) that finish afterwards are dropped, the sound library goes, and the level is
    // never built.
    void expectLeftEarlyKeepsNothingThatArrivesLater(const std::vector<std::string>& atlasUrls,
                                                     int framesBeforeDestroy, bool freeAtOnce) {
        ASSERT_TRUE(startGame());
        auto& provider = *h.game().resourcesManager->texturesProvider;
        std::vector<std::weak_ptr<core::graphics::TexturesAtlas>> arrived;
        const auto handle = provider.onTexturesAtlasLoaded.add(
            [&](const std::string& url, const std::shared_ptr<core::graphics::TexturesAtlas>& atlas) {
                if (std::find(atlasUrls.begin(), atlasUrls.end(), url) != atlasUrls.end()) {
                    arrived.push_back(atlas);
                }
            });
        settings().activeLevel = LEVEL;
        auto scene = std::make_unique<quillmoor::scenes::game::Game>(&h.scenes());
        auto* early = dynamic_cast<LevelT*>(scene->getLevel());
        ASSERT_NE(early, nullptr);
        h.frames(framesBeforeDestroy);
        ASSERT_FALSE(early->levelResources->isReady());
        scene->destroy();
        if (freeAtOnce) {
            scene.reset();
        }
        h.frames(60);
        if (scene) {
            EXPECT_FALSE(early->levelResources->isReady());
            EXPECT_EQ(early->elementsList, nullptr);
            EXPECT_FALSE(scene->isLevelReady());
            scene.reset();
            h.frames(2);
        }
        provider.onTexturesAtlasLoaded.remove(handle);
        EXPECT_EQ(arrived.size(), atlasUrls.size()) << "the loads were under way and did finish";
        for (const auto& atlas : arrived) {
            EXPECT_TRUE(atlas.expired());
        }
        const auto& libs = h.game().resourcesManager->soundsProvider->getCachedLibs();
        EXPECT_TRUE(std::none_of(libs.begin(), libs.end(), [](const auto& lib) { return lib->getId() == "level"; }));
    }

    // Each keyed lock of the board tried with nothing selected, with another lock's key and with an
    // item that is no key: only its own key opens it, is used up and stored; the others click, shake
    // the lock and keep the selection. tap(x, y) taps the board at a board-local point; afterEachLock
    // checks what the level adds once a lock has opened.
    template <class Board, class Tap>
    void expectEachLockOpensOnlyWithItsOwnKey(Board& board, const std::vector<KeyedLock>& locks, int notAKey,
                                              Tap tap, const std::function<void()>& afterEachLock = {}) {
        for (const KeyedLock& c : locks) {
            SCOPED_TRACE("lock " + std::to_string(c.lock));
            // The keys run in lock order: the key before it, and for the first lock the last one's.
            const int wrongKey = c.key == locks.front().key ? locks.back().key : c.key - 1;
            for (int selection : {-1, wrongKey, notAKey}) {
                SCOPED_TRACE("selected " + std::to_string(selection));
                select(selection);
                const int clicks = plays("snd_click");
                tap(c.x, c.y);
                EXPECT_FALSE(board.getLock(c.lock).unlocked);
                EXPECT_TRUE(board.getLock(c.lock).isShaken());
                EXPECT_EQ(plays("snd_click"), clicks + 1);
                EXPECT_EQ(game->inventory->activeItem, selection);
                EXPECT_EQ(slot(c.slot), 0);
                h.frames(20);
            }
            select(c.key);
            const int unlocks = plays("snd_unlock");
            tap(c.x, c.y);
            EXPECT_TRUE(board.getLock(c.lock).unlocked);
            EXPECT_EQ(plays("snd_unlock"), unlocks + 1);
            EXPECT_EQ(slot(c.slot), 1);
            EXPECT_FALSE(game->inventory->isInventoryItemExist(c.key));
            // The other locks are untouched.
            for (const KeyedLock& other : locks) {
                if (other.lock > c.lock) {
                    EXPECT_FALSE(board.getLock(other.lock).unlocked) << "lock " << other.lock;
                }
            }
            if (afterEachLock) {
                afterEachLock();
            }
        }
    }

    GameHarness h;
    quillmoor::scenes::game::Game* game = nullptr;
    LevelT* level = nullptr;

private:
    // One textured picture as drawn: its vertices and its canvas-unit bounds.
    struct Quad {
        std::vector<platform::TexVertex> vertices;
        float left, top, right, bottom;
    };
    std::vector<Quad> quads(const std::function<void(core::graphics::GameCanvas&)>& draw, int width) {
        // The canvas takes its width from the screen's shape.
        const int savedW = h.host.app.width;
        const int savedH = h.host.app.height;
        h.host.app.width = width * 2;
        h.host.app.height = 1280;
        core::graphics::GameCanvas canvas{h.host, width, 640};
        h.host.device.beginFrame(width * 2, 1280);
        canvas.beginDraw();
        draw(canvas);
        canvas.endDraw();
        h.host.device.endFrame();
        h.host.app.width = savedW;
        h.host.app.height = savedH;
        std::vector<Quad> result;
        for (const auto& d : h.host.device.draws()) {
            if (d.kind != platform::headless::RecordingRenderDevice::Kind::Textured || d.texVertices.empty()) {
                continue;
            }
            // A picture is two triangles, a mesh triangle one: a batch splits into pictures of six
            // vertices, or of three when it holds single triangles.
            const std::size_t step = d.texVertices.size() % 6 == 0 ? 6 : 3;
            for (std::size_t q = 0; q + step <= d.texVertices.size(); q += step) {
                Quad one{{d.texVertices.begin() + static_cast<std::ptrdiff_t>(q),
                          d.texVertices.begin() + static_cast<std::ptrdiff_t>(q + step)},
                         std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                         std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
                for (const auto& vx : one.vertices) {
                    const float px = vx.x * static_cast<float>(width);
                    const float py = (1.0f - vx.y) * 640.0f;
                    one.left = std::min(one.left, px);
                    one.top = std::min(one.top, py);
                    one.right = std::max(one.right, px);
                    one.bottom = std::max(one.bottom, py);
                }
                result.push_back(std::move(one));
            }
        }
        return result;
    }

    bool started = false;
};

// Opens the level in every language, on a fresh game each, and fails on every log line that says a
// picture, sound, text or data file it asked for was not found.
inline void expectLevelFindsItsDataInEveryLanguage(int level) {
    for (const std::string& lang : quillmoor::managers::ResourcesManager::LANGUAGES) {
        SCOPED_TRACE(lang);
        LogCapture log;
        GameHarness game;
        game.host.prefs.setString("langCode", lang);
        game.start();
        ASSERT_TRUE(game.runUntil([&] { return game.game().settingsManager != nullptr; }, 300));
        game.game().settingsManager->activeLevel = level;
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

} // namespace com::velk::testing
