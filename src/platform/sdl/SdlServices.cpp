/*
 * Answers the game's questions about the system and keeps the drawable size that the host
 * refreshes once per frame. Language and platform names are reduced to plain lower-case text, and
 * failures end in a log line or a default value instead of an error for the caller.
 */
#include "platform/sdl/SdlServices.h"

#include <SDL.h>

#include <cctype>

#include "platform/Log.h"

namespace com::velk::platform::sdl {

void SdlServices::openUrl(const std::string& url) {
    Log::line("Opening URL: " + url);
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::line(std::string("Cannot open URL: ") + SDL_GetError());
    }
}

std::string SdlServices::languageCode(const char* language) {
    if (language == nullptr) {
        return "en";
    }
    std::string code;
    // Stops at the first non-letter: "pt-BR" gives "pt", while "fil" has three letters and gives
    // "en". The unsigned casts matter because a negative char is undefined for these functions.
    for (const char* p = language; *p != '\0' && std::isalpha(static_cast<unsigned char>(*p)); ++p) {
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(*p)));
    }
    // "en", "de", ... (and the first two of a three-letter code would name another language).
    if (code.size() != 2) {
        return "en";
    }
    return code;
}

std::string SdlServices::systemLanguage() const {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    // Only the first, most preferred locale counts.
    std::string code = languageCode(locales != nullptr ? locales[0].language : nullptr);
    SDL_free(locales);
    return code;
}

std::string SdlServices::platformName() const {
    std::string name = SDL_GetPlatform();
    for (char& c : name) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return name;
}

void SdlServices::refreshScreenSize(bool minimised) {
    int w = 0;
    int h = 0;
    if (window != nullptr && !minimised && (SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED) == 0) {
        SDL_GL_GetDrawableSize(window, &w, &h);
    }
    // Either side being empty makes both 0, so callers never see a half-valid size.
    if (w <= 0 || h <= 0) {
        w = 0;
        h = 0;
    }
    width = w;
    height = h;
}

} // namespace com::velk::platform::sdl
