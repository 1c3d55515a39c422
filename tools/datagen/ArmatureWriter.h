#pragma once

#include <optional>
#include <string>
#include <vector>

#include "OutputFolder.h"

namespace datagen {

// Writes the skeletal-animation data of the pack ("Animations/" + name + ".json", the runtime's JSON
// armature form) from the manifests in the "armatures" folder beside the other manifests. Every file
// written is read back with the game's own armature parser first, so the pack never holds data the
// game would refuse.
//
// A manifest describes one armature named "Armature" in a compact form (README.md has it whole, with
// an example):
// { "comment": any,
//   "name": the data name, letters, digits and "_" ("gameVarod_ske"),
//   "frameRate": frames a second (> 0),
//   "atlas": the atlas that holds the parts (informative: the lead copies "parts" into it),
//   "parts": { part name: { "size": [w, h] of the whole region, "grid": [cols, rows] (default 1 x 1),
//                           "labels": [...] (informative) } },
//   "bones": [ { "name", "parent" (an earlier bone; none for the root), "at": [x, y], "rotate": degrees,
//                "length" } ],
//   "slots": [ { "name", "bone", "part", "at": [x, y] on the bone, "rotate": degrees,
//                "pivot": [x, y] fractions of the part's frame (default centre), "hidden": bool,
//                "mesh": { "grid": [cols, rows], "bones": [one or two bones], "along": "x" | "y",
//                          "blend": [from, to] } (drawn as a mesh where the image would be) } ],
//             drawn in list order, back to front
//   "points": [ { "name", "bone", "at", "rotate", "pivot" } ] (named markers in slots of their own),
//   "animations": [ { "name", "duration" (frames), "playTimes" (0 for ever, default 0),
//                     "bones": { bone: { "move": [[frame, x, y], ...], "rotate": [[frame, degrees], ...],
//                                        "scale": [[frame, sx, sy], ...], "step": bool,
//                                        "ease": "linear" | "in" | "out" | "inOut" | "step" } },
//                     "slots": { slot: [[frame, display index or -1], ...] },
//                     "events": [[frame, name], ...] } ] }
// Keys are absolute frames, rising, the first at 0, none beyond "duration"; bone keys tween linearly
// to the next key unless "step" is true or an easing says otherwise (a key may end with its own
// easing name). Lengths are canvas units, y down, the origin where the character stands.
class ArmatureWriter {
public:
    static constexpr const char* FOLDER = "armatures";

    struct Written {
        std::string name;
        std::string atlas;
        std::vector<std::string> parts;
        std::vector<std::string> points; // marker names, read by the game; no atlas holds them
        std::vector<std::string> animations;
    };

    // The runtime form of one manifest, or nothing (with messages naming fileName) when it is wrong.
    static std::optional<std::string> toArmatureJson(const std::string& manifestText, const std::string& fileName,
                                                     std::vector<std::string>& errors, Written* info = nullptr);
    // Every manifest of manifestFolder/armatures in name order; a missing folder writes nothing. False
    // when any manifest was wrong or a file could not be written.
    static bool writeAll(const std::string& manifestFolder, OutputFolder& out, std::vector<std::string>& errors,
                         std::vector<Written>* written = nullptr);
};

} // namespace datagen
