#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "core/graphics/CachedTextureElement.h"
#include "core/graphics/TexturesAtlas.h"
#include "core/graphics/TexturesAtlasLoader.h"
#include "core/misc/Event.h"
#include "platform/Host.h"

namespace com::velk::core::graphics {

// Loads requested atlases, a few at a time so that their pictures decode side by side, and reports
// every finished load to every subscriber, one at a time and in the order asked (each subscriber
// keeps only the urls it asked for). A failed load reports a null atlas.
class TexturesProvider {
public:
    // The queue grows past this; it is the most the game's loaders ask for at once.
    static constexpr int LOADING_QUEUE_LENGTH = 10;
    // Loads under way at once; each may hold a decoded picture until its turn to be reported.
    static constexpr int LOADS_AT_ONCE = 4;

    using TexturesAtlasLoadedAction =
        misc::Event<const std::string&, const std::shared_ptr<TexturesAtlas>&>::Handler;

    explicit TexturesProvider(platform::Host& activity);
    ~TexturesProvider();
    TexturesProvider(const TexturesProvider&) = delete;
    TexturesProvider& operator=(const TexturesProvider&) = delete;

    // Every request is answered by exactly one onTexturesAtlasLoaded on a later frame, after the
    // answers to every earlier request. A url already in the cache is answered without reading anything.
    void loadTexturesAtlas(const std::string& url, bool cacheEnabled);
    // Forgets the cache entries of url; holders of the atlas keep it.
    void unloadCachedTexturesAtlas(const std::string& url);

    const std::vector<CachedTextureElement>& getCachedTextures() const { return cachedTextures; }
    int getLoadingQueueLength() const { return static_cast<int>(loadingQueue.size()); }

    // Handlers get (url, atlas or null). Raised from inside the host's routines.
    misc::Event<const std::string&, const std::shared_ptr<TexturesAtlas>&> onTexturesAtlasLoaded;

private:
    struct Request {
        std::string url;
        TexturesAtlasLoader* loader = nullptr; // while its load runs
        bool finished = false;
        std::shared_ptr<TexturesAtlas> atlas; // once finished; null when the load failed
        std::uint64_t askedOnFrame = 0;
    };

    void startWaitingLoads();
    void onTextureAtlasDataLoaded(TexturesAtlasLoader& loader);
    // Reports finished requests from the front of the queue, never in the frame they were asked.
    void reportFinished();
    platform::Routine reportEachFrame();

    platform::Host& activity;
    std::vector<CachedTextureElement> cachedTextures;
    // Created as needed, up to LOADS_AT_ONCE, and reused; never destroyed before the provider.
    std::vector<std::unique_ptr<TexturesAtlasLoader>> loaders;
    std::vector<TexturesAtlasLoader*> idleLoaders;
    // Entry 0 is the oldest request not yet reported.
    std::deque<Request> loadingQueue;
    platform::Host::RoutineId reporter = 0;
    bool reporting = false;
};

} // namespace com::velk::core::graphics
