/*
 * Keeps the named regions of one texture together with the texture and its material, and draws
 * them by name. Regions live in a vector, with index mapping each name to its position; the
 * nameless region covers the whole texture. Regions may be added before or after the texture:
 * early ones are stored as given, then checked and given their coordinates by setTextureAtlas,
 * while later ones go through both steps on arrival.
 */
#include "core/graphics/TexturesAtlas.h"

#include "core/graphics/GameCanvas.h"
#include "platform/Log.h"

namespace com::velk::core::graphics {

TexturesAtlas::TexturesAtlas(std::string url) : url(std::move(url)) {}

// Returns settings.size() when nothing matches, which callers test for. The nameless region has no
// entry in index, so it is found by scanning.
std::size_t TexturesAtlas::indexOf(const std::optional<std::string>& name) const {
    if (name) {
        auto it = index.find(*name);
        return it == index.end() ? settings.size() : it->second;
    }
    for (std::size_t i = 0; i < settings.size(); ++i) {
        if (!settings[i].textureName) {
            return i;
        }
    }
    return settings.size();
}

// The edges are summed in 64 bits so that large values can't wrap into range. In a 256 wide
// texture, x 224 with width 32 just fits and x 225 doesn't.
bool TexturesAtlas::insideTexture(const TextureSettings& s) const {
    long long right = static_cast<long long>(s.x) + s.width;
    long long bottom = static_cast<long long>(s.y) + s.height;
    return s.x >= 0 && s.y >= 0 && s.width >= 0 && s.height >= 0 && right <= getWidth() && bottom <= getHeight();
}

void TexturesAtlas::addTextureSettings(const std::string& textureName, int x, int y, int width, int height) {
    TextureSettings s;
    s.textureName = textureName;
    s.baseWidth = width;
    s.baseHeight = height;
    s.x = x;
    s.y = y;
    s.width = width;
    s.height = height;
    if (texture) {
        if (!insideTexture(s)) {
            platform::Log::line("Texture region outside its image: " + url + " " + textureName);
            return;
        }
        calcTextureUVSettings(s);
    }
    std::size_t at = indexOf(s.textureName);
    // A known name is overwritten in place, so the positions held in index stay valid.
    if (at < settings.size()) {
        settings[at] = std::move(s);
    } else {
        index[textureName] = settings.size();
        settings.push_back(std::move(s));
    }
}

// A null texture leaves the current one and its regions untouched. Otherwise the old material is
// destroyed, so no reference to it may be kept across this call.
void TexturesAtlas::setTextureAtlas(std::shared_ptr<platform::Texture> newTexture) {
    if (!newTexture) {
        platform::Log::line("No texture for atlas: " + url);
        return;
    }
    texture = std::move(newTexture);
    material = std::make_unique<Material>(texture);

    TextureSettings whole;
    whole.baseWidth = getWidth();
    whole.baseHeight = getHeight();
    whole.width = getWidth();
    whole.height = getHeight();
    std::size_t at = indexOf(std::nullopt);
    if (at < settings.size()) {
        settings[at] = whole;
    } else {
        settings.push_back(whole);
    }

    std::vector<TextureSettings> kept;
    kept.reserve(settings.size());
    // Dropping a region moves the later ones forward, so index is rebuilt: if the second of three
    // goes, the third moves from position 2 to 1. Dropped regions don't return with a later,
    // larger texture.
    index.clear();
    for (auto& s : settings) {
        if (!insideTexture(s)) {
            platform::Log::line("Texture region outside its image: " + url + " " + s.textureName.value_or(""));
            continue;
        }
        calcTextureUVSettings(s);
        if (s.textureName) {
            // Must come before the move below, which takes the name out of s.
            index[*s.textureName] = kept.size();
        }
        kept.push_back(std::move(s));
    }
    settings = std::move(kept);
}

// The pointer leads into the settings vector, so adding a region or setting a texture can
// invalidate it.
const TextureSettings* TexturesAtlas::getTextureSettings(std::optional<std::string_view> textureName) const {
    std::size_t at = textureName ? indexOf(std::string(*textureName)) : indexOf(std::nullopt);
    return at < settings.size() ? &settings[at] : nullptr;
}

void TexturesAtlas::calcTextureUVSettings(TextureSettings& s) const {
    const float w = static_cast<float>(getWidth());
    const float h = static_cast<float>(getHeight());
    if (w <= 0.0f || h <= 0.0f) {
        s.uv = {};
        return;
    }
    // v runs from 0 downwards into negative values. In a 256 by 256 texture, a region at (64, 32)
    // sized 32 by 16 gets u 0.25 to 0.375 and v -0.125 to -0.1875.
    const float u0 = static_cast<float>(s.x) / w;
    const float u1 = u0 + static_cast<float>(s.width) / w;
    const float vTop = -static_cast<float>(s.y) / h;
    const float vBottom = vTop - static_cast<float>(s.height) / h;
    s.uv = {misc::Vector2{u0, vBottom}, misc::Vector2{u0, vTop}, misc::Vector2{u1, vTop}, misc::Vector2{u1, vBottom}};
}

void TexturesAtlas::drawTexture(GameCanvas& gameCanvas, std::string_view textureName, misc::Vector2 position,
                                float rotationAngle, misc::Vector2 scale, misc::Vector2 pivotPoint,
                                float /*alpha*/) const {
    const TextureSettings* s = getTextureSettings(textureName);
    if (s == nullptr || !material) {
        std::string name(textureName);
        // insert succeeds only for a new name, so a missing region drawn every frame is logged
        // once.
        if (reportedMissing.insert(name).second) {
            platform::Log::line("Incorrect texture: " + name);
        }
        return;
    }
    // The angle is passed on unchanged, so it turns counterclockwise here, unlike in
    // SimpleSprite::draw.
    gameCanvas.drawTexture(*material, *s, position, rotationAngle, scale, pivotPoint, misc::Color::white());
}

} // namespace com::velk::core::graphics
