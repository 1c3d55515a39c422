/*
 * Builds the boxes for the two known kinds, numbering them from 1 in one shared sequence; an
 * unknown kind returns null and uses up no number.
 */
#include "support/standin/StandInElements.h"

#include "support/standin/StandInElement.h"

namespace com::velk::quillmoor::scenes::game::standin {

StandInElements::StandInElements(Game* owner) : game(owner) {}

std::unique_ptr<common::SElement> StandInElements::createElement(int kind, int x, int y) {
    switch (kind) {
    case StandInElement::KIND_BOX:
    case StandInElement::KIND_PUZZLE_BOX:
        return std::make_unique<StandInElement>(game, kind, x, y, ++created);
    default:
        return nullptr;
    }
}

} // namespace com::velk::quillmoor::scenes::game::standin
