/*
 * Runs the download controller against a scripted content source, where the test decides how large
 * scenes are, how far a download has come and how it ends. Events about diaries, a return of focus
 * or a scene load make the controller ask for sizes and start a batch, and its progress and errors
 * are read from the download state in the store. The number of recorded batches shows whether a
 * download was started, repeated or refused. The fixture already starts the first batch, so each
 * test begins with one download under way.
 */
#include <gtest/gtest.h>

#include "client/content_delivery/download_controller.h"
#include "client/content_delivery/download_progress_activator.h"
#include "model/flow/load_operations_state.h"
#include "platform/base/exception.h"
#include "platform/content/catalog.h"
#include "platform/content/delivery/remote_content.h"
#include "platform/scene/lifecycle.h"
#include "rules/client_core/downloadable_content_registry.h"
#include "rules/locations/location_registry.h"
#include "rules/reputation/reputation_restriction_service.h"
#include "state/diaries/diary_events.h"
#include "state/player/player_location_state.h"
#include "support/container/container_test_fixture.h"
#include "support/expected_log.h"

namespace Orvane::Client::ContentDelivery {
namespace {

using Model::DownloadError;
using Model::DownloadState;

// Typed as 64-bit so that the products with it are computed in the type the sizes use.
constexpr std::int64_t Megabyte = 1024 * 1024;

// The controller polls the overrides, while the test writes the fields behind them. A download
// that is done with Failure set has failed; without it, it has succeeded.
class ScriptedDownload final : public RemoteContent::DownloadOperation {
public:
    bool IsDone() const override { return Done; }
    std::exception_ptr Error() const override { return Failure; }
    float PercentComplete() const override { return Percent; }
    void Release() override { Released = true; }

    bool Done = false;
    std::exception_ptr Failure;
    float Percent = 0;
    bool Released = false;
};

// Scenes that are not on the device yet, with their sizes; a download ends when the test says so.
class ScriptedSource final : public RemoteContent::IRemoteContentSource {
public:
    // Adds up the sizes of the references. One without an entry counts as 0, which is how a scene
    // already on the device looks.
    Task<std::int64_t> GetDownloadSizeAsync(std::vector<AssetReference> references) override {
        std::int64_t size = 0;
        for (const auto& reference : references) {
            size += Sizes.GetOrDefault(reference.AssetGuid());
        }
        co_return size;
    }

    // Batches and Downloads grow together, so index n in both is the same request, and the size of
    // Batches is the number of downloads started.
    Ref<RemoteContent::DownloadOperation> DownloadDependenciesAsync(std::vector<AssetReference> references) override {
        Batches.push_back(references);
        Downloads.push_back(MakeRef<ScriptedDownload>());
        return Downloads.back();
    }

    OrderedMap<std::string, std::int64_t> Sizes;
    std::vector<std::vector<AssetReference>> Batches;
    std::vector<Ref<ScriptedDownload>> Downloads;
};

class Reputation final : public Rules::IReputationRestrictionService {
public:
    // Gives the same level for whatever restriction is asked, so a test unlocks content by setting
    // Level and sending a diary event.
    int GetProgress(Core::ReputationRestrictionId) const override { return Level; }
    int Level = 0;
};

const AssetReference Crypt("scenes/crypt");
const AssetReference Woods("scenes/woods");
const AssetReference Keep("scenes/keep");

struct DownloadControllerTest : Testing::ContainerTest {
    DownloadControllerTest() {
        // The source has to be set before the controller is added, because the frame at the end of
        // this constructor already starts a download.
        RemoteContent::SetSource(source);
        // With 0 the space check does not stop a download: the 10 MB batch below starts all the
        // same.
        RemoteContent::SetFreeStorageMegabytes(0);
        source->Sizes.Add(Crypt.AssetGuid(), 10 * Megabyte);
        source->Sizes.Add(Woods.AssetGuid(), 20 * Megabyte);
        const auto dlc = MakeRef<Rules::DownloadableContentRegistry>();
        // This entry has no reputation condition, so it is wanted from the start. Keep has no size
        // and so is left out of the batch, which then holds Crypt alone.
        dlc->Add(Core::ConfigId(1), {.SceneReferences = {Crypt, Keep}});
        // Woods waits for level 2. Reputation starts at 0, so it stays out of the first batch.
        dlc->Add(Core::ConfigId(2),
                 {.DownloadOnReputationLevel = {.Restriction = Core::ReputationRestrictionId(5), .ReputationLevel = 2},
                  .SceneReferences = {Woods}});
        group->Define(dlc);
        const auto locations = MakeRef<Rules::LocationRegistry>();
        // Location 7 plays in a downloadable scene. Location 8 plays in one that no downloadable
        // entry lists.
        locations->Add(Core::LocationId(7), {.SceneReference = Crypt});
        locations->Add(Core::LocationId(8), {.SceneReference = AssetReference("scenes/camp")});
        group->Define(locations);
        group->Define(reputation);
        store->Dispatch(InitializeState(MakeRef<DownloadState>()));
        controller = Add<DownloadController>();
        StepFrame();
    }

