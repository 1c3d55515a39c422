/*
 * Loads and owns the shared atlases, fonts, sounds and texts, and reports when start-up data is
 * complete. load starts the requests; their callbacks arrive in any order, and each success calls
 * checkResourcesLoaded, which raises onResourcesLoaded once both atlases and both bitmap fonts are
 * there. A failure of any of these four goes to cannotGoOn, which ends the game. The language
 * starts as the system's and can be replaced by the saved one in reloadTexts, which is called
 * after the settings exist.
 */
#include "app/managers/ResourcesManager.h"

#include <algorithm>

#include "app/managers/SettingsManager.h"
#include "core/graphics/BitmapFontLoader.h"
#include "core/graphics/SimpleSprite.h"
#include "core/graphics/TexturesAtlas.h"
#include "core/graphics/TexturesProvider.h"
#include "core/misc/DrawFont.h"
#include "core/misc/TextsProvider.h"
#include "core/sounds/MusicManager.h"
#include "core/sounds/SoundsProvider.h"
#include "platform/Log.h"

namespace com::velk::quillmoor::managers {

using core::graphics::BitmapFontLoader;
using core::graphics::SimpleSprite;
using core::graphics::TexturesAtlas;
using core::misc::DrawFont;

// A code listed here needs its texts under Texts/, because reloadTexts builds the path from it.
const std::vector<std::string> ResourcesManager::LANGUAGES = {"en", "ru", "it", "es", "ar", "hi", "vi", "tr"};

// Glyph order of the default font sheet. Glyph 225 is the Turkish dotless i (the sheet's second "i"
// would never be reached, and Turkish texts need it).
const char* const ResourcesManager::DEFAULT_FONT_CHARS =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
    "БГДЁЖЗИЙЛПУФЦЧШЭЮЯбвгдёжзнйлмтфцчшщэюя0123456789.,?!ЬЫЪьыъЩ:-'~©™&Ø¡¿"
    "àáèéìíîòóüùúñÀÁÈÉÌÍÎÒÓÙÚÜÑ*+$€£=%ÔÇÛËÂŒ–ÃÊÕŞİIĞÖẠĐỂẮẦƠỦẢỞỢÝẬẤỌẺỬẾỒỄỆẰỪỎỠỘỚẶỤỐỔỜẼƯỰĂỀỨ^ỈĨẸỮỖẲẴŨ"
    "ôçûëâœãêõşığöạđểắầơủảởợýậấọẻửếồễệằừỏỡộớặụốổờẽưựăềứịỉĩẹữỗẳẵũ";

// Widths go by position in DEFAULT_FONT_CHARS: the first, 45, belongs to A and the ninth, 26, to
// I. A glyph added or removed there needs the same change here, or the widths after it shift.
const std::vector<int> ResourcesManager::DEFAULT_FONT_WIDTHS = {
    45, 38, 41, 42, 39, 41, 45, 43, 26, 43, 42, 33, 49, 41, 46, 31, 46, 35, 43, 48, 38, 39, 55, 41, 39, 42, 37, 38,
    38, 40, 31, 35, 44, 35, 12, 21, 33, 29, 50, 34, 33, 34, 42, 32, 30, 34, 43, 32, 48, 34, 39, 35, 39, 41, 49, 38,
    53, 41, 45, 45, 43, 43, 42, 60, 53, 39, 59, 38, 52, 37, 25, 27, 26, 40, 31, 47, 24, 27, 40, 28, 47, 31, 46, 39,
    27, 40, 49, 28, 38, 24, 42, 28, 43, 41, 43, 45, 41, 43, 40, 43, 12, 14, 39, 13, 31, 46, 37, 25, 34, 31, 60, 12,
    32, 16, 34, 44, 44, 46, 52, 13, 40, 38, 38, 32, 32, 15, 15, 21, 34, 34, 44, 44, 44, 35, 46, 46, 40, 40, 27, 27,
    27, 48, 48, 39, 39, 39, 42, 53, 32, 39, 41, 35, 32, 38, 48, 43, 39, 40, 46, 55, 32, 46, 40, 48, 44, 17, 17, 46,
    48, 46, 45, 40, 45, 45, 55, 39, 45, 54, 56, 41, 46, 46, 48, 40, 53, 40, 48, 40, 40, 46, 52, 48, 53, 48, 55, 46,
    39, 48, 48, 55, 40, 53, 53, 46, 40, 52, 19, 18, 27, 40, 52, 48, 45, 45, 39, 34, 39, 45, 32, 38, 53, 38, 32, 34,
    31, 14, 45, 34, 38, 42, 32, 38, 38, 44, 45, 38, 43, 43, 40, 38, 38, 34, 33, 46, 32, 34, 32, 32, 38, 44, 34, 43,
    34, 43, 38, 45, 34, 34, 43, 32, 44, 46, 38, 32, 44, 15, 18, 27, 32, 45, 34, 38, 38, 45};

namespace {

// One width for each character of the digit fonts built below: twelve for blue, eleven for gold.
const std::vector<int> BLUE_FONT_WIDTHS = {42, 28, 43, 41, 43, 45, 41, 43, 40, 43, 46, 40};
const std::vector<int> GOLD_FONT_WIDTHS = {52, 33, 45, 44, 49, 44, 51, 49, 51, 48, 56};
constexpr float CHARS_DISTANCE = 1.0f;
constexpr int SPACE_WIDTH = 32;

struct LanguageName {
    const char* name;
    const char* code;
};
// For systems that report a language by its English name rather than its code. English needs no
// entry because it is the fallback.
constexpr LanguageName LANGUAGE_NAMES[] = {{"Russian", "ru"}, {"Italian", "it"},    {"Spanish", "es"},
                                           {"Arabic", "ar"},  {"Hindi", "hi"},      {"Vietnamese", "vi"},
                                           {"Turkish", "tr"}};

} // namespace

ResourcesManager::ResourcesManager(platform::Host* host) : activity(host) {
    musicManager = std::make_unique<core::sounds::MusicManager>(*activity);
    texturesProvider = std::make_unique<core::graphics::TexturesProvider>(*activity);
    soundsProvider = std::make_unique<core::sounds::SoundsProvider>(*activity);
    textsProvider = std::make_unique<core::misc::TextsProvider>(*activity);
    // The handle is kept so that the subscription can end once start-up is complete, or in the
    // destructor if it never is.
    atlasHandle = texturesProvider->onTexturesAtlasLoaded.add(
        [this](const std::string& url, const std::shared_ptr<TexturesAtlas>& atlas) { onTexturesAtlasLoaded(url, atlas); });
    hindiFont = std::make_unique<BitmapFontLoader>(*activity);
    hindiFont->charsScale = 1.4f;
    hindiFont->yOffset = -21.0f;
    hindiFont->onBitmapFontLoaded.add([this](BitmapFontLoader& loader) { onBitmapFontLoaded(loader); });
    arabicFont = std::make_unique<BitmapFontLoader>(*activity);
    arabicFont->charsScale = 1.2f;
    arabicFont->yOffset = -8.0f;
    arabicFont->onBitmapFontLoaded.add([this](BitmapFontLoader& loader) { onBitmapFontLoaded(loader); });
    // Only a first choice: the settings do not exist yet, so a saved language cannot be read here.
    langCode = getLanguage();
}

ResourcesManager::~ResourcesManager() {
    // The waiting routine uses this object, so it must be stopped before the object goes.
    if (failureRoutine != 0) {
        activity->stopRoutine(failureRoutine);
    }
    if (atlasHandle != 0) {
        texturesProvider->onTexturesAtlasLoaded.remove(atlasHandle);
    }
}

bool ResourcesManager::isSupportedLanguage(const std::string& code) {
    return std::find(LANGUAGES.begin(), LANGUAGES.end(), code) != LANGUAGES.end();
}

// Accepts a code or an English name, matched exactly: "ru" and "Russian" both give "ru", while
// "German" gives "en".
std::string ResourcesManager::languageFromSystem(const std::string& systemLanguage) {
    if (isSupportedLanguage(systemLanguage)) {
        return systemLanguage;
    }
    for (const auto& entry : LANGUAGE_NAMES) {
        if (systemLanguage == entry.name) {
            return entry.code;
        }
    }
    return "en";
}

std::string ResourcesManager::getLanguage() const {
    return languageFromSystem(activity->services().systemLanguage());
}

void ResourcesManager::load() {
    texturesProvider->loadTexturesAtlas(COMMON_ATLAS, false);
    texturesProvider->loadTexturesAtlas(FONTS_ATLAS, false);
    // Start-up does not wait for the sounds: checkResourcesLoaded does not look at them.
    soundsProvider->loadSoundsLib("common", "Sounds/common");
    // Both script fonts are loaded whatever the language, so a later switch to Hindi or Arabic
    // finds its font ready.
    hindiFont->load("hindi");
    arabicFont->load("arabic");
}

void ResourcesManager::onTexturesAtlasLoaded(const std::string& url, const std::shared_ptr<TexturesAtlas>& data) {
    // A null atlas means that the load failed. It is fatal only for the two start-up atlases.
    if (!data) {
        if (url == COMMON_ATLAS || url == FONTS_ATLAS) {
            startUpDataFailed("Images/" + url);
        }
        return;
    }
    if (url == FONTS_ATLAS) {
        fontsAtlas = data;
        // The two letter strings match by position: Cyrillic letters that DEFAULT_FONT_CHARS lacks
        // stand against Latin look-alikes, such as и against u and п against n. They must keep the
        // same length and order.
        defaultFont = std::make_unique<DrawFont>(DEFAULT_FONT_CHARS, CHARS_DISTANCE, SPACE_WIDTH,
                                                 "АВЕКМНОРСТХаеикопрсух", "ABEKMHOPCTXaeukonpcyx", true);
        defaultFont->setSprite(std::make_unique<SimpleSprite>(data, "font_default", 20, 14, 1, 1, 2, 2),
                               DEFAULT_FONT_WIDTHS);
        blueFont = std::make_unique<DrawFont>("0123456789AB", CHARS_DISTANCE, SPACE_WIDTH, "", "", true);
        blueFont->setSprite(std::make_unique<SimpleSprite>(data, "font_blue", 12, 1, 0, 0, 1, 0), BLUE_FONT_WIDTHS);
        goldFont = std::make_unique<DrawFont>("0123456789Ø", CHARS_DISTANCE, SPACE_WIDTH, "", "", true);
        goldFont->setSprite(std::make_unique<SimpleSprite>(data, "font_gold", 11, 1, 0, 0, 1, 0), GOLD_FONT_WIDTHS);
        // The language was chosen before this font existed, so its script font and direction are
        // applied now.
        setupFontLang();
        checkResourcesLoaded();
    } else if (url == COMMON_ATLAS) {
        commonAtlas = data;
        controlsMain = std::make_unique<SimpleSprite>(data, "controls_main", 13, 1);
        checkResourcesLoaded();
    }
}

void ResourcesManager::onBitmapFontLoaded(BitmapFontLoader& loader) {
    if (!loader.isLoaded()) {
        startUpDataFailed("Fonts/" + loader.getUrl());
        return;
    }
    checkResourcesLoaded();
}

void ResourcesManager::startUpDataFailed(const std::string& path) {
    // Nothing can be drawn without it: a clear end beats a loading screen that never goes away.
    cannotGoOn("Start-up data " + path + " did not load; the game cannot go on");
}

void ResourcesManager::cannotGoOn(const std::string& line) {
    platform::Log::line(line);
    // Each failure is logged, but only the first is kept for display and starts the ending.
    if (failed) {
        return;
    }
    failed = true;
    failure = line;
    // A launcher or a script can tell this end from a quit.
    activity->services().markFailed();
    // Without the default font the line cannot be drawn, so the game quits at once. This also
    // happens when another file fails before the fonts atlas has arrived.
    if (!defaultFont) {
        activity->services().quit();
        return;
    }
    // Nothing waits for a tap, so a run without a player ends by itself.
    failureRoutine = activity->startRoutine(endAfterFailure());
}

platform::Routine ResourcesManager::endAfterFailure() {
    co_await activity->waitSeconds(FAILURE_SECONDS);
    // The routine is past its wait, so the destructor must not stop it.
    failureRoutine = 0;
    activity->services().quit();
}

void ResourcesManager::checkResourcesLoaded() {
    // Called after each successful load. The last of the four to arrive gets past this line, and
    // ready keeps the event from being raised twice.
    if (ready || !commonAtlas || !defaultFont || !hindiFont->isLoaded() || !arabicFont->isLoaded()) {
        return;
    }
    ready = true;
    texturesProvider->onTexturesAtlasLoaded.remove(atlasHandle);
    atlasHandle = 0;
    onResourcesLoaded();
}

void ResourcesManager::reloadTexts() {
    // A saved language wins over the system's. An unsupported saved code falls back to "en", and
    // an empty one leaves langCode as it is.
    if (settingsManager != nullptr && !settingsManager->langCode.empty()) {
        langCode = isSupportedLanguage(settingsManager->langCode) ? settingsManager->langCode : "en";
    }
    textsProvider->load("Texts/" + langCode);
    setupFontLang();
}

void ResourcesManager::setupFontLang() {
    if (!defaultFont) {
        return;
    }
    // Both fields are reset first, so switching from Arabic to English drops the right-to-left
    // flag and the linked font. The link is a plain pointer to a loader owned here.
    defaultFont->isRTL = false;
    defaultFont->linkedBitmapFont = nullptr;
    if (langCode == "hi") {
        defaultFont->linkedBitmapFont = hindiFont.get();
    } else if (langCode == "ar") {
        defaultFont->linkedBitmapFont = arabicFont.get();
        defaultFont->isRTL = true;
    }
}

std::string ResourcesManager::getText(const std::string& key, const std::vector<std::string>& paramPairs) const {
    return textsProvider->getText(key, paramPairs);
}

} // namespace com::velk::quillmoor::managers
