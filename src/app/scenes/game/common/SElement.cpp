/*
 * Gives level elements inert defaults: a tap is left to the elements behind, updating and drawing
 * do nothing, and a named point is (0, 0) and in sight.
 */
#include "app/scenes/game/common/SElement.h"

namespace com::velk::quillmoor::scenes::game::common {

SElement::SElement(int elementKind, int levelX, int levelY) : kind(elementKind), x(levelX), y(levelY) {}

bool SElement::hitTest(int, int) {
    return false;
}

void SElement::update() {}

void SElement::redraw(core::graphics::GameCanvas&, int) {}

core::misc::Vector2 SElement::getPosition(const std::string&) {
    return {0.0f, 0.0f};
}

bool SElement::isPositionShown(const std::string&) {
    return true;
}

} // namespace com::velk::quillmoor::scenes::game::common
