#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/graphics/Material.h"
#include "core/graphics/TextureSettings.h"
#include "core/misc/Types.h"
#include "platform/RenderDevice.h"

namespace com::velk::core::graphics {

class GameCanvas;

// One loaded atlas: a texture with its table of named regions. Atlases are shared
// (std::shared_ptr): whoever asked for one holds a reference, and the texture is freed with the last.
class TexturesAtlas {
public:
    explicit TexturesAtlas(std::string url);
    TexturesAtlas(const TexturesAtlas&) = delete;
    TexturesAtlas& operator=(const TexturesAtlas&) = delete;

    const std::string& getUrl() const { return url; }
    // Null until the texture has been set.
    Material* getMaterial() const { return material.get(); }
    const std::shared_ptr<platform::Texture>& getTexture() const { return texture; }
    int getWidth() const { return texture ? texture->width() : 0; }
    int getHeight() const { return texture ? texture->height() : 0; }
    const std::vector<TextureSettings>& getSettings() const { return settings; }

    // Adds a region, or replaces the one of the same name in its place.
    void addTextureSettings(const std::string& textureName, int x, int y, int width, int height);
    // Keeps the texture, makes its material, adds the whole-texture region and computes every
    // region's texture coordinates. Regions that do not lie inside the image are dropped (one log
    // line each), so nothing samples outside it. A null texture changes nothing.
    void setTextureAtlas(std::shared_ptr<platform::Texture> texture);
    // The region of that exact name; no name finds the whole-texture region. The pointer stays valid
    // until the table changes.
    const TextureSettings* getTextureSettings(std::optional<std::string_view> textureName) const;
    void calcTextureUVSettings(TextureSettings& textureSettings) const;

    // Draws a named region untinted; alpha does not change the drawing. A name not in the table
    // draws nothing and is logged once.
    void drawTexture(GameCanvas& gameCanvas, std::string_view textureName, misc::Vector2 position,
                     float rotationAngle, misc::Vector2 scale, misc::Vector2 pivotPoint, float alpha) const;

    // Releases the caller's reference. The texture, material and region table go when the last
    // holder (another owner, the provider's cache, a sprite) lets go, so two owners of one cached
    // atlas cannot free it under each other.
    static void destroy(std::shared_ptr<TexturesAtlas>& atlas) { atlas.reset(); }

private:
    bool insideTexture(const TextureSettings& s) const;
    std::size_t indexOf(const std::optional<std::string>& name) const;

    std::string url;
    std::shared_ptr<platform::Texture> texture;
    std::unique_ptr<Material> material;
    std::vector<TextureSettings> settings;
    // Name -> position in settings; the unnamed region is found by a scan (there is one).
    std::unordered_map<std::string, std::size_t> index;
    mutable std::unordered_set<std::string> reportedMissing;
};

} // namespace com::velk::core::graphics
