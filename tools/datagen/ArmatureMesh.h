#pragma once

#include <map>
#include <string>

#include "ArmatureFields.h"

namespace datagen {

// A slot's part drawn as a mesh instead of an image: a grid of vertices over the part's frame, placed
// as the image would be (the pivot on the slot's point), each cell two triangles. Weighted to bones,
// the vertices are written in armature space at the setup pose, and with two bones the second one's
// share rises along the picture.
class ArmatureMesh {
public:
    using Json = ArmatureFields::Json;

    static constexpr int MAX_MESH_GRID = 32;

    // spec is the slot's "mesh" member; (w, h) the part's frame, (px, py) its pivot, slotSetup the
    // slot's setup placement; boneIndex maps bone names to their index. Writes the mesh members
    // into display.
    static bool build(ArmatureFields& fields, const Json& spec, const std::string& slotWhere, double w, double h,
                      double px, double py, const com::velk::platform::skeleton::Matrix& slotSetup,
                      const std::map<std::string, int>& boneIndex, Json& display);
};

} // namespace datagen
