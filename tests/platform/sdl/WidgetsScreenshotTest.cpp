/*
 * Plays a fixed script of widget events in an SDL host, saves six screenshots and measures
 * coloured areas in them to check each step of the story. WidgetPictures paints the key, door,
 * lock and box in flat colours that the pixel search can tell apart, while the two pets use the
 * armatures and atlas from the data directory, which arrive while the frames are already running.
 * WidgetsScreen advances the script by counting frames, so the event frames, the screenshot frames
 * and the expected positions depend on one another and have to be changed together. Its public
 * fields carry the outcome of the run back to the test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "GlTestWindow.h"
#include "app/scenes/game/common/CharacterAnimation.h"
#include "app/scenes/game/common/ItemDoor.h"
#include "app/scenes/game/common/ItemDropDown.h"
#include "app/scenes/game/common/ItemLock.h"
#include "core/graphics/ArmatureLoader.h"
#include "core/graphics/GameCanvas.h"
#include "core/graphics/SimpleSprite.h"
#include "core/graphics/TexturesAtlas.h"
#include "core/graphics/TexturesProvider.h"
#include "core/misc/Math.h"
#include "platform/PngImage.h"
#include "platform/sdl/SdlHost.h"

using com::velk::core::graphics::ArmatureComponent;
using com::velk::core::graphics::ArmatureLoader;
using com::velk::core::graphics::GameCanvas;
using com::velk::core::graphics::SimpleSprite;
using com::velk::core::graphics::TexturesAtlas;
using com::velk::core::graphics::TexturesProvider;
using com::velk::core::misc::Color;
using com::velk::core::misc::Math;
using com::velk::platform::PngImage;
using com::velk::platform::sdl::EngineOptions;
using com::velk::platform::sdl::SdlHost;
using com::velk::quillmoor::scenes::game::common::CharacterAnimation;
using com::velk::quillmoor::scenes::game::common::ItemDoor;
using com::velk::quillmoor::scenes::game::common::ItemDropDown;
using com::velk::quillmoor::scenes::game::common::ItemLock;

namespace {

// Channels are plain ints, so differences between two colours can go negative before std::abs is
// taken.
struct Rgb {
    int r, g, b;
};
// Any two of these colours differ by more than find's default tolerance of 12 in at least one
// channel. The closest pair is KEY and LOCK_OPEN, which differ by 60 in green.
constexpr Rgb KEY{255, 200, 0};
constexpr Rgb DOOR_SHUT{40, 90, 230};
constexpr Rgb DOOR_OPEN{40, 200, 90};
constexpr Rgb LOCK_SHUT{220, 40, 40};
constexpr Rgb LOCK_OPEN{255, 140, 0};
constexpr Rgb BOX{190, 190, 200};

// Layout of the test screen (1000 x 640 canvas units, one unit a pixel).
constexpr int FLOOR_Y = 600;
constexpr int KEY_ELEMENT_X = 100;
constexpr int SCREEN_W = 1000;
constexpr int DOOR_X = 300, DOOR_Y = 300;
constexpr int LOCK_X = 460, LOCK_Y = 330;
constexpr int BOX_X = 20, BOX_Y = 20;
constexpr int VAROD_X = 650, ZUVU_X = 880;
// Varod's shoulders stand 135 units above his feet: his hands hang below them unless he waves.
constexpr int VAROD_SHOULDER_Y = FLOOR_Y - 135;

// Frames of the script: key released at once, door opened, lock unlocked, Varod waves, key taken.
constexpr int DOOR_OPEN_FRAME = 21;
constexpr int UNLOCK_FRAME = 38;
constexpr int WAVE_FRAME = 60;
constexpr int PICK_FRAME = 70;

// The pictures of the widgets, painted here: a key, a door leaf (shut side, open side), a padlock
// (shut, open) and an inventory box.
class WidgetPictures {
public:
    // The pictures lie side by side from x = 0 to 479, and the tallest, the door, takes 200 rows,
    // so all fit in 512 x 256. The rectangles given to addTextureSettings in onLaunch must match
    // the places painted here.
    static constexpr int W = 512, H = 256;

    // The sheet starts fully transparent, and pixels for which a painter returns nullopt stay that
    // way.
    WidgetPictures() : rgba(static_cast<std::size_t>(W) * H * 4, 0) {
        // Key, 40 x 60: a ring on top of a shaft with two teeth.
        paint(0, 0, 40, 60, [](int x, int y) {
            // The centre 19.5 is the middle of a 40-pixel width, between pixels 19 and 20.
            const float dx = static_cast<float>(x) - 19.5f, dy = static_cast<float>(y) - 13.5f;
            const float d = std::sqrt(dx * dx + dy * dy);
            const bool ring = d < 13.0f && d > 5.0f;
            // The shaft starts at row 24 while the ring reaches row 26, so the two overlap and
            // leave no gap.
            const bool shaft = x >= 16 && x < 24 && y >= 24 && y < 60;
            const bool teeth = x >= 24 && x < 34 && ((y >= 44 && y < 49) || (y >= 53 && y < 58));
            return ring || shaft || teeth ? std::optional<Rgb>(KEY) : std::nullopt;
        });
        // Door leaf, 2 frames of 120 x 200, each with a frame and a knob.
        for (int f = 0; f < 2; ++f) {
            const Rgb body = f == 0 ? DOOR_SHUT : DOOR_OPEN;
            paint(40 + f * 120, 0, 120, 200, [body, f](int x, int y) {
                if (x < 4 || y < 4 || x >= 116 || y >= 196) {
                    // The edge has a third of the body colour, (13, 30, 76) for the shut side.
                    // That is outside find's tolerance, so searches for the door measure the inner
                    // panel of 112 x 192 and not the whole leaf.
                    return std::optional<Rgb>(Rgb{body.r / 3, body.g / 3, body.b / 3});
                }
                // The knob changes sides between the two frames. It covers 11 x 11 pixels in the
                // middle rows, so the other rows still give the panel's full width.
                const int knobX = f == 0 ? 100 : 20;
                if (std::abs(x - knobX) < 6 && std::abs(y - 100) < 6) {
                    return std::optional<Rgb>(Rgb{240, 240, 240});
                }
                return std::optional<Rgb>(body);
            });
        }
        // Padlock, 2 frames of 50 x 60: body and shackle, the open one lifted to one side.
        for (int f = 0; f < 2; ++f) {
            const Rgb body = f == 0 ? LOCK_SHUT : LOCK_OPEN;
            paint(280 + f * 50, 0, 50, 60, [body, f](int x, int y) {
                if (x >= 5 && x < 45 && y >= 26 && y < 58) {
                    return std::optional<Rgb>(body);
                }
                // Adding 8 to y moves the open shackle up by 8 pixels: its centre is at row 18
                // instead of 26. The test x < 30 below then cuts off its right leg.
                const int shift = f == 0 ? 0 : 8;
                const float dx = static_cast<float>(x) - 24.5f, dy = static_cast<float>(y + shift) - 26.0f;
                const float d = std::sqrt(dx * dx + dy * dy);
                if (y + shift < 27 && d > 10.0f && d < 16.0f && (f == 0 || x < 30)) {
                    return std::optional<Rgb>(Rgb{120, 120, 130});
                }
                return std::optional<Rgb>();
            });
        }
        // Inventory box, 100 x 100: a light frame.
        paint(380, 0, 100, 100, [](int x, int y) {
            const bool edge = x < 5 || y < 5 || x >= 95 || y >= 95;
            return edge ? std::optional<Rgb>(BOX) : std::optional<Rgb>(Rgb{60, 60, 70});
        });
    }

    // Gives an empty vector when encoding fails.
    std::vector<std::uint8_t> png() const { return PngImage::encode(W, H, rgba.data()).value_or(std::vector<std::uint8_t>{}); }

private:
    // Calls at with coordinates relative to the picture's own corner, so a painter needn't know
    // where in the sheet it lies. Nothing is clipped: left + w must not exceed W, nor top + h
    // exceed H.
    void paint(int left, int top, int w, int h, const std::function<std::optional<Rgb>(int, int)>& at) {
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                if (auto c = at(x, y)) {
                    std::uint8_t* p = &rgba[(static_cast<std::size_t>(top + y) * W + left + x) * 4];
                    p[0] = static_cast<std::uint8_t>(c->r);
                    p[1] = static_cast<std::uint8_t>(c->g);
                    p[2] = static_cast<std::uint8_t>(c->b);
                    p[3] = 255;
                }
            }
        }
    }

    std::vector<std::uint8_t> rgba;
};

// A pet that can be told to start one of its actions now; the cycle then goes on as usual.
class Pet : public CharacterAnimation {
public:
    Pet() : CharacterAnimation(nullptr) {}
    // Sets actionId together with the animation, so the inherited state names the action being
    // shown. act(2) plays the animation called ACTION_PREFIX followed by 2.
    void act(int action) {
        actionId = action;
        animation().play(ACTION_PREFIX + std::to_string(action), 1);
    }
};

// A key dropping from high up, bouncing and being picked up into a box; a door flipping open; a lock
// blinking away; Varod and Zuvu idling, and Varod waving.
class WidgetsScreen : public com::velk::platform::HostListener {
public:
    explicit WidgetsScreen(SdlHost& host) : host(host) {}

    void onLaunch() override {
        canvas = std::make_unique<GameCanvas>(host, SCREEN_W, 640);
        WidgetPictures pictures;
        const std::vector<std::uint8_t> png = pictures.png();
        atlas = std::make_shared<TexturesAtlas>("widgets");
        // The door and lock regions cover both of their frames, 2 x 120 and 2 x 50 pixels wide;
        // the sprites made below split them into two columns.
        atlas->addTextureSettings("key", 0, 0, 40, 60);
        atlas->addTextureSettings("door", 40, 0, 240, 200);
        atlas->addTextureSettings("lock", 280, 0, 100, 60);
        atlas->addTextureSettings("box", 380, 0, 100, 100);
        atlas->setTextureAtlas(host.renderDevice().createTexture(png.data(), png.size()));
        keySprite = std::make_unique<SimpleSprite>(atlas, "key", 1, 1);
        doorSprite = std::make_unique<SimpleSprite>(atlas, "door", 2, 1);
        lockSprite = std::make_unique<SimpleSprite>(atlas, "lock", 2, 1);
        boxSprite = std::make_unique<SimpleSprite>(atlas, "box", 1, 1);
        // The widgets get raw pointers to sprites that this screen owns. The sprites are declared
        // before the widgets, so the widgets are destroyed first.
        key = std::make_unique<ItemDropDown>(keySprite.get(), 0.0f, 400.0f, static_cast<float>(FLOOR_Y), 1.0f);
        door = std::make_unique<ItemDoor>(doorSprite.get(), true, false, 0.0f);
        lock = std::make_unique<ItemLock>(lockSprite.get(), 2, false);

        provider = std::make_unique<TexturesProvider>(host);
        // Registered before the load is requested, so a report made during that call is not
        // missed.
        provider->onTexturesAtlasLoaded.add([this](const std::string& url, const std::shared_ptr<TexturesAtlas>& a) {
            if (url == "level_common/images") {
                commonAtlas = a;
                // Set even when the atlas pointer is null: a failed load then still leads to
                // buildPets, which records the problem, instead of leaving the screen waiting
                // until the run ends.
                commonReported = true;
            }
        });
        provider->loadTexturesAtlas("level_common/images", false);
        varodLoader = std::make_unique<ArmatureLoader>(host);
        zuvuLoader = std::make_unique<ArmatureLoader>(host);
        varodLoader->load("gameVarod_ske");
        zuvuLoader->load("gameZuvu_ske");
    }

    void onFrame() override {
        // Counted before anything else, so the first call is frame 1. Events are handled ahead of
        // the updates below, so a widget already advances on the frame of its event.
        ++frame;
        // The atlas and both armature files are polled here because they may finish in any order.
        // The pets have to be ready before the first screenshot, at frame 20, since the test looks
        // for them in every picture.
        if (!petsBuilt && commonReported && varodLoader->loaded && zuvuLoader->loaded) {
            buildPets();
        }
        if (frame == 1) {
            key->setActive(true);
        }
        if (frame == DOOR_OPEN_FRAME) {
            door->open();
        }
        if (frame == UNLOCK_FRAME) {
            lock->unlock();
        }
        // If the pets are not built by this frame the wave is skipped and not made up for later.
        if (frame == WAVE_FRAME && varod) {
            varod->act(2);
        }
        // The last two arguments of hitTest are the element's position, the same (KEY_ELEMENT_X,
        // 0) that key->draw gets; the tap itself is in screen coordinates. Were the two positions
        // to differ, the tap would miss the key as drawn.
        if (frame == PICK_FRAME) {
            // A tap on the key where it lies, 20 units above its foot.
            keyTaken = key->hitTest(KEY_ELEMENT_X + key->getX(), key->getY() - 20, KEY_ELEMENT_X, 0);
            if (keyTaken) {
                key->setActive(false);
            }
        }
        key->update();
        door->update();
        lock->update();
        // One test is enough for both pets, since buildPets creates them together.
        if (varod) {
            varod->update();
            zuvu->update();
        }
    }

    void onPostRender() override {
        canvas->beginDraw();
        canvas->drawColorRectangle({0.12f, 0.12f, 0.16f, 1.0f}, {0, 0}, {SCREEN_W, 640});
        canvas->drawColorRectangle({0.2f, 0.3f, 0.2f, 1.0f}, {0, FLOOR_Y}, {SCREEN_W, 40});
        boxSprite->draw(*canvas, BOX_X, BOX_Y, 0);
        if (keyTaken) {
            // Offsets 30 and 20 centre the 40 x 60 key in the 100 x 100 box: (100 - 40) / 2 and
            // (100 - 60) / 2.
            keySprite->draw(*canvas, BOX_X + 30, BOX_Y + 20, 0);
        }
        door->draw(*canvas, DOOR_X, DOOR_Y, 0, 1);
        lock->draw(*canvas, LOCK_X, LOCK_Y);
        if (varod) {
            varod->draw(*canvas, VAROD_X, FLOOR_Y, {1.0f, 1.0f});
            zuvu->draw(*canvas, ZUVU_X, FLOOR_Y, {1.0f, 1.0f});
        }
        // Called on every frame, also after the key is taken; setActive(false) is what has to make
        // it vanish, and the last screenshot checks that. Drawn last, the key lies over the other
        // things.
        key->draw(*canvas, KEY_ELEMENT_X, 0, 0);
        canvas->endDraw();
    }
    void onTeardown() override {}

    bool petsBuilt = false;
    bool keyTaken = false;
    // Stays empty unless buildPets fails; the test prints it.
    std::string problem;

private:
    void buildPets() {
        // Set before anything can fail, so the build is tried only once. The test can thus tell
        // data that never arrived, where this is still false, from data that arrived but could not
        // be used, where problem is filled.
        petsBuilt = true;
        if (!commonAtlas) {
            problem = "level_common/images did not load";
            return;
        }
        const std::vector<const char*> parts = {
            "varod_body", "varod_eye",  "varod_eye_point", "varod_hand", "varod_head", "varod_leg",
            "varod_mouth", "varod_shadow", "varod_tail", "zuvu_bant",  "zuvu_body", "zuvu_eye",
            "zuvu_eye_point", "zuvu_hand", "zuvu_head", "zuvu_leg1", "zuvu_leg2", "zuvu_mouth",
            "zuvu_shadow", "zuvu_tail"};
        ArmatureComponent::SpritesTable table;
        for (const char* part : parts) {
            const std::string name = part;
            // Eyes and mouths are sheets of one column and three rows, the other parts single
            // pictures. A name such as varod_eye_point does not end in _eye, so it counts as
            // single.
            const bool sheet = name.ends_with("_eye") || name.ends_with("_mouth");
            sprites.push_back(sheet ? std::make_unique<SimpleSprite>(commonAtlas, name, 1, 3, 0, 1, 0, 2)
                                    : std::make_unique<SimpleSprite>(commonAtlas, name, 1, 1));
            // The table keeps raw pointers. They stay valid while sprites grows, because the
            // vector moves the unique_ptrs and not the sprites they own.
            table[name] = sprites.back().get();
        }
        // Both loaders get the same table, which holds the parts of both pets. If Varod's init
        // fails, Zuvu's is not tried.
        if (!varodLoader->init("", 1.0f, table) || !zuvuLoader->init("", 1.0f, table)) {
            problem = "the pets' armature data did not load";
            return;
        }
        // A fixed seed, set before the pets exist, so numbers drawn from Math start from the same
        // point in each run.
        Math::seed(3);
        varod = std::make_unique<Pet>();
        zuvu = std::make_unique<Pet>();
        varodLoader->initArmatureComponent(*varod, "Armature", "", "");
        zuvuLoader->initArmatureComponent(*zuvu, "Armature", "", "");
        if (!varod->armature() || !zuvu->armature()) {
            problem = "the pets' armatures did not build";
        }
    }

    SdlHost& host;
    int frame = 0;
    std::unique_ptr<GameCanvas> canvas;
    std::shared_ptr<TexturesAtlas> atlas;
    std::unique_ptr<SimpleSprite> keySprite, doorSprite, lockSprite, boxSprite;
    std::unique_ptr<ItemDropDown> key;
    std::unique_ptr<ItemDoor> door;
    std::unique_ptr<ItemLock> lock;
    std::unique_ptr<TexturesProvider> provider;
    std::shared_ptr<TexturesAtlas> commonAtlas;
    bool commonReported = false;
    std::unique_ptr<ArmatureLoader> varodLoader, zuvuLoader;
    // Declared before the pets, so these sprites outlive the armatures drawn with them.
    std::vector<std::unique_ptr<SimpleSprite>> sprites;
    std::unique_ptr<Pet> varod, zuvu;
};

// Pixels of a screenshot within a rectangle that match a colour.
struct Found {
    int count = 0;
    // The bounds start inverted, so the first match sets all four. With no match they keep these
    // values, and bottom = -1 fails any check that the key is below some row.
    int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
    // Both ends are inclusive, hence the + 1: columns 302 to 346 are 45 wide. Without the count
    // test an empty result would give a large negative width.
    int width() const { return count ? right - left + 1 : 0; }
};

// Searches x0 to x1 - 1 and y0 to y1 - 1, cut to the picture, so a rectangle may reach past its
// edges. Each channel must be within the tolerance by itself: at 12, KEY's green of 200 accepts
// 188 to 212.
Found find(const PngImage& image, Rgb colour, int x0, int y0, int x1, int y1, int tolerance = 12) {
    Found f;
    for (int y = std::max(0, y0); y < std::min(image.height, y1); ++y) {
        for (int x = std::max(0, x0); x < std::min(image.width, x1); ++x) {
            const std::uint8_t* p = &image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4];
            if (std::abs(p[0] - colour.r) <= tolerance && std::abs(p[1] - colour.g) <= tolerance &&
                std::abs(p[2] - colour.b) <= tolerance) {
                ++f.count;
                f.left = std::min(f.left, x);
                f.right = std::max(f.right, x);
                f.top = std::min(f.top, y);
                f.bottom = std::max(f.bottom, y);
            }
        }
    }
    return f;
}

std::optional<PngImage> readPng(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return PngImage::decode(bytes.data(), bytes.size());
}

// The colour of a region's middle (a picture is shaped, its corners may be clear) in the pack's common
// level atlas.
std::optional<Rgb> regionColour(const std::string& dataDir, const std::string& region) {
    std::ifstream json(dataDir + "/Images/level_common/images.json");
    const std::string text((std::istreambuf_iterator<char>(json)), std::istreambuf_iterator<char>());
    // With exceptions turned off, bad JSON gives a discarded value instead of throwing. A file
    // that can't be opened leaves the text empty, which ends the same way.
    const auto tree = nlohmann::ordered_json::parse(text, nullptr, false);
    auto image = readPng(dataDir + "/Images/level_common/images.png");
    if (tree.is_discarded() || !image || !tree.contains("frames") || !tree["frames"].contains(region)) {
        return std::nullopt;
    }
    const auto& frame = tree["frames"][region]["frame"];
    // The middle is the corner plus half the size, rounded down: x = 10 with w = 21 gives column
    // 20.
    const int x = frame.value("x", 0) + frame.value("w", 0) / 2;
    const int y = frame.value("y", 0) + frame.value("h", 0) / 2;
    if (x >= image->width || y >= image->height) {
        return std::nullopt;
    }
    const std::uint8_t* p = &image->rgba[(static_cast<std::size_t>(y) * image->width + x) * 4];
    return Rgb{p[0], p[1], p[2]};
}

} // namespace

// Leaves build/screenshots/widgets_*.png for a person to look at, and checks each story beat.
TEST(WidgetsScreenshot, KeyFallsBouncesAndIsTakenDoorFlipsLockBlinksAndThePetsMove) {
    QM_REQUIRE_DISPLAY();
    const std::string dataDir = QM_DATA_DIR;
    const std::string dir = dataDir + "/../screenshots";
    std::filesystem::create_directories(dir);
    struct Shot {
        int frame;
        std::string name;
    };
    // The frames are tied to the script: 20 comes just before the door opens at 21, 23 catches it
    // turning, 42 to 49 follow the unlocking at 38, and 90 comes after the wave at 60 and the pick
    // at 70. All lie below the 92 frames of the run.
    const std::vector<Shot> shots = {{20, "widgets_1_falling"}, {23, "widgets_2_door_turning"},
                                     {42, "widgets_3_bounce_unlock"}, {47, "widgets_4_lock_hidden"},
                                     {49, "widgets_5_lock_shown"}, {90, "widgets_6_taken_waving"}};
    EngineOptions options;
    options.windowWidth = SCREEN_W;
    options.windowHeight = 640;
    options.dataDir = dataDir;
    options.prefsDir = dir + "/prefs";
    options.frames = 92;
    for (const Shot& s : shots) {
        // Old pictures are removed first, so readPng cannot pick up one from an earlier run.
        std::filesystem::remove(dir + "/" + s.name + ".png");
        options.screenshots.push_back({static_cast<std::uint64_t>(s.frame), dir + "/" + s.name + ".png"});
    }
    bool keyTaken = false;
    bool petsBuilt = false;
    std::string problem;
    {
        SdlHost host(options);
        ASSERT_TRUE(host.open());
        WidgetsScreen screen(host);
        ASSERT_EQ(host.run(screen), 0);
        // Copied out here because the screen and the host end with this block; the pictures are
        // read only afterwards.
        keyTaken = screen.keyTaken;
        petsBuilt = screen.petsBuilt;
        problem = screen.problem;
    }
    ASSERT_TRUE(petsBuilt) << "the pets' data never arrived";
    ASSERT_EQ(problem, "");
    EXPECT_TRUE(keyTaken) << "the tap on the landed key missed it";

    std::vector<PngImage> images;
    for (const Shot& s : shots) {
        auto image = readPng(dir + "/" + s.name + ".png");
        ASSERT_TRUE(image) << s.name;
        images.push_back(std::move(*image));
    }
    // The key's column beside the door; the door; the lock; the box.
    auto keyOnScene = [&](const PngImage& im) { return find(im, KEY, 60, 150, 190, FLOOR_Y + 5); };
    auto doorShut = [&](const PngImage& im) { return find(im, DOOR_SHUT, DOOR_X - 130, DOOR_Y, DOOR_X + 130, DOOR_Y + 200); };
    auto doorOpen = [&](const PngImage& im) { return find(im, DOOR_OPEN, DOOR_X - 130, DOOR_Y, DOOR_X + 130, DOOR_Y + 200); };
    auto lockShut = [&](const PngImage& im) { return find(im, LOCK_SHUT, LOCK_X - 5, LOCK_Y - 5, LOCK_X + 60, LOCK_Y + 70); };
    auto lockOpen = [&](const PngImage& im) { return find(im, LOCK_OPEN, LOCK_X - 5, LOCK_Y - 5, LOCK_X + 60, LOCK_Y + 70); };
    auto keyInBox = [&](const PngImage& im) { return find(im, KEY, BOX_X, BOX_Y, BOX_X + 100, BOX_Y + 100); };

    // 1: the key in mid-fall, the door shut, the lock shut.
    const Found falling = keyOnScene(images[0]);
    // The painted key has roughly 830 pixels, so 300 leaves room for edges blended in drawing.
    EXPECT_GT(falling.count, 300);
    EXPECT_LT(falling.bottom, FLOOR_Y - 40) << "in the air";
    EXPECT_GT(falling.bottom, 420) << "already falling";
    EXPECT_GT(doorShut(images[0]).width(), 100);
    EXPECT_EQ(doorOpen(images[0]).count, 0);
    EXPECT_GT(lockShut(images[0]).count, 500);
    EXPECT_EQ(keyInBox(images[0]).count, 0);

    // 2: the door leaf has narrowed to 40 % of its width, still showing its shut side at the hinge (its
    // coloured panel sits inside a 4-pixel frame); the key is lower.
    const Found turning = doorShut(images[1]);
    // The panel is 120 - 2 * 4 = 112 pixels wide, and 40 % of that is 44.8. The 4-pixel edge
    // shrinks to 1.6, which puts the panel's left side about 2 pixels right of the hinge.
    EXPECT_NEAR(turning.width(), 45, 4);
    EXPECT_NEAR(turning.left, DOOR_X + 2, 3);
    EXPECT_EQ(doorOpen(images[1]).count, 0);
    EXPECT_GT(keyOnScene(images[1]).bottom, falling.bottom);

    // 3: the key hops up from its first bounce; the door stands open, mirrored to the hinge's left; the
    // unlocked lock still shows, in its opened look.
    const Found bouncing = keyOnScene(images[2]);
    EXPECT_GT(bouncing.count, 300);
    EXPECT_LT(bouncing.bottom, FLOOR_Y - 3) << "off the floor again";
    EXPECT_GT(bouncing.bottom, FLOOR_Y - 40);
    const Found open = doorOpen(images[2]);
    EXPECT_GT(open.width(), 100);
    // The mirrored leaf covers columns 180 to 299. Its 4-pixel edge takes 296 to 299, so the panel
    // ends at 295, which is DOOR_X - 5.
    EXPECT_NEAR(open.right, DOOR_X - 5, 3);
    EXPECT_EQ(doorShut(images[2]).count, 0);
    EXPECT_GT(lockOpen(images[2]).count, 500);
    EXPECT_EQ(lockShut(images[2]).count, 0);

    // 4 and 5: the lock blinks.
    EXPECT_EQ(lockOpen(images[3]).count, 0);
    EXPECT_EQ(lockShut(images[3]).count, 0);
    EXPECT_GT(lockOpen(images[4]).count, 500);

    // 6: the key has been taken into the box; the lock is gone; Varod waves, his hand above his shoulders.
    EXPECT_EQ(keyOnScene(images[5]).count, 0);
    EXPECT_GT(keyInBox(images[5]).count, 300);
    EXPECT_EQ(lockOpen(images[5]).count + lockShut(images[5]).count, 0);
    const auto hand = regionColour(dataDir, "varod_hand");
    ASSERT_TRUE(hand);
    auto raisedHand = [&](const PngImage& im) {
        // The area ends at row 440, 25 above the shoulders, so hanging hands stay out of it. The
        // tolerance is 6 instead of 12, so fewer of the other shades in the pets' artwork count as
        // the hand.
        return find(im, *hand, VAROD_X - 110, 150, VAROD_X + 150, VAROD_SHOULDER_Y - 25, 6).count;
    };
    EXPECT_LT(raisedHand(images[0]), 50) << "idling, the hands hang down";
    EXPECT_GT(raisedHand(images[5]), 400) << "waving, one hand is up";
    // Both pets are on the screen in every shot, and they move between shots.
    for (std::size_t i = 0; i < images.size(); ++i) {
        int differing = 0;
        int drawn = 0;
        for (int y = 250; y < FLOOR_Y; ++y) {
            for (int x = LOCK_X + 60; x < SCREEN_W; ++x) {
                const std::uint8_t* p = &images[i].rgba[(static_cast<std::size_t>(y) * images[i].width + x) * 4];
                const std::uint8_t* q = &images[0].rgba[(static_cast<std::size_t>(y) * images[0].width + x) * 4];
                // The background is about (31, 31, 41), under all three limits, so only what is
                // drawn over it counts. The area starts right of the lock and stops above the
                // floor, which leaves the pets.
                drawn += (p[0] > 60 || p[1] > 60 || p[2] > 80) ? 1 : 0;
                differing += (std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > 30) ? 1 : 0;
            }
        }
        EXPECT_GT(drawn, 30000) << shots[i].name;
        // Only the last picture is compared with the first for movement; the first compared with
        // itself would give 0.
        if (i == images.size() - 1) {
            EXPECT_GT(differing, 1000) << "the pets have moved";
        }
    }
}
