#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "EmojiRenderer.h"
#include "IconTable.h"

using datagen::IconTable;

TEST(IconTable, NamesGetTheIconOfTheirLastKnownWord) {
    struct Case {
        const char* name;
        char32_t icon; // 0: none
    };
    const Case cases[] = {
        {"sofa_key", 0x1F511},          // the last word names the thing
        {"mouse_cheese", 0x1F9C0},
        {"mouse key", 0x1F511},         // labels are cut at spaces
        {"mirror_table_box1", 0x1F4E6}, // digits end a word; "table" is not in the table
        {"table_box1_top", 0x1F4E6},    // unknown last words are skipped
        {"fridge_door1", 0x1F6AA},
        {"pinball_lamps", 0x1F4A1},     // plural
        {"bush_leafs", 0x1F343},
        {"Scissors", 0x2702},           // any case
        {"hammer", 0x1F528},
        {"table_fish", 0x1F41F},
        {"see-saw", 0x1F6DD},           // a dash between letters joins
        {"circus_seesaw2", 0x1F6DD},
        {"ball", 0x26BD},
        {"balloon", 0x1F388},
        {"level2_lion_cage", 0x26D3},
        {"ghost_2", 0x1F47B},
        {"background", 0},
        {"restart_bg", 0x1F504}, // the table alone; backgrounds take no icon from it (see the reader)
        {"table", 0},
        {"inventory_selected", 0},
        {"varod_head", 0},
        {"", 0},
        {"___", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IconTable::forName(c.name).value_or(0), c.icon) << c.name;
    }
}

TEST(IconTable, TheFontDrawsEveryIcon) {
    datagen::EmojiRenderer emoji;
    const std::string font = std::string(QM_FONT_DIR) + "/noto/NotoColorEmoji.ttf";
    if (!std::filesystem::exists(font)) {
        GTEST_SKIP() << "no colour emoji font";
    }
    ASSERT_TRUE(emoji.open(font));
    for (const auto& [word, icon] : IconTable::entries()) {
        const datagen::Image image = emoji.render(icon, 24);
        ASSERT_GT(image.width(), 0) << word;
        // drawn, not an empty box: some of it is opaque (bubbles and wands are thin)
        int opaque = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                opaque += image.get(x, y).a > 64 ? 1 : 0;
            }
        }
        EXPECT_GT(opaque, image.width() * image.height() / 20) << word;
        EXPECT_LE(std::max(image.width(), image.height()), 24) << word;
    }
}
