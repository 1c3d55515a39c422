#include "core/graphics/TexturesProvider.h"

#include <algorithm>

namespace com::velk::core::graphics {

TexturesProvider::TexturesProvider(platform::Host& activity)
    : activity(activity), texturesAtlasLoader(std::make_unique<TexturesAtlasLoader>(activity)) {
    loadingQueue.reserve(LOADING_QUEUE_LENGTH);
    texturesAtlasLoader->onTextureAtlasDataLoaded.add(
        [this](TexturesAtlasLoader& loader) { onTextureAtlasDataLoaded(loader); });
}

TexturesProvider::~TexturesProvider() {
    for (auto id : cachedReports) {
        activity.stopRoutine(id);
    }
}

void TexturesProvider::loadTexturesAtlas(const std::string& url, bool cacheEnabled) {
    for (const auto& entry : cachedTextures) {
        if (entry.url == url && entry.data) {
            // Still answered on a later frame, like every load, so callers never see a report
            // from inside their own request.
            std::erase_if(cachedReports, [this](platform::Host::RoutineId id) { return !activity.isRoutineRunning(id); });
            platform::Host::RoutineId id = activity.startRoutine(reportCached(url, entry.data));
            if (id != 0) {
                cachedReports.push_back(id);
            }
            return;
        }
    }
    if (cacheEnabled) {
        cachedTextures.push_back({url, nullptr});
    }
    loadingQueue.push_back(url);
    if (loadingQueue.size() == 1) {
        loadNextFile();
    }
}

void TexturesProvider::unloadCachedTexturesAtlas(const std::string& url) {
    std::erase_if(cachedTextures, [&url](const CachedTextureElement& e) { return e.url == url; });
}

void TexturesProvider::loadNextFile() {
    if (!loadingQueue.empty()) {
        texturesAtlasLoader->load(loadingQueue.front());
    }
}

void TexturesProvider::onTextureAtlasDataLoaded(TexturesAtlasLoader& loader) {
    // Copies: handlers may queue more urls, which can move the queue's storage.
    const std::string url = loader.getUrl();
    const std::shared_ptr<TexturesAtlas> atlas = loader.isLoaded() ? loader.releaseTexturesAtlas() : nullptr;
    if (atlas) {
        for (auto& entry : cachedTextures) {
            if (entry.url == url) {
                entry.data = atlas;
            }
        }
    } else {
        unloadCachedTexturesAtlas(url);
    }
    onTexturesAtlasLoaded(url, atlas);
    if (!loadingQueue.empty()) {
        loadingQueue.erase(loadingQueue.begin());
    }
    loadNextFile();
}

platform::Routine TexturesProvider::reportCached(std::string url, std::shared_ptr<TexturesAtlas> atlas) {
    co_await activity.nextFrame();
    onTexturesAtlasLoaded(url, atlas);
}

} // namespace com::velk::core::graphics
