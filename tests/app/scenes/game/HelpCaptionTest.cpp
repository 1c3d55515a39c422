/*
 * Checks the layout that SLevelHelp::placeCaption computes, using the booted game's own fonts,
 * texts and cloud picture. For two screen widths and each language, the test reloads the texts,
 * builds the caption combinations and asks for a placement. It then works out the ink box of each
 * wrapped line from that placement and tests the box's corners against the ellipse that fills the
 * scaled cloud picture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/managers/ResourcesManager.h"
#include "app/scenes/MenuScenesHarness.h"
#include "app/scenes/game/common/SLevelHelp.h"
#include "core/graphics/TexturesAtlas.h"
#include "core/misc/DrawFont.h"

using com::velk::core::misc::Vector2;
using com::velk::quillmoor::managers::ResourcesManager;
using com::velk::quillmoor::scenes::game::common::SLevelHelp;
using com::velk::testing::menus::MenuScenesHarness;

// Every caption the help button shows, in every language with the real fonts: its lines, as wrapped and
// spaced, lie inside its cloud, no line's glyphs reach into the next, and the cloud stays on the screen's
// right edge, above the side arrow's place.
TEST(HelpCaption, EveryCaptionFitsItsCloudWithLinesApart) {
    MenuScenesHarness h;
    ASSERT_TRUE(h.booted);
    const auto* picture = h.resources().commonAtlas->getTextureSettings("help_cloud");
    ASSERT_NE(picture, nullptr);
    const Vector2 cloud{static_cast<float>(picture->width), static_cast<float>(picture->height)};
    const float s = SLevelHelp::CAPTION_SCALE;
    for (float width : {800.0f, 1137.0f}) {
        for (const std::string& lang : ResourcesManager::LANGUAGES) {
            // The language changes on a running game, so the texts are reloaded and a few frames
            // run before measuring. The assertion stops the test if the switch did not take, as
            // another language would then be measured.
            h.settings().langCode = lang;
            h.resources().reloadTexts();
            h.game.frames(3);
            ASSERT_EQ(h.resources().langCode, lang);
            auto& res = h.resources();
            const auto& font = *res.defaultFont;
            const std::vector<std::string> captions = {
                res.getText("help_hint") + "\n" + res.getText("help_ad"),
                res.getText("help_hint") + "\n" + res.getText("help_no_ad"),
                res.getText("help_skip") + "\n" + res.getText("help_ad") + "\n" + res.getText("help_step"),
                res.getText("help_skip") + "\n" + res.getText("help_ad") + "\n" +
                    res.getText("help_steps", {"count", "1", "total", "4", "left", "3"}),
                res.getText("help_skip") + "\n" + res.getText("help_no_ad"),
            };
            const Vector2 ink = font.getLineInk();
            for (const std::string& caption : captions) {
                SCOPED_TRACE(lang + ": " + caption);
                const auto place = SLevelHelp::placeCaption(font, caption, width, cloud);
                // Half axes of the cloud's ellipse on screen: the picture's size times its scale,
                // halved.
                const float a = place.cloudScale.x * cloud.x / 2.0f, b = place.cloudScale.y * cloud.y / 2.0f;
                EXPECT_NEAR(place.middle.x + a, width - SLevelHelp::CLOUD_RIGHT_GAP, 0.01f);
                EXPECT_NEAR(place.middle.y - b, SLevelHelp::CLOUD_Y, 0.01f);
                EXPECT_LE(place.middle.y + b, SLevelHelp::BELOW_CAPTION_Y) << "the cloud covers the side arrow's place";
                const float pitch = s * (static_cast<float>(font.getCharHeight()) + place.lineDistance);
                EXPECT_GT(pitch, s * (ink.y - ink.x)) << "the glyphs of one line reach the next";
                const auto lines = font.lineWidths(caption, SLevelHelp::CAPTION_WIDTH, s);
                for (std::size_t n = 0; n < lines.size(); ++n) {
                    const float lineTop = place.firstLineY + pitch * static_cast<float>(n);
                    // Lines are taken as centred on the cloud, so x counts from its middle. A
                    // corner at 0.6 of a and 0.8 of b gives 0.36 + 0.64 = 1 and just touches the
                    // edge. An ellipse is convex, so four corners inside put the whole box inside.
                    for (float x : {-lines[n] / 2.0f, lines[n] / 2.0f}) {
                        for (float y : {lineTop + s * ink.x, lineTop + s * ink.y}) {
                            const float dx = x / a, dy = (y - place.middle.y) / b;
                            EXPECT_LE(dx * dx + dy * dy, 1.0f) << "line " << n << " leaves the cloud";
                        }
                    }
                }
            }
        }
    }
}
