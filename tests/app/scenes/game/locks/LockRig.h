/*
 * Opens the two lock games inside a running test level and turns the recorded draw calls back into
 * named pictures with canvas positions. LockFixture registers sounds, builds an atlas and a digit
 * font, then starts the level; openCodeLock and openElock create a lock, give it to the game and
 * return a plain pointer for inspection. Touch helpers aim at the centres of discs and keys. After
 * a frame, drawn() matches each textured draw to an atlas region by its texture coordinates, so
 * the region table serves both to set up the pictures and to recognise them.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/scenes/game/GameTestRig.h"
#include "app/scenes/game/common/MiniGameCodeLock.h"
#include "app/scenes/game/common/MiniGameElock.h"
#include "core/misc/DrawFont.h"

namespace com::velk::testing::game::locks {

using core::graphics::SimpleSprite;
using core::graphics::TexturesAtlas;
using Kind = platform::headless::RecordingRenderDevice::Kind;

// The lock pictures of the tests, at the sizes the generated pack gives them, and a digits sheet
// for the default font (10 cells of 40 x 40, each as wide as its advance, so a centred digit's
// picture is centred on the point the lock gives).
inline const std::vector<Region>& lockRegions() {
    // Each entry is name, x, y, width, height and number of columns. Rectangles must not overlap,
    // because drawn() reports a picture once for every region that contains its corner.
    static const std::vector<Region> regions = {
        {"big_code_lock", 0, 0, 411, 320, 1},      {"big_elock_bg", 420, 0, 414, 380, 1},
        {"big_elock_buttons", 840, 0, 264, 88, 3}, {"big_elock_lights", 840, 100, 128, 20, 2},
        {"big_elock_light_bg", 840, 130, 120, 56, 1}, {"test_digits", 0, 400, 400, 40, 10},
        {"code_back", 0, 450, 310, 190, 1},        {"code_number_bg", 320, 450, 60, 70, 1},
        {"code_top", 400, 450, 411, 60, 1},
    };
    return regions;
}
// Large enough for every region: the keys end at 840 + 264 = 1104 across, and code_back at 450 +
// 190 = 640 down. Enlarge these when a region is added beyond them.
constexpr int LOCK_ATLAS_WIDTH = 1110;
constexpr int LOCK_ATLAS_HEIGHT = 640;

// Level 3's code lock and level 1's keypad, as a level would set them up.
constexpr int CODE_SLOT = 15;
// Indexes the array states, which are read with getArrState and are separate from the single
// values behind getState.
constexpr int CODE_ARR_SLOT = 0;
constexpr int ELOCK_SLOT = 16;
constexpr int HELP_SLOT = 76;

class TestCodeLock : public c::MiniGameCodeLock {
public:
    // Static because it runs while the base is being initialised, before this class's own members
    // exist.
    static Setup setupGame(int arrSlot) { return {{5, 3, 8}, CODE_SLOT, arrSlot}; }

    TestCodeLock(g::Game* game, const std::shared_ptr<TexturesAtlas>& atlas, bool allPictures,
                 int arrSlot = CODE_ARR_SLOT)
        : MiniGameCodeLock(game, setupGame(arrSlot)) {
        // What the base made of the stored digits before this body runs.
        digitsAtConstruction = *getCode();
        helpSettingsId = HELP_SLOT;
        // A null atlas leaves the background unset.
        if (atlas) {
            background = std::make_unique<SimpleSprite>(atlas, "big_code_lock", 1, 1);
        }
        if (allPictures) {
            backSprite = std::make_unique<SimpleSprite>(atlas, "code_back", 1, 1);
            numberBgSprite = std::make_unique<SimpleSprite>(atlas, "code_number_bg", 1, 1);
            topSprite = std::make_unique<SimpleSprite>(atlas, "code_top", 1, 1);
            // These offsets move the background only: on a 1000-wide canvas code_top is drawn at
            // 301, 178 and the background at 311, 172. A numY of 4 puts a digit whose plate starts
            // at 300 at 304.
            backgroundX = 10;
            backgroundY = -6;
            numY = 4;
            numScale = 1.0f;
        }
    }

    // A copy, so later turns of the discs, which change the lock's array in place, leave it alone.
    std::vector<int> digitsAtConstruction;
};

// With a null atlas all four pictures stay unset, which lets a test check the board made by the
// keys and light alone. The number of key columns is a parameter because the test sheet has three
// and the generated packs are cut as one.
class TestElock : public c::MiniGameElock {
public:
    TestElock(g::Game* game, const std::shared_ptr<TexturesAtlas>& atlas, const std::string& code, int color,
              int buttonsCols)
        : MiniGameElock(game, {code, ELOCK_SLOT, color}) {
        helpSettingsId = HELP_SLOT;
        if (atlas) {
            background = std::make_unique<SimpleSprite>(atlas, "big_elock_bg", 1, 1);
            buttonsSprite = std::make_unique<SimpleSprite>(atlas, "big_elock_buttons", buttonsCols, 1);
            lightsSprite = std::make_unique<SimpleSprite>(atlas, "big_elock_lights", 2, 1);
            lightsBgSprite = std::make_unique<SimpleSprite>(atlas, "big_elock_light_bg", 1, 1);
        }
    }
};

// A picture of the lock atlas as a frame drew it: region, frame, and its box in canvas units.
struct Drawn {
    std::string region;
    // Column within the region, counted from 0.
    int frame;
    float left, top, right, bottom;
    float centreX() const { return (left + right) * 0.5f; }
    float centreY() const { return (top + bottom) * 0.5f; }
};

// The game scene over a test level, with the lock pictures, the default font and the lock sounds.
struct LockFixture {
    explicit LockFixture(int canvasWidth = 800) : rig(canvasWidth) {
        rig.host.data.put("Sounds/locks.json",
                          std::string(R"({"sounds": {"snd_complete": {"fileName": "complete"},
                                                     "snd_code_click": {"fileName": "code_click"},
                                                     "snd_code_unlock": {"fileName": "code_unlock"}}})"));
        for (const char* f : {"complete", "code_click", "code_unlock"}) {
            // The bytes are not playable audio; the tests only count plays, by file name.
            rig.host.data.put(std::string("Sounds/") + f + ".ogg", std::string("OggS lock sound"));
        }
        rig.resources.soundsProvider->loadSoundsLib("locks", "Sounds/locks");

        // Every pixel is opaque white, since pictures are told apart by their place in the atlas
        // and not by colour.
        std::vector<std::uint8_t> rgba(static_cast<std::size_t>(LOCK_ATLAS_WIDTH) * LOCK_ATLAS_HEIGHT * 4, 255);
        auto png = platform::PngImage::encode(LOCK_ATLAS_WIDTH, LOCK_ATLAS_HEIGHT, rgba.data()).value();
        atlas = std::make_shared<TexturesAtlas>("locks/images");
        for (const Region& r : lockRegions()) {
            atlas->addTextureSettings(r.name, r.x, r.y, r.width, r.height);
        }
        atlas->setTextureAtlas(rig.host.device.createTexture(png.data(), png.size()));
        // The characters are listed in sheet order, so a digit's frame number equals the digit.
        rig.resources.defaultFont = std::make_unique<core::misc::DrawFont>("0123456789", 0.0f, 20, "", "", true);
        rig.resources.defaultFont->setSprite(std::make_unique<SimpleSprite>(atlas, "test_digits", 10, 1),
                                             std::vector<int>(10, 40));

        game = &rig.startWithTestLevel(3);
        rig.settle();
    }

    TestCodeLock* openCodeLock(bool allPictures = false, int arrSlot = CODE_ARR_SLOT) {
        auto made = std::make_unique<TestCodeLock>(game, atlas, allPictures, arrSlot);
        // Taken before the move empties the unique_ptr. The game owns the lock from then on, so
        // the pointer must not outlive it.
        TestCodeLock* raw = made.get();
        game->openMiniGame(std::move(made), false);
        return raw;
    }
    TestElock* openElock(const std::string& code, bool pictures = true, int color = 0, int buttonsCols = 3) {
        auto made = std::make_unique<TestElock>(game, pictures ? atlas : nullptr, code, color, buttonsCols);
        TestElock* raw = made.get();
        game->openMiniGame(std::move(made), false);
        return raw;
    }
    bool isOpen() const { return game->getMiniGameManager()->isActive(); }

    static float cx() { return static_cast<float>(GameManager::GAME_WIDTH / 2); }
    // The middle of disc i's hit box.
    static float discX(int i) { return cx() - 150.0f + 103.0f * static_cast<float>(i) + 51.0f; }
    // Half way down the disc's box, which runs from 250 to 430.
    static constexpr float DISC_Y = 340.0f;
    // The middle of the key that types digit (1-9).
    static float keyX(int digit) { return cx() - 140.0f + 94.0f * static_cast<float>((digit - 1) % 3) + 46.0f; }
    // Integer division picks the row: digit 5 gives (5 - 1) / 3 = 1, so 206 + 94 + 46 = 346.
    static float keyY(int digit) { return 206.0f + 94.0f * static_cast<float>((digit - 1) / 3) + 46.0f; }

    // The finger goes from press to target in a single move, and the release is at that same
    // point.
    void drag(float x, float fromY, float toY) {
        rig.press(x, fromY);
        rig.moveTo(x, toY);
        rig.release(x, toY);
    }
    // Takes the characters 1 to 9 only; a 0 would be tapped at cx - 188, left of the first column.
    void typeKeys(const std::string& digits) {
        for (char d : digits) {
            rig.tap(keyX(d - '0'), keyY(d - '0'));
        }
    }
    std::vector<int> stored(int arrSlot) const {
        core::misc::IntArray a = game->getArrState(arrSlot);
        // Returns a copy, and gives an empty vector when the slot holds no array.
        return a ? *a : std::vector<int>{};
    }

    // The pictures of an atlas (the lock atlas unless another is given) in the frame just drawn, in
    // drawing order; regions are those of the test atlas unless others are given.
    std::vector<Drawn> drawn(const std::vector<Region>* regions = nullptr, const TexturesAtlas* from = nullptr) {
        if (regions == nullptr) {
            regions = &lockRegions();
        }
        if (from == nullptr) {
            from = atlas.get();
        }
        const float aw = static_cast<float>(from->getWidth());
        const float ah = static_cast<float>(from->getHeight());
        std::vector<Drawn> out;
        const auto& drawer = rig.canvas.getRenderTextureDraw();
        const float cw = static_cast<float>(drawer.getCanvasWidth());
        const float ch = static_cast<float>(drawer.getCanvasHeight());
        for (const auto& d : rig.host.device.draws()) {
            // Other textures, such as those of the scene behind the lock, are skipped.
            if (d.kind != Kind::Textured || d.texVertices.empty() || d.state.texture != from->getTexture().get()) {
                continue;
            }
            // Texture v runs negative downwards, so the smallest u and the largest v mark the
            // picture's top left corner in the atlas.
            float u = 1e9f, v = -1e9f;
            Drawn box{"", 0, 1e9f, 1e9f, -1e9f, -1e9f};
            for (const auto& t : d.texVertices) {
                u = std::min(u, t.u);
                v = std::max(v, t.v);
                // Vertices are fractions of the render target with y pointing up; they are scaled,
                // y is flipped, and the canvas origin is subtracted.
                const float x = t.x * cw - static_cast<float>(drawer.getCanvasX());
                const float y = (1.0f - t.y) * ch - static_cast<float>(drawer.getCanvasY());
                box.left = std::min(box.left, x);
                box.right = std::max(box.right, x);
                box.top = std::min(box.top, y);
                box.bottom = std::max(box.bottom, y);
            }
            // Rounded, not truncated, so a tiny float error at a cell's edge cannot select the
            // neighbouring cell.
            const int px = static_cast<int>(std::lround(u * aw));
            const int py = static_cast<int>(std::lround(-v * ah));
            for (const Region& r : *regions) {
                if (px >= r.x && px < r.x + r.width && py >= r.y && py < r.y + r.height) {
                    box.region = r.name;
                    // The third key frame starts at x = 1016: (1016 - 840) / (264 / 3) = 2. A
                    // region of zero width never passes the test above, so the divisor is not zero
                    // for it.
                    box.frame = (px - r.x) / (r.width / r.cols);
                    out.push_back(box);
                }
            }
        }
        return out;
    }
    std::vector<Drawn> drawnOf(const std::string& region, const std::vector<Region>* regions = nullptr,
                               const TexturesAtlas* from = nullptr) {
        std::vector<Drawn> all = drawn(regions, from);
        // Erasing keeps the rest in drawing order, so results can be indexed by key or disc.
        std::erase_if(all, [&](const Drawn& d) { return d.region != region; });
        return all;
    }

    // Declared first, so it is built before the atlas and destroyed after this fixture's hold on
    // it is released.
    GameRig rig;
    std::shared_ptr<TexturesAtlas> atlas;
    // Not owned; it points at the game that the rig started.
    g::Game* game = nullptr;
};

} // namespace com::velk::testing::game::locks
