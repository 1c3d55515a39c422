#pragma once

#include <memory>
#include <string>

#include "core/graphics/TexturesAtlas.h"

namespace com::velk::core::graphics {

// An entry of the atlas provider's cache; data is null while its load is pending.
struct CachedTextureElement {
    std::string url;
    std::shared_ptr<TexturesAtlas> data;
};

} // namespace com::velk::core::graphics
