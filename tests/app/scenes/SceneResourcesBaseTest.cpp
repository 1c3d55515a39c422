/*
 * Checks how SceneResourcesBase collects atlases and reports that they are in, on the headless
 * host. A small subclass requests a list of urls, records each arrival and counts the reports,
 * while the fixture supplies a started host and a manager built on it. Each test calls load(),
 * steps the host so that answers can come in, then compares arrivals with reports.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/managers/ResourcesManager.h"
#include "app/scenes/SceneResourcesBase.h"
#include "core/graphics/TexturesAtlas.h"
#include "core/graphics/TexturesProvider.h"
#include "platform/headless/HeadlessHost.h"
#include "support/LogCapture.h"

namespace com::velk::testing {
namespace {

using quillmoor::scenes::SceneResourcesBase;

class IdleListener : public platform::HostListener {
public:
    void onLaunch() override {}
    void onFrame() override {}
    void onPostRender() override {}
    void onTeardown() override {}
};

// Resources that wait for the atlases they are given and keep every one that arrives.
class AtlasesResources : public SceneResourcesBase {
public:
    AtlasesResources(quillmoor::managers::ResourcesManager* manager, std::vector<std::string> wanted)
        : SceneResourcesBase(manager), urls(std::move(wanted)) {
        // Counts instead of setting a flag, so a second report shows. The lambda holds this, so
        // the object must not be copied or moved.
        onResourcesLoaded.add([this] { ++reports; });
    }
    // The call has to be made here: once the base destructor runs, this override can no longer be
    // reached.
    ~AtlasesResources() override { destroy(); }

    void load() override {
        for (const auto& url : urls) {
            requestAtlas(url);
        }
    }
    void destroy() override {
        arrived.clear();
        releaseAtlas();
    }

    std::vector<std::string> urls;
    std::vector<std::string> arrived;
    int reports = 0;

protected:
    void atlasArrived(const std::string& url, const std::shared_ptr<core::graphics::TexturesAtlas>& atlas) override {
        arrived.push_back(url);
        // Each arrival replaces the one before, so with two urls only arrived tells whether both
        // came.
        atlasData = atlas;
    }
};

class SceneResourcesBaseTest : public ::testing::Test {
protected:
    SceneResourcesBaseTest() : host(QM_DATA_DIR) {
        host.start(listener);
        manager = std::make_unique<quillmoor::managers::ResourcesManager>(&host);
    }
    ~SceneResourcesBaseTest() override {
        // The manager holds a pointer to the host, so it goes before the host stops; left to
        // member destruction, it would go after.
        manager.reset();
        host.stop();
    }

    IdleListener listener;
    platform::headless::HeadlessHost host;
    std::unique_ptr<quillmoor::managers::ResourcesManager> manager;
};

TEST_F(SceneResourcesBaseTest, ReportsOnceWhenEveryAtlasAskedForIsInAndIgnoresOthers) {
    AtlasesResources resources(manager.get(), {"introAbout/images", "menuChapters/images"});
    resources.load();
    // Someone else's atlas goes through the same provider.
    manager->texturesProvider->loadTexturesAtlas("introMain/images", false);
    EXPECT_EQ(resources.reports, 0) << "never inside the call that started the load";
    for (int i = 0; i < 30 && resources.arrived.size() < 2; ++i) {
        host.step();
        // Looks at the state between the two arrivals; if both come in one step, this check is
        // passed over.
        if (resources.arrived.size() == 1) {
            EXPECT_EQ(resources.reports, 0) << "reported with one atlas still to come";
        }
    }
    EXPECT_EQ(resources.arrived, (std::vector<std::string>{"introAbout/images", "menuChapters/images"}));
    host.step(10);
    EXPECT_EQ(resources.reports, 1);
    // An answer after the report is not theirs to take.
    manager->texturesProvider->loadTexturesAtlas("introAbout/images", false);
    host.step(10);
    resources.checkResourcesLoaded();
    EXPECT_EQ(resources.arrived.size(), 2u);
    EXPECT_EQ(resources.reports, 1);
}

TEST_F(SceneResourcesBaseTest, AMissingAtlasIsLoggedOnceKeepsTheResourcesUnreadyAndEndsTheGame) {
    LogCapture log;
    // The missing url comes first, so the atlas that does exist must not arrive either.
    AtlasesResources resources(manager.get(), {"nowhere/images", "introAbout/images"});
    resources.load();
    host.step(30);
    // The game ends with the failure, so the host steps no further.
    EXPECT_TRUE(resources.arrived.empty());
    EXPECT_EQ(log.count("Scene atlas did not load: nowhere/images; the game cannot go on"), 1);
    resources.checkResourcesLoaded();
    EXPECT_EQ(resources.reports, 0);
    EXPECT_TRUE(host.app.quitRequested);
}

TEST_F(SceneResourcesBaseTest, DestroyedBeforeTheAnswerTakesNothing) {
    AtlasesResources resources(manager.get(), {"introAbout/images"});
    resources.load();
    // The request is still open here; the steps that follow give a late answer time to come.
    resources.destroy();
    host.step(30);
    EXPECT_TRUE(resources.arrived.empty());
    EXPECT_EQ(resources.atlasData, nullptr);
    EXPECT_EQ(resources.reports, 0);
}

} // namespace
} // namespace com::velk::testing
