#include "platform/PngImage.h"

#include <SDL.h>
#include <SDL_image.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <mutex>
#include <string_view>
#include <unordered_map>

#include "platform/Heap.h"

namespace com::velk::platform {

namespace {

std::uint32_t readBigEndian(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | std::uint32_t{p[3]};
}

// Pictures kept by keepDecoded, found by a hash of their file bytes and told apart by the bytes.
struct KeptPicture {
    std::vector<std::uint8_t> bytes;
    PngImage image;
};
std::mutex keptMutex;
std::atomic<bool> keeping{false};
std::unordered_multimap<std::size_t, KeptPicture> kept;

std::size_t hashOf(const std::uint8_t* data, std::size_t size) {
    return std::hash<std::string_view>{}(std::string_view(reinterpret_cast<const char*>(data), size));
}

// Room for a picture's bytes, not yet written: a fresh block that asks for huge pages before its first
// write, and is never filled with zeros first.
std::vector<std::uint8_t> freshPixels(std::size_t bytes) {
    std::vector<std::uint8_t> pixels;
    pixels.reserve(bytes);
    Heap::preferHugePages(pixels.data(), pixels.capacity());
    return pixels;
}

std::optional<PngImage> findKept(std::size_t hash, const std::uint8_t* data, std::size_t size) {
    std::lock_guard<std::mutex> lock(keptMutex);
    auto [from, to] = kept.equal_range(hash);
    for (auto it = from; it != to; ++it) {
        const auto& bytes = it->second.bytes;
        if (bytes.size() == size && std::memcmp(bytes.data(), data, size) == 0) {
            const PngImage& picture = it->second.image;
            PngImage copy;
            copy.width = picture.width;
            copy.height = picture.height;
            copy.rgba = freshPixels(picture.rgba.size());
            copy.rgba.assign(picture.rgba.begin(), picture.rgba.end());
            return copy;
        }
    }
    return std::nullopt;
}

void keep(std::size_t hash, const std::uint8_t* data, std::size_t size, const PngImage& image) {
    std::lock_guard<std::mutex> lock(keptMutex);
    if (keeping) {
        kept.emplace(hash, KeptPicture{std::vector<std::uint8_t>(data, data + size), image});
    }
}

} // namespace

bool PngImage::readSize(const std::uint8_t* data, std::size_t size, int& width, int& height) {
    static const std::uint8_t SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // Signature, then the first chunk, which must be a 13-byte IHDR: length, type, width, height.
    if (data == nullptr || size < 24 || std::memcmp(data, SIGNATURE, 8) != 0 || readBigEndian(data + 8) != 13 ||
        std::memcmp(data + 12, "IHDR", 4) != 0) {
        return false;
    }
    const std::uint32_t w = readBigEndian(data + 16);
    const std::uint32_t h = readBigEndian(data + 20);
    // The format allows up to 2^31 - 1; zero is not an image.
    if (w == 0 || h == 0 || w > 0x7fffffffu || h > 0x7fffffffu) {
        return false;
    }
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

std::optional<PngImage> PngImage::decode(const std::uint8_t* data, std::size_t size, int maxSide) {
    int claimedWidth = 0;
    int claimedHeight = 0;
    if (!readSize(data, size, claimedWidth, claimedHeight) ||
        size > static_cast<std::size_t>(std::numeric_limits<int>::max()) || claimedWidth > maxSide ||
        claimedHeight > maxSide) {
        return std::nullopt;
    }
    const bool keepIt = keeping.load();
    const std::size_t hash = keepIt ? hashOf(data, size) : 0;
    if (keepIt) {
        if (auto image = findKept(hash, data, size)) {
            return image;
        }
    }
    prepareDecoding();
    SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
    if (rw == nullptr) {
        return std::nullopt;
    }
    SDL_Surface* loaded = IMG_LoadPNG_RW(rw);
    SDL_RWclose(rw);
    if (loaded == nullptr) {
        return std::nullopt;
    }
    if (loaded->w != claimedWidth || loaded->h != claimedHeight) {
        SDL_FreeSurface(loaded);
        return std::nullopt;
    }
    // Pictures with an alpha channel come out as R, G, B, A bytes already: no second copy of them.
    SDL_Surface* rgba = loaded;
    if (loaded->format->format != SDL_PIXELFORMAT_ABGR8888) {
        rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0); // bytes R, G, B, A
        SDL_FreeSurface(loaded);
        if (rgba == nullptr) {
            return std::nullopt;
        }
    }
    PngImage image;
    image.width = rgba->w;
    image.height = rgba->h;
    const std::size_t rowBytes = static_cast<std::size_t>(rgba->w) * 4;
    image.rgba = freshPixels(rowBytes * static_cast<std::size_t>(rgba->h));
    SDL_LockSurface(rgba);
    // Appended row by row: the bytes are written once.
    for (int row = 0; row < rgba->h; ++row) {
        const auto* from = static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(row) * rgba->pitch;
        image.rgba.insert(image.rgba.end(), from, from + rowBytes);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    if (keepIt) {
        keep(hash, data, size, image);
    }
    return image;
}

bool PngImage::write(const char* path, int width, int height, const std::uint8_t* rgba) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba), width, height, 32,
                                                              width * 4, SDL_PIXELFORMAT_ABGR8888);
    if (surface == nullptr) {
        return false;
    }
    int rc = IMG_SavePNG(surface, path);
    SDL_FreeSurface(surface);
    return rc == 0;
}

