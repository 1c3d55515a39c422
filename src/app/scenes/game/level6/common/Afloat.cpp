/*
 * Keeps drawing, hit testing and tapping of a floating item in step by passing one vertical offset
 * through all three.
 */
#include "app/scenes/game/level6/common/Afloat.h"

#include <cmath>

#include "app/scenes/game/common/ItemDropDown.h"

namespace com::velk::quillmoor::scenes::game::level6::common {

float Afloat::offset(float waterOffset, float bobTime) {
    // The cosine keeps the bob within 3 units either way: phase 0 adds 3, phase pi subtracts 3.
    return waterOffset + BOB * std::cos(bobTime);
}

bool Afloat::hitTest(const game::common::ItemDropDown& item, int hitX, int hitY, int drawX, int drawY, float offset) {
    // Rounds to the nearest pixel, so an offset of 2.6 moves the test by 3 where a plain cast
    // would give 2.
    return item.hitTest(hitX, hitY, drawX, drawY + static_cast<int>(std::lround(offset)));
}

core::misc::Vector2 Afloat::tapPoint(const game::common::ItemDropDown& item, float offset) {
    // An item at y 300 with offset 2 is tapped at 300 - 45 + 2 = 257.
    return {static_cast<float>(item.getX()), static_cast<float>(item.getY()) - TAP_RISE + offset};
}

} // namespace com::velk::quillmoor::scenes::game::level6::common