    // Looks the state up at each call, so a check reads what the store holds at that moment.
    const DownloadState& State() const { return *store->Get<DownloadState>(); }

    // Ends the latest download, so at least one must have been started. The failure is set before
    // Done, and the 0.6 s give the controller time to look at the download again.
    void Finish(std::exception_ptr failure = nullptr) {
        const auto& download = source->Downloads.back();
        download->Failure = failure;
        download->Done = true;
        StepSeconds(0.6);
    }

    // Both are created before the constructor body runs, which hands them to the controller's
    // surroundings.
    const Ref<ScriptedSource> source = MakeRef<ScriptedSource>();
    const Ref<Reputation> reputation = MakeRef<Reputation>();
    Handle<DownloadController> controller;
};

TEST_F(DownloadControllerTest, DownloadsWhatTheReputationUnlockedOnceEach) {
    ASSERT_EQ(source->Batches.size(), 1u);
    EXPECT_EQ(source->Batches[0], std::vector<AssetReference>{Crypt});
    EXPECT_TRUE(State().IsInProgress);
    EXPECT_EQ(State().TotalBytes, 10 * Megabyte);
    EXPECT_TRUE(controller->IsDownloading());

    source->Downloads[0]->Percent = 0.4f;
    StepSeconds(0.6);
    EXPECT_FLOAT_EQ(State().Progress, 0.4f);
    Finish();
    EXPECT_FALSE(State().IsInProgress);
    EXPECT_FLOAT_EQ(State().Progress, 1);
    EXPECT_TRUE(source->Downloads[0]->Released);
    EXPECT_FALSE(controller->IsDownloading());

    // Two events reach the controller before it has had a frame, yet one batch must follow. Crypt
    // is finished and must not be asked for again.
    reputation->Level = 2;
    group->Send(State::DiaryStageIndexChangedEvent());
    group->Send(State::DiaryStageIndexChangedEvent());
    StepFrame();
    StepFrame();
    ASSERT_EQ(source->Batches.size(), 2u);
    EXPECT_EQ(source->Batches[1], std::vector<AssetReference>{Woods});
}

TEST_F(DownloadControllerTest, TheStartWaitsForTheDownloadsUnderWay) {
    // The activator gets the controller through its interface from the group. It finishes when the
    // controller stops downloading, so it is still pending while the first batch runs.
    const auto activator = MakeRef<DownloadProgressActivator>(group->Cast<Model::IDownloadController>());
    const auto done = activator->ActivateAsync(CancellationTokenSource());
    StepFrame();
    EXPECT_FALSE(done.IsCompleted());
    EXPECT_EQ(activator->Progress(), 0);
    EXPECT_EQ(activator->Name(), "Download");
    Finish();
    StepFrame();
    EXPECT_TRUE(done.IsCompleted());
    EXPECT_EQ(activator->Progress(), 1);
}

TEST_F(DownloadControllerTest, LoadsAScenePresentOnTheDeviceAtOnceAndOneToDownloadAfterIt) {
    Catalog::Get().AddFile("scenes/camp.scene", R"(<Scene name="Camp"/>)");
    Catalog::Get().AddFile("scenes/crypt.scene", R"(<Scene name="Crypt"/>)");
    // Camp has no size entry, so it loads while the Crypt download is still running and starts no
    // batch.
    const auto camp = controller->LoadSceneAsync("scenes/camp", LoadSceneMode::Single);
    EXPECT_EQ(Await(camp)->Name(), "Camp");
    EXPECT_EQ(source->Batches.size(), 1u);

    Finish();
    // The scripted source still gives 10 MB for Crypt after the first batch, so this load has to
    // start a second one, and the scene arrives after that has finished.
    const auto crypt = controller->LoadSceneAsync("scenes/crypt", LoadSceneMode::Single);
    StepFrame();
    ASSERT_EQ(source->Batches.size(), 2u);
    EXPECT_FALSE(crypt.IsCompleted());
    Finish();
    EXPECT_EQ(Await(crypt)->Name(), "Crypt");
}

TEST_F(DownloadControllerTest, RefusesADownloadThatNeedsMoreThanTheFreeSpace) {
    Finish();
    RemoteContent::SetFreeStorageMegabytes(100);
    // The size is 60.45 MB, which would fit in the 100 MB that are free. Twice that is 120.9, over
    // the limit, and it appears in the log as 120MB without the fraction.
    source->Sizes.Set(Woods.AssetGuid(), 60 * Megabyte + Megabyte * 45 / 100);
    reputation->Level = 2;
    // Set up before the event, since the error is logged during the frames that follow.
    const Testing::ExpectedLog expected(LogLevel::Error, "Not enough space, 120MB required");
    group->Send(State::DiaryProgressCreatedEvent());
    StepFrame();
    StepFrame();
    EXPECT_EQ(State().Error, DownloadError::StorageSpace);
    EXPECT_FALSE(State().IsInProgress);
    EXPECT_EQ(source->Batches.size(), 1u);

    // Lifts the limit again. The return of focus then retries the refused batch and clears the
    // error.
    RemoteContent::SetFreeStorageMegabytes(0);
    // Focus is lost first so that the next call is a real return of focus.
    Lifecycle::SetFocus(false);
    Lifecycle::SetFocus(true);
    StepFrame();
    EXPECT_EQ(source->Batches.size(), 2u);
    EXPECT_EQ(State().Error, DownloadError::None);
}

TEST_F(DownloadControllerTest, AFailureTellsWhetherTheLocationBeingLoadedIsADownloadedOne) {
    const auto unreachable = std::make_exception_ptr(Orvane::Exception("Server unreachable"));
    // Fails the running download while the player is in the given location and returns whether the
    // state called that location a downloadable one. The flag is read before focus returns,
    // because that starts the retry, and the retry is the download the next call fails.
    const auto failWhileIn = [&](int location) {
        auto where = MakeRef<State::PlayerLocationState>();
        where->CurrentLocationId = Core::LocationId(location);
        store->Dispatch(InitializeState(where));
        const Testing::ExpectedLog expected(LogLevel::Error, "Server unreachable");
        Finish(unreachable);
        EXPECT_EQ(State().Error, DownloadError::Other);
        EXPECT_EQ(State().ErrorMessage, "Server unreachable");
        const bool isDownloadable = State().IsDownloadableLocation;
        Lifecycle::SetFocus(false);
        Lifecycle::SetFocus(true);
        StepFrame();
        return isDownloadable;
    };
    EXPECT_TRUE(failWhileIn(7));
    EXPECT_FALSE(failWhileIn(8)) << "its scene is in the package";
    EXPECT_FALSE(failWhileIn(9)) << "no such location";
    // With the game logic loaded, the same location 7 no longer counts, as the failure does not
    // hold up its loading.
    auto loads = MakeRef<Model::LoadOperationsState>();
    loads->IsGameLogicLoaded = true;
    store->Dispatch(InitializeState(loads));
    EXPECT_FALSE(failWhileIn(7)) << "the location has loaded already";
}

TEST_F(DownloadControllerTest, ABatchThatIsAllOnTheDeviceChangesNothing) {
    Finish();
    // A size of 0 means that Woods is already on the device. Unlocking it must then leave the
    // finished progress at 1 and not flash a new download.
    source->Sizes.Set(Woods.AssetGuid(), 0);
    reputation->Level = 2;
    group->Send(State::DiaryProgressCreatedEvent());
    StepFrame();
    StepFrame();
    EXPECT_EQ(source->Batches.size(), 1u);
    EXPECT_FALSE(State().IsInProgress);
    EXPECT_FLOAT_EQ(State().Progress, 1);
    EXPECT_FALSE(controller->IsDownloading());
}

TEST_F(DownloadControllerTest, RetriesFiveCanceledDownloadsAndReportsTheSixth) {
    // The cancellation sits inside an outer exception. The log and the state both show the inner
    // message, so the controller has to look through to the cause.
    const auto cause = std::make_exception_ptr(Orvane::Exception("Request Canceled"));
    const auto canceled = std::make_exception_ptr(Orvane::Exception("Download failed", cause));
    // After failure n there are n + 1 batches, so five failures lead to six. The retries come
    // without a focus change, and the state shows no error meanwhile.
    for (int attempt = 1; attempt <= 5; ++attempt) {
        const Testing::ExpectedLog expected(LogLevel::Error, "Request Canceled");
        Finish(canceled);
        StepFrame();
        ASSERT_EQ(source->Batches.size(), static_cast<std::size_t>(attempt + 1));
        EXPECT_EQ(source->Batches.back(), std::vector<AssetReference>{Crypt});
        EXPECT_EQ(State().Error, DownloadError::None);
    }
    const Testing::ExpectedLog expected(LogLevel::Error, "Request Canceled");
    // The sixth failure starts no seventh batch. This is where the error reaches the state and the
    // controller stops downloading.
    Finish(canceled);
    StepFrame();
    EXPECT_EQ(source->Batches.size(), 6u);
    EXPECT_EQ(State().Error, DownloadError::Canceled);
    EXPECT_EQ(State().ErrorMessage, "Request Canceled");
    EXPECT_FALSE(controller->IsDownloading());
}

} // namespace
} // namespace Orvane::Client::ContentDelivery
