#pragma once

#include <initializer_list>
#include <vector>

#include "app/scenes/game/common/SLevelResources.h"

namespace com::velk::quillmoor::scenes::game::common {

// A cat's part table: every picture the cat is drawn with, from the common atlas but for those named
// in own, which the level's atlas holds; then extras, more of the level's own pictures (hats,
// backpacks). The eyes and the mouth are three-frame sheets.
std::vector<SLevelResources::PartCut> varodParts(std::initializer_list<const char*> own = {},
                                                 std::initializer_list<const char*> extras = {});
// Zuvu's, with her bow from the common atlas where the level draws it.
std::vector<SLevelResources::PartCut> zuvuParts(bool bow, std::initializer_list<const char*> own = {},
                                                std::initializer_list<const char*> extras = {});

} // namespace com::velk::quillmoor::scenes::game::common
