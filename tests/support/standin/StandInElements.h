/*
 * Declares a factory that keeps the game pointer it hands to each box and a running count that
 * gives the boxes their numbers.
 */
#pragma once

#include "app/scenes/game/common/ElementsList.h"

namespace com::velk::quillmoor::scenes::game {
class Game;
}

namespace com::velk::quillmoor::scenes::game::standin {

// The stand-in level's element factory.
class StandInElements : public common::ElementsList {
public:
    explicit StandInElements(Game* game);

    std::unique_ptr<common::SElement> createElement(int kind, int x, int y) override;

private:
    Game* game;
    int created = 0;
};

} // namespace com::velk::quillmoor::scenes::game::standin
