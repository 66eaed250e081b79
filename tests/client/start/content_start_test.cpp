#include <gtest/gtest.h>

#include "client/start/content_start_activators.h"
#include "core/container/markers.h"
#include "platform/base/async/main_thread_dispatcher.h"
#include "platform/content/delivery/bundle_cache.h"
#include "support/device/temporary_device.h"
#include "support/scene/scene_test_fixture.h"

namespace Orvane::Client {
namespace {

namespace BundleCache = ResourceManagement::BundleCache;

struct CorePacksCase {
    std::vector<std::string> Names;
    bool Downloaded;
    int Requests;
};

struct CorePacks : Testing::SceneTest, testing::WithParamInterface<CorePacksCase> {
    Testing::TemporaryDevice device;
};

// The store is asked for the core packs only when the device lists some that it does not have yet.
TEST_P(CorePacks, AsksTheStoreForCorePacksThatAreNotThereYet) {
    BundleCache::SetCorePacks(GetParam().Names, GetParam().Downloaded);
    StoreAssetDeliveryActivator activator;
    const Ref<Core::ContentInitialized> initialized = Await(activator.ActivateAsync({}));

    EXPECT_TRUE(initialized);
    EXPECT_EQ(BundleCache::PackStatesRequestCount(), GetParam().Requests);
    // The store answers on a later frame: content is not ready before it has.
    EXPECT_TRUE(BundleCache::AreCorePacksDownloaded() || GetParam().Names.empty());
    EXPECT_EQ(activator.Progress(), 1);
}

INSTANTIATE_TEST_SUITE_P(Device, CorePacks,
                         testing::Values(CorePacksCase{{"core", "towns"}, false, 1}, CorePacksCase{{"core"}, true, 0},
                                         CorePacksCase{{}, false, 0}));

TEST(PackStatesRequestTest, TheInstalledStoreAnswersOnTheNextFrameWithThePacksAsked) {
    BundleCache::SetCorePacks({"core"}, false);
    const Ref<BundleCache::PackStatesRequest> request = BundleCache::RequestPackStates({"core"});
    EXPECT_FALSE(request->IsDone());
    MainThreadDispatcher::Drain();
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(request->Names(), std::vector<std::string>{"core"});
    EXPECT_TRUE(BundleCache::AreCorePacksDownloaded());
    ProcessState::Reset();
}

} // namespace
} // namespace Orvane::Client
