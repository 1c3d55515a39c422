/*
 * Drives a provider frame by frame through a test host and checks what its listeners hear about
 * requested atlases. A request queues work; the answer, an atlas or null, comes on a later frame
 * and in request order. Listeners may store answers as shared pointers, so a test about lifetimes
 * has to drop those copies before it looks at a weak pointer. The last test decodes on worker
 * threads and takes a listener, then a whole provider, away while work is pending.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AtlasTestHost.h"
#include "support/LogCapture.h"
#include "core/graphics/SimpleSprite.h"
#include "core/graphics/TexturesProvider.h"

using com::velk::core::graphics::SimpleSprite;
using com::velk::core::graphics::TexturesAtlas;
using com::velk::core::graphics::TexturesProvider;
using com::velk::testing::AtlasTestHost;
using com::velk::testing::LogCapture;

namespace {

const char* const BOX_ATLAS = R"({"frames": {"box": {"frame": {"x": 0, "y": 0, "w": 16, "h": 8}}}})";

// Holds a strong reference, so an atlas lives at least as long as its report.
struct Report {
    std::string url;
    std::shared_ptr<TexturesAtlas> atlas;
};

// The host is declared before the provider, which is built from it and so is destroyed first. A
// test that must not have its atlases kept in reports removes the fixture's listener through
// handle.
class TexturesProviderTest : public ::testing::Test {
protected:
    TexturesProviderTest() {
        handle = provider.onTexturesAtlasLoaded.add(
            [this](const std::string& url, const std::shared_ptr<TexturesAtlas>& atlas) {
                reports.push_back({url, atlas});
            });
    }

    void putBox(const std::string& url) { t.putAtlas(url, BOX_ATLAS, 32, 16); }
    // n is a minimum: the wait ends once enough reports are in, so a test that cares about surplus
    // ones checks the size itself.
    bool waitFor(std::size_t n) {
        return t.stepUntil([&] { return reports.size() >= n; });
    }

    AtlasTestHost t;
    TexturesProvider provider{t.host};
    std::vector<Report> reports;
    std::uint64_t handle = 0;
};

std::vector<std::string> urlsOf(const std::vector<Report>& reports) {
    std::vector<std::string> urls;
    for (const auto& r : reports) {
        urls.push_back(r.url);
    }
    return urls;
}

} // namespace

TEST_F(TexturesProviderTest, AnswersInRequestOrderOnLaterFramesAndServesHandlerRequestsLast) {
    for (const char* url : {"a", "b", "c", "d"}) {
        putBox(url);
    }
    int selfRemovingCalls = 0;
    // Declared ahead of the add call so that the lambda can capture it by reference; the id is
    // stored when add returns, before the first report.
    std::uint64_t selfRemoving = 0;
    selfRemoving = provider.onTexturesAtlasLoaded.add([&](const std::string&, const std::shared_ptr<TexturesAtlas>&) {
        ++selfRemovingCalls;
        provider.onTexturesAtlasLoaded.remove(selfRemoving);
    });
    provider.onTexturesAtlasLoaded.add([&](const std::string& url, const std::shared_ptr<TexturesAtlas>&) {
        if (url == "a") {
            // Issued while a is being reported, with b and c already queued, so d has to come out
            // last.
            provider.loadTexturesAtlas("d", false);
        }
    });

    provider.loadTexturesAtlas("a", false);
    provider.loadTexturesAtlas("b", false);
    provider.loadTexturesAtlas("c", false);
    EXPECT_TRUE(reports.empty()); // never inside the request

    ASSERT_TRUE(waitFor(4));
    // Extra frames would expose a fifth report or a second call of the removed listener.
    t.host.step(5);
    EXPECT_EQ(urlsOf(reports), (std::vector<std::string>{"a", "b", "c", "d"}));
    for (const auto& r : reports) {
        ASSERT_NE(r.atlas, nullptr) << r.url;
        EXPECT_EQ(r.atlas->getUrl(), r.url);
        EXPECT_EQ(r.atlas->getWidth(), 32);
        ASSERT_NE(r.atlas->getTextureSettings("box"), nullptr);
        // Corner 3 lies on the right edge of the box, 16 of 32 pixels across.
        EXPECT_FLOAT_EQ(r.atlas->getTextureSettings("box")->uv[3].x, 0.5f);
    }
    EXPECT_EQ(selfRemovingCalls, 1);
    EXPECT_EQ(provider.getLoadingQueueLength(), 0);
}

TEST_F(TexturesProviderTest, FailedLoadReportsNullOnceAndTheQueueGoesOn) {
    struct Case {
        const char* what;
        const char* json; // null: no file
        bool png;
        bool validPng;
        const char* logged; // the path the one log line names
    };
    const Case cases[] = {
        {"no table", nullptr, true, true, "Images/broken.json"},
        {"table not json", "{\"frames\": ", true, true, "Images/broken.json"},
        {"value not an integer", R"({"frames": {"x": {"frame": {"x": 1.5, "y": 0, "w": 1, "h": 1}}}})", true, true,
         "Images/broken.json"},
        {"no image", BOX_ATLAS, false, false, "Images/broken.png"},
        {"image not a png", BOX_ATLAS, true, false, "Images/broken.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        reports.clear();
        // Host and provider are new for each case, so no files, queue or cache carry over; reports
        // belongs to the fixture and is cleared by hand.
        AtlasTestHost local;
        TexturesProvider p(local.host);
        p.onTexturesAtlasLoaded.add([this](const std::string& url, const std::shared_ptr<TexturesAtlas>& atlas) {
            reports.push_back({url, atlas});
        });
        if (c.json != nullptr) {
            local.host.data.put("Images/broken.json", std::string(c.json));
        }
        if (c.png) {
            local.host.data.put("Images/broken.png",
                                c.validPng ? AtlasTestHost::png(32, 16) : com::velk::platform::Bytes{1, 2, 3});
        }
        // A good atlas queued behind the broken one shows that a failure does not block the queue.
        local.putAtlas("good", BOX_ATLAS, 32, 16);
        LogCapture log;
        // Caching is on here, so a failed load could leave an entry behind; good is asked for
        // without it and adds none.
        p.loadTexturesAtlas("broken", true);
        p.loadTexturesAtlas("good", false);
        ASSERT_TRUE(local.stepUntil([&] { return reports.size() >= 2; }));
        local.host.step(5);
        ASSERT_EQ(reports.size(), 2u);
        EXPECT_EQ(reports[0].url, "broken");
        EXPECT_EQ(reports[0].atlas, nullptr);
        EXPECT_EQ(reports[1].url, "good");
        EXPECT_NE(reports[1].atlas, nullptr);
        EXPECT_EQ(log.count(c.logged), 1);
        EXPECT_TRUE(p.getCachedTextures().empty()); // the failed url's entry is gone
    }
}

TEST_F(TexturesProviderTest, TheQueueGrowsPastItsUsualLength) {
    putBox("a");
    const int requests = TexturesProvider::LOADING_QUEUE_LENGTH + 5;
    for (int i = 0; i < requests; ++i) {
        provider.loadTexturesAtlas("a", false);
    }
    ASSERT_TRUE(waitFor(static_cast<std::size_t>(requests)));
    EXPECT_EQ(reports.size(), static_cast<std::size_t>(requests));
    EXPECT_EQ(t.host.data.readCount(), 2 * requests); // a url asked for twice is read twice
    for (const auto& r : reports) {
        EXPECT_NE(r.atlas, nullptr);
    }
}

TEST_F(TexturesProviderTest, CachedAtlasIsAnsweredWithoutReadingOnTheNextFrame) {
    putBox("a");
    provider.loadTexturesAtlas("a", true);
    ASSERT_TRUE(waitFor(1));
    // Baseline after the first load: a cached answer leaves it unchanged, while a fresh load adds
    // two, table and image.
    const int reads = t.host.data.readCount();

    provider.loadTexturesAtlas("a", true);
    EXPECT_EQ(reports.size(), 1u);
    t.host.step();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[1].atlas, reports[0].atlas);
    EXPECT_EQ(t.host.data.readCount(), reads);

    provider.unloadCachedTexturesAtlas("a");
    EXPECT_TRUE(provider.getCachedTextures().empty());
    provider.loadTexturesAtlas("a", false);
    ASSERT_TRUE(waitFor(3));
    // reports[0] keeps the old atlas alive, so the new one cannot reuse its address and the
    // comparison means something.
    EXPECT_NE(reports[2].atlas, reports[0].atlas);
    EXPECT_EQ(t.host.data.readCount(), reads + 2);
}

TEST_F(TexturesProviderTest, AnAtlasNobodyKeepsIsFreedWhenItArrives) {
    // A scene that asked for an atlas and was destroyed before it arrived leaves no owner behind.
    putBox("a");
    // The fixture's listener would keep the atlas in reports, so it has to go before the load.
    provider.onTexturesAtlasLoaded.remove(handle);
    std::weak_ptr<TexturesAtlas> arrived;
    std::weak_ptr<const com::velk::platform::Texture> texture;
    // A separate flag is needed because the weak pointer may have expired again by the time the
    // wait looks.
    bool reported = false;
    provider.onTexturesAtlasLoaded.add([&](const std::string&, const std::shared_ptr<TexturesAtlas>& atlas) {
        arrived = atlas;
        texture = atlas ? atlas->getTexture() : nullptr;
        reported = true;
    });
    auto scene = provider.onTexturesAtlasLoaded.add([](const std::string&, const std::shared_ptr<TexturesAtlas>&) {});
    provider.loadTexturesAtlas("a", false);
    provider.onTexturesAtlasLoaded.remove(scene);

    ASSERT_TRUE(t.stepUntil([&] { return reported; }));
    EXPECT_TRUE(arrived.expired());
    EXPECT_TRUE(texture.expired());
}

TEST_F(TexturesProviderTest, TwoOwnersOfOneCachedAtlasDoNotFreeItUnderEachOther) {
    putBox("a");
    provider.loadTexturesAtlas("a", true);
    ASSERT_TRUE(waitFor(1));
    provider.loadTexturesAtlas("a", true);
    ASSERT_TRUE(waitFor(2));
    std::shared_ptr<TexturesAtlas> first = reports[0].atlas;
    std::shared_ptr<TexturesAtlas> second = reports[1].atlas;
    // These copies would otherwise stay owners to the end and hide whether the atlas is released.
    reports.clear();
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first, second);
    SimpleSprite sprite(second, "box", 1, 1);
    std::weak_ptr<TexturesAtlas> watch = first;

    // destroy gives up one owner and nulls the pointer passed in; the atlas lives on through the
    // others.
    TexturesAtlas::destroy(first);
    EXPECT_EQ(first, nullptr);
    const auto& draws = t.drawFrame([&](auto& canvas) { sprite.draw(canvas, 0, 0, 0); });
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].state.texture, second->getTexture().get());

    TexturesAtlas::destroy(second);
    // The cache was the last owner beside the sprite, which from here keeps the atlas alive alone.
    provider.unloadCachedTexturesAtlas("a");
    EXPECT_FALSE(watch.expired()); // the sprite still draws from it
    {
        LogCapture quiet;
        sprite = SimpleSprite(nullptr, "gone", 1, 1);
    }
    EXPECT_TRUE(watch.expired());
}

TEST(TexturesProviderOnWorkers, AnswersInOrderAndWhatArrivesForAGoneSceneIsDropped) {
    AtlasTestHost t;
    t.host.setWorkerThreads(3);
    // The first picture is much the largest, so it decodes last; a failed decode sits between.
    t.putAtlas("big", BOX_ATLAS, 1024, 1024);
    t.putAtlas("small", BOX_ATLAS, 32, 16);
    t.host.data.put("Images/broken.json", std::string(BOX_ATLAS));
    // The first four bytes match the PNG signature and the rest do not, so the file is there but
    // fails to decode.
    t.host.data.put("Images/broken.png", com::velk::platform::Bytes{0x89, 'P', 'N', 'G', 1, 2, 3});
    t.putAtlas("last", BOX_ATLAS, 64, 16);
    TexturesProvider provider(t.host);
    std::vector<Report> reports;
    provider.onTexturesAtlasLoaded.add([&](const std::string& url, const std::shared_ptr<TexturesAtlas>& atlas) {
        reports.push_back({url, atlas});
    });
    LogCapture log;
    for (const char* url : {"big", "small", "broken", "last"}) {
        provider.loadTexturesAtlas(url, false);
    }
    ASSERT_TRUE(com::velk::testing::stepUntilDone(t.host, [&] { return reports.size() >= 4; }));
    // small and last have to wait behind big, and the null for broken keeps its place in line.
    EXPECT_EQ(urlsOf(reports), (std::vector<std::string>{"big", "small", "broken", "last"}));
    ASSERT_NE(reports[0].atlas, nullptr);
    EXPECT_EQ(reports[0].atlas->getWidth(), 1024);
    EXPECT_NE(reports[1].atlas, nullptr);
    EXPECT_EQ(reports[2].atlas, nullptr);
    EXPECT_EQ(log.count("Images/broken.png"), 1);
    ASSERT_NE(reports[3].atlas, nullptr);
    EXPECT_EQ(reports[3].atlas->getWidth(), 64);

    // A scene that goes while its pictures decode hears nothing more, and keeps nothing alive.
    int goneSceneReports = 0;
    std::weak_ptr<TexturesAtlas> unwanted;
    auto scene = provider.onTexturesAtlasLoaded.add(
        [&](const std::string&, const std::shared_ptr<TexturesAtlas>&) { ++goneSceneReports; });
    reports.clear();
    provider.loadTexturesAtlas("big", false);
    provider.loadTexturesAtlas("small", false);
    t.host.step();
    provider.onTexturesAtlasLoaded.remove(scene);
    ASSERT_TRUE(com::velk::testing::stepUntilDone(t.host, [&] { return reports.size() >= 2; }));
    // Watched weakly before reports is cleared, since the stored pointer would keep the atlas
    // alive; these loads were not cached.
    unwanted = reports[0].atlas;
    reports.clear();
    EXPECT_EQ(goneSceneReports, 0);
    EXPECT_TRUE(unwanted.expired());
    EXPECT_EQ(provider.getLoadingQueueLength(), 0);

    // The provider itself going with decodes in flight ends them quietly.
    {
        TexturesProvider leaving(t.host);
        int heard = 0;
        leaving.onTexturesAtlasLoaded.add([&](const std::string&, const std::shared_ptr<TexturesAtlas>&) { ++heard; });
        leaving.loadTexturesAtlas("big", false);
        leaving.loadTexturesAtlas("last", false);
        // last may not overtake big, so nothing has been heard yet when the scope ends and
        // destroys the provider.
        t.host.step(2);
        EXPECT_EQ(heard, 0);
    }
    // The host outlives the provider and steps on, which gives abandoned work time to end.
    t.host.step(30);
    EXPECT_EQ(t.host.runningRoutines(), 0u);
}
