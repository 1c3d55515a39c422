/*
 * Builds the vertex grid, texture coordinates, triangles and bone weights of one mesh display.
 * build() validates the whole spec first, then fills the lists row by row and moves them into
 * display at the end, so a refused spec leaves display untouched. The triangle indices and the
 * weight entries rely on that vertex order.
 */
#include "ArmatureMesh.h"

#include <algorithm>
#include <vector>

#include "ArmatureKeys.h"

namespace datagen {

namespace sk = com::velk::platform::skeleton;

bool ArmatureMesh::build(ArmatureFields& fields, const Json& spec, const std::string& slotWhere, double w, double h,
                         double px, double py, const sk::Matrix& slotSetup, const std::map<std::string, int>& boneIndex,
                         Json& display) {
    const std::string where = slotWhere + " mesh";
    if (!spec.is_object()) {
        return fields.fail(where + ": not an object");
    }
    int cols = 1;
    int rows = 1;
    if (auto g = spec.find("grid"); g != spec.end()) {
        if (!g->is_array() || g->size() != 2 || !ArmatureFields::wholeInRange((*g)[0], 1, MAX_MESH_GRID, cols) ||
            !ArmatureFields::wholeInRange((*g)[1], 1, MAX_MESH_GRID, rows)) {
            return fields.fail(where + ": \"grid\" is [columns, rows], whole numbers from 1 to " +
                               std::to_string(MAX_MESH_GRID));
        }
    }
    std::vector<int> weightBones;
    if (auto b = spec.find("bones"); b != spec.end()) {
        if (!b->is_array() || b->empty() || b->size() > 2) {
            return fields.fail(where + ": \"bones\" lists one or two bones");
        }
        for (const auto& boneName : *b) {
            // The type is tested first because get on a non-string would throw; such an entry then
            // fails like an unknown name.
            auto found = boneName.is_string() ? boneIndex.find(boneName.get<std::string>()) : boneIndex.end();
            if (found == boneIndex.end()) {
                return fields.fail(where + ": \"bones\" holds something that is not a bone");
            }
            if (!weightBones.empty() && weightBones.front() == found->second) {
                return fields.fail(where + ": \"bones\" names the same bone twice");
            }
            weightBones.push_back(found->second);
        }
    }
    // With two bones and neither "along" nor "blend" given, the share runs down the whole height,
    // along v from 0 to 1.
    bool alongX = false;
    double blendFrom = 0;
    double blendTo = 1;
    const bool blends = spec.contains("along") || spec.contains("blend");
    if (blends && weightBones.size() != 2) {
        return fields.fail(where + ": \"along\" and \"blend\" share a mesh between two bones");
    }
    if (auto a = spec.find("along"); a != spec.end()) {
        if (!a->is_string() || (*a != "x" && *a != "y")) {
            return fields.fail(where + ": \"along\" is \"x\" or \"y\"");
        }
        alongX = *a == "x";
    }
    if (!fields.pair(spec, "blend", blendFrom, blendTo, where)) {
        return false;
    }
    // Equal ends would divide by zero in the share below. A descending pair such as [1, 0] is
    // allowed and makes the second bone's share fall instead of rise.
    if (blendFrom == blendTo) {
        return fields.fail(where + ": \"blend\" needs two different places");
    }

    Json vertices = Json::array();
    Json uvs = Json::array();
    Json weights = Json::array();
    // Both loops include their upper end: cols by rows cells need cols + 1 by rows + 1 vertices.
    for (int j = 0; j <= rows; ++j) {
        for (int i = 0; i <= cols; ++i) {
            const double u = static_cast<double>(i) / cols;
            const double v = static_cast<double>(j) / rows;
            // The pivot lands on the origin: with w = 100 and px = 0.5, u = 0 gives x = -50 and u
            // = 1 gives x = 50.
            sk::Point p{static_cast<float>((u - px) * w), static_cast<float>((v - py) * h)};
            if (!weightBones.empty()) {
                p = slotSetup.apply(p.x, p.y);
            }
            vertices.push_back(ArmatureKeys::rounded(p.x, 1e-3));
            vertices.push_back(ArmatureKeys::rounded(p.y, 1e-3));
            uvs.push_back(ArmatureKeys::rounded(u, 1e-4));
            uvs.push_back(ArmatureKeys::rounded(v, 1e-4));
            // Each vertex writes a count followed by that many pairs of bone index and weight, so
            // entries differ in length.
            if (weightBones.size() == 1) {
                weights.insert(weights.end(), {1, weightBones[0], 1});
            } else if (weightBones.size() == 2) {
                const double along = alongX ? u : v;
                // With a blend of [0.25, 0.75], places up to 0.25 belong to the first bone, 0.5 is
                // shared half and half, and from 0.75 on the second bone holds the vertex alone.
                const double second =
                    ArmatureKeys::rounded(std::clamp((along - blendFrom) / (blendTo - blendFrom), 0.0, 1.0), 1e-4);
                if (second <= 0) {
                    weights.insert(weights.end(), {1, weightBones[0], 1});
                } else if (second >= 1) {
                    weights.insert(weights.end(), {1, weightBones[1], 1});
                } else {
                    weights.insert(weights.end(), {2, weightBones[0], ArmatureKeys::rounded(1 - second, 1e-4),
                                                   weightBones[1], second});
                }
            }
        }
    }
    Json triangles = Json::array();
    for (int j = 0; j < rows; ++j) {
        for (int i = 0; i < cols; ++i) {
            // a is the cell's first vertex and c the one a row further on. With cols = 2 the first
            // cell has a = 0 and c = 3 and gives the triangles 0, 1, 3 and 1, 4, 3.
            const int a = j * (cols + 1) + i;
            const int c = a + cols + 1;
            triangles.insert(triangles.end(), {a, a + 1, c, a + 1, c + 1, c});
        }
    }
    display["vertices"] = std::move(vertices);
    display["uvs"] = std::move(uvs);
    display["triangles"] = std::move(triangles);
    if (!weightBones.empty()) {
        display["weights"] = std::move(weights);
    }
    return true;
}

} // namespace datagen
