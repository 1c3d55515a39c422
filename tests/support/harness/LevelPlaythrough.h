#pragma once

#include <map>
#include <string>

#include "platform/headless/MemoryPreferences.h"
#include "support/harness/GameHarness.h"

namespace com::velk::quillmoor::scenes::game {
class Game;
}

namespace com::velk::testing {

// What a level's playthrough needs around the help: opening the level as a player reaches it,
// carrying a store over to a new game, and the level's end as it is stored and shown.
namespace playthrough {

using Store = std::map<std::string, platform::headless::MemoryPreferences::Value>;

// Launches the game on the harness's store and opens the game scene on the level; null when the
// level never came to rest.
quillmoor::scenes::game::Game* openLevel(GameHarness& h, int level);
// Puts a store saved by an earlier game into the harness's preferences, as a restart finds it.
void restoreStore(GameHarness& h, const Store& store);
// Runs until the closing story; an empty string when it came and the level counts as completed once
// with a best time, else the reason.
std::string levelCompleted(GameHarness& h, int level);

} // namespace playthrough
} // namespace com::velk::testing
