#pragma once

#include <deque>
#include <vector>

#include "configuration/localization/localization_provider.h"
#include "core/container/object_component.h"
#include "core/store/store.h"
#include "model/content_delivery/download_state.h"
#include "model/flow/scene_loading.h"
#include "platform/base/collections/ordered_set.h"
#include "platform/base/time/time_span.h"

namespace Orvane::RemoteContent {
class DownloadOperation;
}

namespace Orvane::Rules {
class IReputationRestrictionService;
struct DownloadableContentRegistry;
struct LocationRegistry;
} // namespace Orvane::Rules

namespace Orvane::State {
struct DiaryProgressCreatedEvent;
struct DiaryStageIndexChangedEvent;
} // namespace Orvane::State

namespace Orvane::Client::ContentDelivery {

// Downloads the scenes that the player's reputation has unlocked, in the background and one batch at a time, and any
// scene that is about to be loaded and is not on the device yet. Start, progress, completion and failure go to the
// DownloadState.
class DownloadController final : public AutoDefineComponent, public Model::IDownloadController {
public:
    static constexpr TimeSpan DownloadProgressUpdatePeriod = TimeSpan::FromMilliseconds(500);

    Task<Handle<Scene>> LoadSceneAsync(AssetReference sceneReference, LoadSceneMode loadMode) override;
    bool IsDownloading() const override;

    void OnDiaryProgressCreated(const State::DiaryProgressCreatedEvent& event);
    void OnDiaryStageIndexChanged(const State::DiaryStageIndexChangedEvent& event);

private:
    using Batch = std::vector<AssetReference>;

    void Init() override;
    void OnFrame() override;
    void OnFocusChanged(bool hasFocus) override { OnAppFocus(hasFocus); }
    // Coming back to the game retries what failed.
    void OnAppFocus(bool hasFocus);

    void CollectDownloadablesAndEnqueue();
    Task<> DownloadAsync(Batch batch);
    Task<Batch> FilterNewReferencesAsync(Batch batch);
    Task<> MonitorDownloadProgressAsync(Ref<RemoteContent::DownloadOperation> operation);
    void HandleOtherErrorEvent(const RemoteContent::DownloadOperation& operation);
    void HandleSpaceErrorEvent(std::int64_t requiredBytes);
    void HandleError(Model::DownloadError error, const std::string& message);
    void RetryDownload();
    bool IsDownloadableLocationLoading() const;

    Need<IStore> store;
    Need<Rules::DownloadableContentRegistry> dlcRegistry;
    Need<Rules::LocationRegistry> locationRegistry;
    Need<Rules::IReputationRestrictionService> restrictionService;
    Optional<Model::DownloadState> state;
    Optional<Configuration::ILocalizationProvider> localizationProvider;

    std::deque<Batch> downloadQueue;
    std::deque<Batch> failedQueue;
    OrderedSet<Core::ConfigId> seenDlcs;
    bool isDownloading = false;
    int retryCount = 0;
    bool isDiaryProgressChanged = false;

    ORVANE_FIELDS(store, dlcRegistry, locationRegistry, restrictionService, state, localizationProvider)
    ORVANE_HANDLERS(OnDiaryProgressCreated, OnDiaryStageIndexChanged)
};

} // namespace Orvane::Client::ContentDelivery
