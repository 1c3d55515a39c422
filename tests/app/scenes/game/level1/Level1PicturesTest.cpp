#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/scenes/game/GameTestRig.h"
#include "app/scenes/game/level1/elements/ElementPinball.h"
#include "app/scenes/game/level1/minigames/MiniGameFishing.h"
#include "app/scenes/game/level1/minigames/MiniGameTableBox2.h"
#include "core/graphics/TexturesAtlas.h"
#include "core/graphics/TexturesProvider.h"
#include "platform/RenderDevice.h"

namespace com::velk::testing::game::level1pictures {
namespace {

using quillmoor::scenes::game::level1::elements::ElementPinball;
using quillmoor::scenes::game::level1::minigames::MiniGameFishing;
using quillmoor::scenes::game::level1::minigames::MiniGameTableBox2;

// The pictures of one region of a generated atlas, read the way the game reads the atlas.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba; // rows from the top

    std::uint32_t at(int x, int y) const {
        const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + x) * 4;
        return static_cast<std::uint32_t>(rgba[i]) << 24 | static_cast<std::uint32_t>(rgba[i + 1]) << 16 |
               static_cast<std::uint32_t>(rgba[i + 2]) << 8 | rgba[i + 3];
    }
    int alpha(int x, int y) const { return static_cast<int>(at(x, y) & 0xff); }
};

class PackPictures {
public:
    explicit PackPictures(const std::string& url) {
        rig.host.data.setRoot(QM_DATA_DIR);
        auto& provider = *rig.resources.texturesProvider;
        auto handle = provider.onTexturesAtlasLoaded.add(
            [&](const std::string& loaded, const std::shared_ptr<core::graphics::TexturesAtlas>& a) {
                if (loaded == url) {
                    atlas = a;
                }
            });
        provider.loadTexturesAtlas(url, false);
        for (int i = 0; i < 10 && !atlas; ++i) {
            rig.frames(1);
        }
        provider.onTexturesAtlasLoaded.remove(handle);
    }
    Picture operator[](const std::string& name) const {
        Picture p;
        const auto* r = atlas ? atlas->getTextureSettings(name) : nullptr;
        if (r != nullptr && atlas->getTexture()) {
            p.width = r->width;
            p.height = r->height;
            p.rgba = atlas->getTexture()->readPixels(r->x, r->y, r->width, r->height);
        }
        return p;
    }

    GameRig rig;
    std::shared_ptr<core::graphics::TexturesAtlas> atlas;
};

nlohmann::json manifestRegion(const std::string& file, const std::string& name) {
    const auto path = std::filesystem::path(__FILE__).parent_path() / "../../../../../tools/datagen/manifests" / file;
    const auto manifest = nlohmann::json::parse(std::ifstream(path), nullptr, false);
    if (manifest.is_discarded()) {
        return nullptr;
    }
    for (const auto& atlas : manifest.at("atlases")) {
        if (atlas.at("regions").contains(name)) {
            return atlas.at("regions").at(name);
        }
    }
    return nullptr;
}

