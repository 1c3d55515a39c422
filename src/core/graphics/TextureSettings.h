#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/misc/Types.h"

namespace com::velk::core::graphics {

// One named rectangle of a texture, with its texture coordinates.
struct TextureSettings {
    std::optional<std::string> textureName; // none for the whole-texture region
    int baseWidth = 0;
    int baseHeight = 0;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    // Corners in the order bottom-left, top-left, top-right, bottom-right.
    std::array<misc::Vector2, 4> uv{};

    std::string toString() const { return "[TextureSettings textureName: " + textureName.value_or("null") + "]"; }
};

} // namespace com::velk::core::graphics