std::optional<std::vector<std::uint8_t>> PngImage::encode(int width, int height, const std::uint8_t* rgba) {
    if (rgba == nullptr || width <= 0 || height <= 0 || width > 65535 || height > 65535) {
        return std::nullopt;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba), width, height, 32,
                                                              width * 4, SDL_PIXELFORMAT_ABGR8888);
    if (surface == nullptr) {
        return std::nullopt;
    }
    // Worst case is stored (uncompressed) deflate: the raw rows with their filter bytes, plus block,
    // chunk and header overhead well under a percent.
    std::size_t raw = (static_cast<std::size_t>(width) * 4 + 1) * static_cast<std::size_t>(height);
    std::size_t capacity = raw + raw / 100 + 4096;
    std::optional<std::vector<std::uint8_t>> result;
    if (capacity <= static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        std::vector<std::uint8_t> out(capacity);
        SDL_RWops* rw = SDL_RWFromMem(out.data(), static_cast<int>(out.size()));
        if (rw != nullptr) {
            int rc = IMG_SavePNG_RW(surface, rw, 0);
            Sint64 written = SDL_RWtell(rw);
            SDL_RWclose(rw);
            if (rc == 0 && written > 0) {
                out.resize(static_cast<std::size_t>(written));
                result = std::move(out);
            }
        }
    }
    SDL_FreeSurface(surface);
    return result;
}

std::vector<std::uint8_t> PngImage::readRect(int x, int y, int w, int h) const {
    std::vector<std::uint8_t> out(static_cast<std::size_t>(w > 0 ? w : 0) * (h > 0 ? h : 0) * 4, 0);
    for (int row = 0; row < h; ++row) {
        int sy = y + row;
        if (sy < 0 || sy >= height) {
            continue;
        }
        for (int col = 0; col < w; ++col) {
            int sx = x + col;
            if (sx < 0 || sx >= width) {
                continue;
            }
            std::memcpy(&out[(static_cast<std::size_t>(row) * w + col) * 4],
                        &rgba[(static_cast<std::size_t>(sy) * width + sx) * 4], 4);
        }
    }
    return out;
}

void PngImage::keepDecoded(bool on) {
    std::lock_guard<std::mutex> lock(keptMutex);
    keeping = on;
    if (!on) {
        kept.clear();
    }
}

namespace {

// SDL's own blocks (a decoded picture's surface) with the same huge-page advice as ours. The system
// allocator stays underneath, so blocks taken before the switch are freed the same way.
void* adviseMalloc(std::size_t bytes) {
    void* block = std::malloc(bytes);
    Heap::preferHugePages(block, bytes);
    return block;
}
void* adviseCalloc(std::size_t count, std::size_t size) {
    return std::calloc(count, size); // zeroed by the allocator already: too late for advice
}
void* adviseRealloc(void* block, std::size_t bytes) {
    return std::realloc(block, bytes);
}
void adviseFree(void* block) {
    std::free(block);
}

} // namespace

void PngImage::prepareDecoding() {
    static std::once_flag once;
    std::call_once(once, [] {
        SDL_SetMemoryFunctions(adviseMalloc, adviseCalloc, adviseRealloc, adviseFree);
        IMG_Init(IMG_INIT_PNG);
    });
}

} // namespace com::velk::platform
