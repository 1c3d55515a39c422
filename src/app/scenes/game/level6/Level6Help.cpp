#include "app/scenes/game/level6/Level6Help.h"

#include "app/scenes/game/level6/Level6.h"

namespace com::velk::quillmoor::scenes::game::level6 {

Level6Help::Level6Help(Level6* owner) : SLevelHelp(owner->game), level(owner) {}

} // namespace com::velk::quillmoor::scenes::game::level6
