#include "core/graphics/TexturesProvider.h"

#include <algorithm>

namespace com::velk::core::graphics {

TexturesProvider::TexturesProvider(platform::Host& activity) : activity(activity) {}

TexturesProvider::~TexturesProvider() {
    activity.stopRoutine(reporter);
    // The loaders stop their own routines.
}

void TexturesProvider::loadTexturesAtlas(const std::string& url, bool cacheEnabled) {
    Request request;
    request.url = url;
    request.askedOnFrame = activity.frameNumber();
    bool cached = false;
    for (const auto& entry : cachedTextures) {
        if (entry.url == url && entry.data) {
            // Still answered on a later frame and in its turn, like every load.
            request.finished = true;
            request.atlas = entry.data;
            cached = true;
            break;
        }
    }
    if (!cached && cacheEnabled) {
        cachedTextures.push_back({url, nullptr});
    }
    loadingQueue.push_back(std::move(request));
    startWaitingLoads();
    if (reporter == 0) {
        reporter = activity.startRoutine(reportEachFrame());
    }
}

void TexturesProvider::unloadCachedTexturesAtlas(const std::string& url) {
    std::erase_if(cachedTextures, [&url](const CachedTextureElement& e) { return e.url == url; });
}

void TexturesProvider::startWaitingLoads() {
    for (auto& request : loadingQueue) {
        if (request.finished || request.loader != nullptr) {
            continue;
        }
        if (idleLoaders.empty()) {
            if (loaders.size() >= static_cast<std::size_t>(LOADS_AT_ONCE)) {
                return;
            }
            loaders.push_back(std::make_unique<TexturesAtlasLoader>(activity));
            loaders.back()->onTextureAtlasDataLoaded.add(
                [this](TexturesAtlasLoader& loader) { onTextureAtlasDataLoaded(loader); });
            idleLoaders.push_back(loaders.back().get());
        }
        request.loader = idleLoaders.back();
        idleLoaders.pop_back();
        request.loader->load(request.url);
    }
}

void TexturesProvider::onTextureAtlasDataLoaded(TexturesAtlasLoader& loader) {
    auto it = std::find_if(loadingQueue.begin(), loadingQueue.end(),
                           [&loader](const Request& r) { return r.loader == &loader; });
    if (it != loadingQueue.end()) {
        it->finished = true;
        it->atlas = loader.isLoaded() ? loader.releaseTexturesAtlas() : nullptr;
        it->loader = nullptr;
    }
    // A handler may start the next load on this same loader: it is idle from here on.
    idleLoaders.push_back(&loader);
    startWaitingLoads();
    reportFinished();
}

void TexturesProvider::reportFinished() {
    if (reporting) {
        return;
    }
    reporting = true;
    while (!loadingQueue.empty() && loadingQueue.front().finished &&
           loadingQueue.front().askedOnFrame < activity.frameNumber()) {
        // Taken off the queue first: handlers may ask for more, which go behind it.
        Request done = std::move(loadingQueue.front());
        loadingQueue.pop_front();
        if (done.atlas) {
            for (auto& entry : cachedTextures) {
                if (entry.url == done.url) {
                    entry.data = done.atlas;
                }
            }
        } else {
            unloadCachedTexturesAtlas(done.url);
        }
        onTexturesAtlasLoaded(done.url, done.atlas);
    }
    reporting = false;
}

platform::Routine TexturesProvider::reportEachFrame() {
    // Answers that need no load (cached atlases) and answers held back behind earlier ones go out here.
    while (!loadingQueue.empty()) {
        co_await activity.nextFrame();
        reportFinished();
    }
    reporter = 0;
}

} // namespace com::velk::core::graphics
