/*
 * Fills in one extra arrow target, moving the by-value string into its field instead of copying
 * it.
 */
#include "app/scenes/game/common/HelpExtraItem.h"

#include <utility>

namespace com::velk::quillmoor::scenes::game::common {

HelpExtraItem::HelpExtraItem(int element, std::string position, int location)
    : elementId(element), positionId(std::move(position)), arrowLocation(location) {}

} // namespace com::velk::quillmoor::scenes::game::common
