/*
 * Builds the part tables of the two cats from fixed picture lists. Both public functions go
 * through catParts, which settles for each picture which atlas holds it and whether it is cut as
 * an eye sheet, then appends the level's extras.
 */
#include "app/scenes/game/common/CatParts.h"

#include <algorithm>
#include <span>
#include <string_view>

namespace com::velk::quillmoor::scenes::game::common {

namespace {

using Part = SLevelResources::PartCut;

constexpr const char* VAROD_PICTURES[] = {"varod_body", "varod_eye",   "varod_eye_point", "varod_hand", "varod_head",
                                          "varod_leg",  "varod_mouth", "varod_shadow",    "varod_tail"};
constexpr const char* ZUVU_PICTURES[] = {"zuvu_body", "zuvu_eye",  "zuvu_eye_point", "zuvu_hand",   "zuvu_head",
                                         "zuvu_leg1", "zuvu_leg2", "zuvu_mouth",     "zuvu_shadow", "zuvu_tail"};
constexpr const char* ZUVU_BOW = "zuvu_bant";

// The length is checked first, since for a name shorter than the ending the subtraction would wrap
// round and substr would throw.
bool endsWith(std::string_view name, std::string_view end) {
    return name.size() >= end.size() && name.substr(name.size() - end.size()) == end;
}

std::vector<Part> catParts(std::span<const char* const> pictures, std::initializer_list<const char*> own,
                           std::initializer_list<const char*> extras) {
    std::vector<Part> cuts;
    for (const char* name : pictures) {
        // Compared by text, not by pointer. A name in own that is not in pictures matches nothing
        // and adds no part.
        const bool levels =
            std::any_of(own.begin(), own.end(), [&](const char* o) { return std::string_view(o) == name; });
        // Only the ending counts: "varod_eye" is a face sheet, while "varod_eye_point" ends in
        // "_point" and is not.
        const bool face = endsWith(name, "_eye") || endsWith(name, "_mouth");
        cuts.push_back({.name = name, .eyeSheet = face, .fromCommon = !levels});
    }
    for (const char* name : extras) {
        cuts.push_back({.name = name});
    }
    return cuts;
}

} // namespace

std::vector<Part> varodParts(std::initializer_list<const char*> own, std::initializer_list<const char*> extras) {
    return catParts(VAROD_PICTURES, own, extras);
}

std::vector<Part> zuvuParts(bool bow, std::initializer_list<const char*> own,
                            std::initializer_list<const char*> extras) {
    std::vector<Part> cuts = catParts(ZUVU_PICTURES, own, extras);
    if (bow) {
        cuts.push_back({.name = ZUVU_BOW, .fromCommon = true});
    }
    return cuts;
}

} // namespace com::velk::quillmoor::scenes::game::common
