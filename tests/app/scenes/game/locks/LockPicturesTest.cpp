#include <gtest/gtest.h>

#include "app/scenes/game/locks/LockRig.h"
#include "core/graphics/TexturesProvider.h"
#include "support/LogCapture.h"

using namespace com::velk::testing::game::locks;
using com::velk::testing::LogCapture;
using com::velk::testing::game::Region;

namespace {

// An atlas of the generated data pack, read the way a level reads it.
std::shared_ptr<TexturesAtlas> packAtlas(LockFixture& f, const std::string& url) {
    f.rig.host.data.setRoot(QM_DATA_DIR);
    std::shared_ptr<TexturesAtlas> found;
    auto& provider = *f.rig.resources.texturesProvider;
    auto handle = provider.onTexturesAtlasLoaded.add(
        [&](const std::string& loaded, const std::shared_ptr<TexturesAtlas>& atlas) {
            if (loaded == url) {
                found = atlas;
            }
        });
    provider.loadTexturesAtlas(url, false);
    for (int i = 0; i < 10 && !found; ++i) {
        f.rig.frames(1);
    }
    provider.onTexturesAtlasLoaded.remove(handle);
    return found;
}

// The atlas's own rectangle for a region, as the drawn-pictures reader wants it.
Region regionOf(const TexturesAtlas& atlas, const std::string& name, int cols) {
    const auto* s = atlas.getTextureSettings(name);
    return s != nullptr ? Region{name, s->x, s->y, s->width, s->height, cols} : Region{name, 0, 0, 0, 0, 1};
}

bool inside(const Drawn& inner, const Drawn& outer) {
    return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top &&
           inner.bottom <= outer.bottom;
}

} // namespace

TEST(LockPictures, TheGeneratedKeypadPicturesHoldTheKeysAndTheLight) {
    for (const std::string url : {"level1_miniGames/images", "level2_miniGames/images"}) {
        SCOPED_TRACE(url);
        LockFixture f;
        LogCapture log;
        f.atlas = packAtlas(f, url);
        ASSERT_NE(f.atlas, nullptr);
        // Cut as the levels cut them: one key frame, two light frames.
        f.openElock("2424", true, 0, 1);
        f.rig.frames(1);
        EXPECT_EQ(log.count("Incorrect texture"), 0);

        const std::vector<Region> regions = {
            regionOf(*f.atlas, "big_elock_bg", 1), regionOf(*f.atlas, "big_elock_buttons", 1),
            regionOf(*f.atlas, "big_elock_lights", 2), regionOf(*f.atlas, "big_elock_light_bg", 1)};
        const std::vector<Drawn> background = f.drawnOf("big_elock_bg", &regions);
        const std::vector<Drawn> keys = f.drawnOf("big_elock_buttons", &regions);
        const std::vector<Drawn> light = f.drawnOf("big_elock_lights", &regions);
        const std::vector<Drawn> lightBackground = f.drawnOf("big_elock_light_bg", &regions);
        ASSERT_EQ(background.size(), 1u);
        ASSERT_EQ(keys.size(), 9u);
        ASSERT_EQ(light.size(), 1u);
        ASSERT_EQ(lightBackground.size(), 1u);
        for (const Drawn& key : keys) {
            EXPECT_TRUE(inside(key, background[0])) << key.left << "," << key.top;
        }
        EXPECT_TRUE(inside(light[0], lightBackground[0]));
        EXPECT_EQ(light[0].frame, 1);
        // The key boxes, not only their pictures, lie on the lock's picture.
        EXPECT_LT(background[0].left, LockFixture::cx() - 140.0f);
        EXPECT_GT(background[0].right, LockFixture::cx() + 140.0f);
        EXPECT_GT(background[0].bottom, 486.0f);
    }
}

TEST(LockPictures, TheGeneratedCodeLockPictureIsTheBoard) {
    LockFixture f;
    LogCapture log;
    std::shared_ptr<TexturesAtlas> atlas = packAtlas(f, "level3_miniGames/images");
    ASSERT_NE(atlas, nullptr);
    SimpleSprite background(atlas, "big_code_lock", 1, 1);
    EXPECT_EQ(log.count("Incorrect texture"), 0);
    // Drawn from the board's corner it covers the board, which holds the three discs' boxes.
    EXPECT_EQ(background.getWidth(), 411);
    EXPECT_EQ(background.getHeight(), 320);
}
