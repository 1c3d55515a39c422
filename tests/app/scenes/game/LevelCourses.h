#pragma once

#include "support/harness/GameHarness.h"
#include "support/harness/LevelPlaythrough.h"
#include "support/harness/ScriptedPlaythrough.h"

// Each level's course as its own playthrough test plays it, for tests that watch a whole level.
namespace com::velk::testing::courses {

// Levels 1-6: through the help, with the level's own step actions.
playthrough::Course level1();
playthrough::Course level2();
playthrough::Course level3();
playthrough::Course level4();
playthrough::Course level5();
playthrough::Course level6();
// Level 7: opens the level on the harness's store and lays out its scripted player's whole course;
// false when the level did not open.
bool level7(GameHarness& h, ScriptedPlaythrough& play);

} // namespace com::velk::testing::courses
