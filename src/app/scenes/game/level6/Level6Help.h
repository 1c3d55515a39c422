#pragma once

#include "app/scenes/game/common/SLevelHelp.h"

namespace com::velk::quillmoor::scenes::game::level6 {

class Level6;

// The beach's hints. The steps arrive with the elements they point at; with none the help button
// stays hidden.
class Level6Help : public game::common::SLevelHelp {
public:
    explicit Level6Help(Level6* level);

    Level6* level;
};

} // namespace com::velk::quillmoor::scenes::game::level6
