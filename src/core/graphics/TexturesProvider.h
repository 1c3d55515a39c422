#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/graphics/CachedTextureElement.h"
#include "core/graphics/TexturesAtlas.h"
#include "core/graphics/TexturesAtlasLoader.h"
#include "core/misc/Event.h"
#include "platform/Host.h"

namespace com::velk::core::graphics {

// Loads requested atlases one at a time and reports every finished load to every subscriber
// (each keeps only the urls it asked for). A failed load reports a null atlas.
class TexturesProvider {
public:
    // The queue grows past this; it is the most the game's loaders ask for at once.
    static constexpr int LOADING_QUEUE_LENGTH = 10;

    using TexturesAtlasLoadedAction =
        misc::Event<const std::string&, const std::shared_ptr<TexturesAtlas>&>::Handler;

    explicit TexturesProvider(platform::Host& activity);
    ~TexturesProvider();
    TexturesProvider(const TexturesProvider&) = delete;
    TexturesProvider& operator=(const TexturesProvider&) = delete;

    // Every request is answered by exactly one onTexturesAtlasLoaded on a later frame. A url already
    // in the cache is answered without reading anything.
    void loadTexturesAtlas(const std::string& url, bool cacheEnabled);
    // Forgets the cache entries of url; holders of the atlas keep it.
    void unloadCachedTexturesAtlas(const std::string& url);

    const std::vector<CachedTextureElement>& getCachedTextures() const { return cachedTextures; }
    int getLoadingQueueLength() const { return static_cast<int>(loadingQueue.size()); }

    // Handlers get (url, atlas or null). Raised from inside the host's routines.
    misc::Event<const std::string&, const std::shared_ptr<TexturesAtlas>&> onTexturesAtlasLoaded;

private:
    void loadNextFile();
    void onTextureAtlasDataLoaded(TexturesAtlasLoader& loader);
    platform::Routine reportCached(std::string url, std::shared_ptr<TexturesAtlas> atlas);

    platform::Host& activity;
    std::vector<CachedTextureElement> cachedTextures;
    std::unique_ptr<TexturesAtlasLoader> texturesAtlasLoader;
    // Entry 0 is the url being loaded.
    std::vector<std::string> loadingQueue;
    std::vector<platform::Host::RoutineId> cachedReports;
};

} // namespace com::velk::core::graphics
