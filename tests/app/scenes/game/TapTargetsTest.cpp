#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "LevelCourses.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/DrawOwner.h"
#include "app/scenes/game/common/HelpItem.h"
#include "app/scenes/game/common/SLevelHelp.h"
#include "core/misc/Math.h"
#include "support/harness/GameHarness.h"
#include "support/harness/HelpPlaythrough.h"
#include "support/harness/LevelPlaythrough.h"
#include "support/harness/ScriptedPlaythrough.h"
#include "support/harness/TapSight.h"

// What the player must tap is what the player sees there: at every tap of the help's player (levels
// 1-6) and of level 7's scripted player on its target, the topmost pixel there that is not see-through
// belongs to a picture that the element the step means drew. Not the inventory bar, a button, the
// level's background or another element's picture; the help's own arrows are looked through.
namespace com::velk::testing {
namespace {

using core::misc::Vector2;
using quillmoor::scenes::game::common::DrawOwner;
using quillmoor::scenes::game::common::HelpItem;

// What the check finds that is a level's own (its draw order, or where it puts an element or its tap
// point), by level and by the element the tap means, with why. A row the check no longer finds at
// any width fails as well, so that the table only ever shrinks.
struct KnownCase {
    int level;
    int element;
    const char* why;
};
// No level keeps one now.
const std::vector<KnownCase> KNOWN_CASES = {};

// The narrowest canvas and a wide one (on which the bar and the buttons stand elsewhere).
constexpr int CANVAS_WIDTHS[] = {800, 1137};
constexpr int SCREEN_HEIGHT = 1280;
// The sheet of every level's dropped things ("level2_dd_items").
constexpr const char* DROPPED_ITEMS = "_dd_items";

std::string ownerName(int owner) {
    switch (owner) {
    case DrawOwner::LEVEL:
        return "the level's background";
    case DrawOwner::INVENTORY:
        return "the inventory bar";
    case DrawOwner::MINI_GAME:
        return "a mini-game";
    case DrawOwner::HELP_BUTTON:
        return "the help button";
    case DrawOwner::CONTROLS:
        return "the back button";
    case DrawOwner::SCENE:
        return "the scene's overlay";
    default:
        return "element " + std::to_string(owner);
    }
}

// Every tap of one level's course, at each width: what was seen where it should have been the element.
class TapLook {
public:
    explicit TapLook(int level) : level(level), sight(QM_DATA_DIR) {}

    // Looks at the point before a tap meant for the element's point; what is wrong there goes to finds.
    void look(GameHarness& h, int width, Vector2 at, int element, const std::string& pointId, const std::string& step) {
        ++looked;
        float px = 0.0f;
        float py = 0.0f;
        h.toPixels(at.x, at.y, px, py);
        const TapSight::Seen seen =
            sight.at(h.host.device, px, py, [](int owner) { return owner == DrawOwner::HELP; });
        // A thing that fell or was let out lies as a picture of the level's dropped items.
        const bool item = pointId.rfind("item", 0) == 0;
        if (seen.found && seen.owner == element && (!item || seen.picture.find(DROPPED_ITEMS) != std::string::npos)) {
            return;
        }
        std::ostringstream what;
        what << "width " << width << ", " << step << ": ";
        if (!seen.found) {
            what << "nothing opaque is drawn there";
        } else {
            what << "the topmost picture is " << ownerName(seen.owner) << "'s " << seen.picture;
        }
        finds[element].insert(what.str());
        where[what.str()] = at;
    }

    // Fails for every find not in the table and for every row of the table no longer found.
    void judge() const {
        EXPECT_GT(looked, 0) << "no tap was looked at";
        std::set<int> known;
        for (const KnownCase& k : KNOWN_CASES) {
            if (k.level != level) {
                continue;
            }
            known.insert(k.element);
            if (finds.find(k.element) == finds.end()) {
                ADD_FAILURE() << "level " << level << ", element " << k.element
                              << ": the tap shows the element now; take the known case out (" << k.why << ")";
            }
        }
        for (const auto& [element, found] : finds) {
            if (known.count(element) != 0) {
                continue;
            }
            for (const std::string& f : found) {
                const Vector2 at = where.at(f);
                ADD_FAILURE() << "level " << level << ", a tap meant for element " << element << " at canvas (" << at.x
                              << ", " << at.y << "), " << f;
            }
        }
    }

    int level;
    TapSight sight;
    int looked = 0;
    std::map<int, std::set<std::string>> finds;
    std::map<std::string, Vector2> where;
};

playthrough::Course helpCourse(int level) {
    switch (level) {
    case 1:
        return courses::level1();
    case 2:
        return courses::level2();
    case 3:
        return courses::level3();
    case 4:
        return courses::level4();
    case 5:
        return courses::level5();
    default:
        return courses::level6();
    }
}

std::string stepName(const HelpPlaythrough& play, const HelpItem& step) {
    const auto* help = play.help();
    int number = 0;
    if (help != nullptr) {
        const auto& list = help->getHelpList();
        for (std::size_t i = 0; i < list.size(); ++i) {
            number = list[i].get() == &step ? static_cast<int>(i) + 1 : number;
        }
    }
    return "step " + std::to_string(number) + " \"" + step.positionId + "\"";
}

class TapTargets : public ::testing::TestWithParam<int> {};

TEST_P(TapTargets, ShowTheElementTheStepMeans) {
    const int level = GetParam();
    TapLook looks(level);
    for (int width : CANVAS_WIDTHS) {
        SCOPED_TRACE(::testing::Message() << "canvas width " << width);
        GameHarness h(width * SCREEN_HEIGHT / 640, SCREEN_HEIGHT);
        if (level == 7) {
            ScriptedPlaythrough play(h);
            ASSERT_TRUE(courses::level7(h, play));
            play.setTapWatch([&](ScriptedPlaythrough& p, Vector2 at) {
                looks.look(h, width, at, p.aimedAt(), p.aimedPointId(), "\"" + p.acting() + "\"");
            });
            const ScriptedPlaythrough::Result result = play.play();
            ASSERT_TRUE(result.completed) << result.message;
            continue;
        }
        const playthrough::Course course = helpCourse(level);
        core::misc::Math::seed(course.seed);
        ASSERT_NE(playthrough::openLevel(h, level), nullptr);
        HelpPlaythrough play(h);
        course.addActions(play, h);
        play.setTapWatch([&](HelpPlaythrough& p, const HelpItem& step, Vector2 at) {
            looks.look(h, width, at, step.elementId, step.positionId, stepName(p, step));
        });
        const HelpPlaythrough::Result result = play.play();
        ASSERT_TRUE(result.completed) << result.message;
    }
    looks.judge();
}

INSTANTIATE_TEST_SUITE_P(Levels, TapTargets, ::testing::Range(1, 8),
                         [](const ::testing::TestParamInfo<int>& info) { return "Level" + std::to_string(info.param); });

} // namespace
} // namespace com::velk::testing
