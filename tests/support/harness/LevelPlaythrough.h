#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/headless/MemoryPreferences.h"
#include "support/harness/GameHarness.h"
#include "support/harness/HelpPlaythrough.h"

namespace com::velk::quillmoor::scenes::game {
class Game;
}
namespace com::velk::quillmoor::managers {
class SettingsManager;
}

namespace com::velk::testing {

// What a level's playthrough needs around the help: opening the level as a player reaches it,
// carrying a store over to a new game, and the level's end as it is stored and shown.
namespace playthrough {

using Store = std::map<std::string, platform::headless::MemoryPreferences::Value>;

// Launches the game on the harness's store and opens the game scene on the level; null when the
// level never came to rest. prepare, when given, writes into the store first, as an earlier game left it.
quillmoor::scenes::game::Game* openLevel(
    GameHarness& h, int level, const std::function<void(quillmoor::managers::SettingsManager&)>& prepare = {});
// Puts a store saved by an earlier game into the harness's preferences, as a restart finds it.
void restoreStore(GameHarness& h, const Store& store);
// Runs until the closing story; an empty string when it came and the level counts as completed once
// with a best time, else the reason.
std::string levelCompleted(GameHarness& h, int level);

// What a level's help playthrough needs of the level's own test: the steps it does its own way, and
// the end of the level that no help step covers (false with the reason in why).
struct Course {
    int level = 0;
    std::function<void(HelpPlaythrough&, GameHarness&)> addActions;
    std::function<bool(GameHarness&, HelpPlaythrough&, std::string& why)> finish;
    // What moves at random in a level is the random source's: one seed, one course.
    unsigned seed = 1;
};

// Opens the level on what the harness's store holds, plays it through the help and its end to the
// closing story; an empty string when the level then counts as completed, else the reason. The help's
// own figures go to result when asked for.
std::string playToTheEnd(GameHarness& h, const Course& course, HelpPlaythrough::Result* result = nullptr);

// Stores broken the ways a save of the level can break (arrays cut short, at the store's bound or
// longer than what is stored, numbers no board holds, unknown items in the bar, an offset and a game
// time out of range), each named. A level must still open on each and be playable to its end.
std::vector<std::pair<std::string, Store>> hostileStores(int level);

} // namespace playthrough
} // namespace com::velk::testing
