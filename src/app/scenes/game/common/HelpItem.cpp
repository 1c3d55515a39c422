/*
 * Builds a help step from its target and lets the level refine it through setters that return the
 * same step. A condition setter writes conditionType together with its own operands, so when
 * several are called the last one decides; the puzzle, picture and extra-arrow setters leave the
 * condition alone.
 */
#include "app/scenes/game/common/HelpItem.h"

#include <utility>

namespace com::velk::quillmoor::scenes::game::common {

HelpItem::HelpItem(int stepKind, int element, std::string position, int location)
    : kind(stepKind), elementId(element), positionId(std::move(position)), arrowLocation(location) {}

HelpItem& HelpItem::setStateCondition(int slot, int targetValue) {
    conditionType = CONDITION_TYPE_STATE;
    state = slot;
    stateTargetValue = targetValue;
    return *this;
}

// Operands of an earlier condition stay in their fields; conditionType alone tells which apply.
HelpItem& HelpItem::setCustomCondition(std::string name) {
    conditionType = CONDITION_TYPE_CUSTOM;
    customCondition = std::move(name);
    return *this;
}

HelpItem& HelpItem::setInventoryCondition(int itemId, bool targetState) {
    conditionType = CONDITION_TYPE_INVENTORY;
    inventoryCondition = itemId;
    inventoryTargetState = targetState;
    return *this;
}

HelpItem& HelpItem::setSkipPuzzleSettings(int settingsId, int skipSteps) {
    puzzleSettingsId = settingsId;
    puzzleSkipSteps = skipSteps;
    return *this;
}

HelpItem& HelpItem::setInventory(int itemId) {
    inventoryId = itemId;
    return *this;
}

HelpItem& HelpItem::addExtraItem(int element, std::string position, int location) {
    extraItems.emplace_back(element, std::move(position), location);
    return *this;
}

} // namespace com::velk::quillmoor::scenes::game::common
