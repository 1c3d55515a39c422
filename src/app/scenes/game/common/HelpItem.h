#pragma once

#include <string>
#include <vector>

#include "app/scenes/game/common/HelpExtraItem.h"

namespace com::velk::quillmoor::scenes::game::common {

// One help step: what the arrow points at, the item pictured with it, when the step counts as done,
// and for a puzzle the slot that counts its paid skips. The setters return the step so that a
// level's help can chain them after SLevelHelp::addItem.
class HelpItem {
public:
    static constexpr int CONDITION_TYPE_STATE = 0;
    static constexpr int CONDITION_TYPE_CUSTOM = 1;
    static constexpr int CONDITION_TYPE_INVENTORY = 2;

    // Done while slot 0 holds 0 until a condition is set; no picture, not a puzzle, no extra arrows.
    HelpItem(int kind, int elementId, std::string positionId, int arrowLocation);

    HelpItem& setStateCondition(int state, int stateTargetValue);
    HelpItem& setCustomCondition(std::string customCondition);
    HelpItem& setInventoryCondition(int inventoryCondition, bool inventoryTargetState);
    HelpItem& setSkipPuzzleSettings(int settingsId, int puzzleSkipSteps);
    HelpItem& setInventory(int inventoryId);
    HelpItem& addExtraItem(int elementId, std::string positionId, int arrowLocation);

    // One of SLevelHelp's KIND_ values; kept for the level's own use, the engine does not read it.
    int kind;
    int conditionType = CONDITION_TYPE_STATE;
    int state = 0;
    int stateTargetValue = 0;
    std::string customCondition;
    int inventoryCondition = -1;
    bool inventoryTargetState = false;
    // The element kind the arrow points at and its named point.
    int elementId;
    std::string positionId;
    // -1 from above, 0 chosen by the target's height, anything else from below.
    int arrowLocation;
    // The item pictured behind the arrow, -1 for none.
    int inventoryId = -1;
    // The slot counting the paid skips of this puzzle, -1 when the step is not a puzzle.
    int puzzleSettingsId = -1;
    int puzzleSkipSteps = 0;
    std::vector<HelpExtraItem> extraItems;
};

} // namespace com::velk::quillmoor::scenes::game::common