// The board's and the plate's grooves are cut through the maze's own points, in its own order, placed
// where the maze draws each picture: the board from (cx - 295, 112), the plate centred on its centre.
TEST(Level1Pictures, TheMazeGroovesRunThroughTheModelsPoints) {
    struct Case {
        const char* region;
        std::vector<core::misc::Vector2> points;
        bool centred;
    };
    const Case cases[] = {
        {"big_rotateMaze_bg", {MiniGameTableBox2::STATIC_POINTS.begin(), MiniGameTableBox2::STATIC_POINTS.end()},
         false},
        {"big_rotateMaze_middle",
         {MiniGameTableBox2::ROTATE_POINTS.begin(), MiniGameTableBox2::ROTATE_POINTS.end()}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.region);
        const nlohmann::json region = manifestRegion("level1_miniGames_images.json", c.region);
        ASSERT_TRUE(region.is_object());
        const auto& grooves = region.at("grooves");
        const auto& points = grooves.at("points");
        ASSERT_EQ(points.size(), c.points.size());
        for (std::size_t i = 0; i < points.size(); ++i) {
            EXPECT_EQ(points[i][0].get<float>(), c.points[i].x) << i;
            EXPECT_EQ(points[i][1].get<float>(), c.points[i].y) << i;
        }
        const auto& size = region.at("size");
        const auto& origin = grooves.at("origin");
        if (c.centred) {
            EXPECT_EQ(origin[0].get<int>(), size[0].get<int>() / 2);
            EXPECT_EQ(origin[1].get<int>(), size[1].get<int>() / 2);
        } else {
            EXPECT_EQ(origin[0].get<int>(), 295);
            EXPECT_EQ(origin[1].get<int>(), -112);
        }
        // The ball steps up to 15 units to a point; grooves join what a step joins.
        EXPECT_GE(grooves.at("link").get<float>(), 15.0f);
    }
}

// The table picture shows the walls of the table's hit map in one colour and leaves the lever's place
// clear, so the lever drawn behind it shows from its pivot to its handle at every angle.
TEST(Level1Pictures, ThePinballTableShowsItsWallsAndTheLever) {
    PackPictures pack("level1_0/images");
    ASSERT_NE(pack.atlas, nullptr);
    const Picture table = pack["pinball"];
    const Picture map = pack["pinball_map"];
    const Picture stick = pack["pinball_stick"];
    ASSERT_GT(table.width, 0);
    ASSERT_EQ(table.width, map.width);
    ASSERT_EQ(table.height, map.height);
    ASSERT_GT(stick.width, 0);
    // The picture and the map lie at (-142, 174), the lever turns about (75, 462).
    const int left = -142, top = 174;
    std::uint32_t wall = 0;
    int walls = 0, others = 0;
    for (int y = 0; y < table.height; ++y) {
        for (int x = 0; x < table.width; ++x) {
            if (table.alpha(x, y) != 255) {
                continue; // outside the picture's shape, or its soft edge
            }
            if (map.alpha(x, y) > 127) {
                wall = walls++ == 0 ? table.at(x, y) : wall;
                others += table.at(x, y) == wall ? 0 : 1;
            }
        }
    }
    EXPECT_GT(walls, 10000);
    EXPECT_EQ(others, 0) << "every wall pixel in the wall colour";
    for (const ElementPinball::Bumper& b : ElementPinball::BUMPERS) {
        EXPECT_NE(table.at(static_cast<int>(b.x) - left, static_cast<int>(b.y) - top), wall) << "the playfield";
    }
    for (float angle : {ElementPinball::STICK_REST, 0.0f, ElementPinball::STICK_MAX}) {
        const float a = angle * 3.14159265f / 180.0f;
        for (float along = 6.0f; along <= static_cast<float>(stick.width); along += 2.0f) {
            const int x = static_cast<int>(std::lround(75.0f + along * std::cos(a))) - left;
            const int y = static_cast<int>(std::lround(462.0f + along * std::sin(a))) - top;
            if (x < table.width) {
                EXPECT_EQ(table.alpha(x, y), 0) << "lever at " << angle << ", " << along << " from its pivot";
            }
        }
    }
}

// The fishing view's top frame, drawn last from y 97, ends above the hook hanging at the surface.
TEST(Level1Pictures, TheFishingHookStartsBelowTheTopFrame) {
    PackPictures pack("level1_miniGames/images");
    ASSERT_NE(pack.atlas, nullptr);
    const Picture frame = pack["big_fishing_top"];
    const Picture hook = pack["big_fishing_rod_hook"];
    ASSERT_GT(frame.height, 0);
    ASSERT_GT(hook.height, 0);
    EXPECT_LE(97 + frame.height, MiniGameFishing::SURFACE_Y - static_cast<float>(hook.height) / 2.0f);
}

} // namespace
} // namespace com::velk::testing::game::level1pictures
