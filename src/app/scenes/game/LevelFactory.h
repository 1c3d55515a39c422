#pragma once

#include <memory>

namespace com::velk::quillmoor::scenes::game::common {
class ILevel;
}

namespace com::velk::quillmoor::scenes::game {

class Game;

// The one place that knows which class plays which level.
class LevelFactory {
public:
    // The level object for a level number; none for a number outside 1-7.
    static std::unique_ptr<common::ILevel> createLevel(Game* game, int levelId);
};

} // namespace com::velk::quillmoor::scenes::game
