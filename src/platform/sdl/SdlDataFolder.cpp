#include "platform/sdl/SdlDataFolder.h"

#include <SDL.h>

#include "platform/Log.h"

namespace com::velk::platform::sdl {

std::optional<Bytes> SdlDataFolder::read(const std::string& relativePath) {
    if (!isSafePath(relativePath)) {
        Log::line("Unsafe data path: " + relativePath);
        return std::nullopt;
    }
    std::string full = root.empty() ? relativePath : root + "/" + relativePath;
    SDL_RWops* rw = SDL_RWFromFile(full.c_str(), "rb");
    if (rw == nullptr) {
        Log::line("Cannot read data file: " + relativePath);
        return std::nullopt;
    }
    Bytes bytes;
    // A size is a hint only (a folder claims an absurd one and then reads nothing).
    Sint64 size = SDL_RWsize(rw);
    if (size > MAX_FILE_SIZE) {
        size = -1;
    }
    if (size > 0) {
        bytes.reserve(static_cast<std::size_t>(size));
    }
    // Read until the end rather than trusting the size: some streams do not know theirs.
    std::uint8_t chunk[64 * 1024];
    bool failed = false;
    bool readError = false;
    SDL_ClearError();
    while (true) {
        std::size_t got = SDL_RWread(rw, chunk, 1, sizeof(chunk));
        if (got == 0) {
            // The end and an error (a directory, say) both read nothing; an error leaves a message.
            const char* message = SDL_GetError();
            readError = message != nullptr && message[0] != '\0';
            break;
        }
        bytes.insert(bytes.end(), chunk, chunk + got);
        if (static_cast<long long>(bytes.size()) > MAX_FILE_SIZE) {
            failed = true;
            break;
        }
    }
    SDL_RWclose(rw);
    if (failed) {
        Log::line("Data file too large: " + relativePath);
        return std::nullopt;
    }
    if (readError || (size > 0 && static_cast<Sint64>(bytes.size()) != size)) {
        Log::line("Cannot read data file: " + relativePath);
        return std::nullopt;
    }
    return bytes;
}

} // namespace com::velk::platform::sdl
