#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/misc/Event.h"
#include "platform/Host.h"

namespace com::velk::core::graphics {
class TexturesProvider;
class TexturesAtlas;
class SimpleSprite;
class BitmapFontLoader;
} // namespace com::velk::core::graphics
namespace com::velk::core::misc {
class DrawFont;
class TextsProvider;
} // namespace com::velk::core::misc
namespace com::velk::core::sounds {
class SoundsProvider;
class MusicManager;
} // namespace com::velk::core::sounds

namespace com::velk::quillmoor::managers {

class SettingsManager;

// The shared resources kept for the whole run: the providers, the music, the common atlas, the fonts,
// the button sheet, and the language of the texts.
class ResourcesManager {
public:
    static constexpr int LANGUAGES_COUNT = 8;
    static const std::vector<std::string> LANGUAGES;
    static const char* const DEFAULT_FONT_CHARS;
    static const std::vector<int> DEFAULT_FONT_WIDTHS;
    static constexpr const char* COMMON_ATLAS = "common/images";
    static constexpr const char* FONTS_ATLAS = "fonts/images";

    explicit ResourcesManager(platform::Host* activity);
    ~ResourcesManager();

    std::string getLanguage() const;
    void load();
    void onTexturesAtlasLoaded(const std::string& url, const std::shared_ptr<core::graphics::TexturesAtlas>& data);
    void onBitmapFontLoaded(core::graphics::BitmapFontLoader& loader);
    void checkResourcesLoaded();
    void reloadTexts();
    void setupFontLang();
    std::string getText(const std::string& key, const std::vector<std::string>& paramPairs = {}) const;
    void destroy() {}

    static bool isSupportedLanguage(const std::string& code);
    // Maps the platform's language (a code such as "ru", or a name such as "Russian") to one of ours.
    static std::string languageFromSystem(const std::string& systemLanguage);

    core::misc::Event<> onResourcesLoaded;
    std::string langCode;
    platform::Host* activity;
    SettingsManager* settingsManager = nullptr;
    std::unique_ptr<core::sounds::MusicManager> musicManager;
    std::unique_ptr<core::graphics::TexturesProvider> texturesProvider;
    std::unique_ptr<core::sounds::SoundsProvider> soundsProvider;
    std::unique_ptr<core::misc::TextsProvider> textsProvider;
    std::unique_ptr<core::misc::DrawFont> defaultFont;
    std::unique_ptr<core::misc::DrawFont> goldFont;
    std::unique_ptr<core::misc::DrawFont> blueFont;
    std::unique_ptr<core::graphics::BitmapFontLoader> hindiFont;
    std::unique_ptr<core::graphics::BitmapFontLoader> arabicFont;
    std::shared_ptr<core::graphics::TexturesAtlas> commonAtlas;
    std::shared_ptr<core::graphics::TexturesAtlas> fontsAtlas;
    std::unique_ptr<core::graphics::SimpleSprite> controlsMain;

    bool isReady() const { return ready; }

    // How long the line of a failure stays on the screen before the run ends.
    static constexpr double FAILURE_SECONDS = 4.0;
    // Data the game cannot go on without did not load (the line says which, and why the game ends):
    // the line is logged, shown for FAILURE_SECONDS where the fonts are in (at once otherwise) and
    // the run then ends with a failure status. The first failure is the one shown.
    void cannotGoOn(const std::string& line);
    bool hasFailed() const { return failed; }
    const std::string& getFailure() const { return failure; }

private:
    void startUpDataFailed(const std::string& path);
    platform::Routine endAfterFailure();

    std::uint64_t atlasHandle = 0;
    platform::Host::RoutineId failureRoutine = 0;
    bool ready = false;
    bool failed = false;
    std::string failure;
};

} // namespace com::velk::quillmoor::managers
