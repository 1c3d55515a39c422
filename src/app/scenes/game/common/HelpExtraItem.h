#pragma once

#include <string>

namespace com::velk::quillmoor::scenes::game::common {

// A further arrow target of a help step: an element kind, its named point and where the arrow comes from.
class HelpExtraItem {
public:
    HelpExtraItem(int elementId, std::string positionId, int arrowLocation);

    int elementId;
    std::string positionId;
    int arrowLocation;
};

} // namespace com::velk::quillmoor::scenes::game::common
