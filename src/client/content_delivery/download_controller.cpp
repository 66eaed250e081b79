/*
 * Downloads remote scenes in batches, one batch at a time, and reports the course of each through
 * store events. Batches come from content unlocked by reputation and from LoadSceneAsync, and wait
 * in downloadQueue until OnFrame finds no download running and hands the next to DownloadAsync. A
 * batch that fails moves to failedQueue, and RetryDownload puts it back when the application
 * regains focus or after a cancellation. OnFrame has to keep running for the queue to move, also
 * while LoadSceneAsync waits.
 */
#include "client/content_delivery/download_controller.h"

#include "model/flow/load_operations_state.h"
#include "platform/base/async/frame_awaitable.h"
#include "platform/base/async/waits.h"
#include "platform/base/closing_scope.h"
#include "platform/base/exception.h"
#include "platform/base/log.h"
#include "platform/base/text/format.h"
#include "platform/content/delivery/remote_content.h"
#include "platform/content/scene_loading.h"
#include "rules/client_core/downloadable_content_registry.h"
#include "rules/locations/location_registry.h"
#include "rules/reputation/reputation_restriction_service.h"
#include "state/diaries/diary_events.h"
#include "state/player/player_location_state.h"

namespace Orvane::Client::ContentDelivery {
namespace {

using Model::DownloadError;

constexpr std::int64_t BytesInMegabyte = 1024 * 1024;
constexpr int MaxCanceledRetries = 5;

// Follows the chain of causes to its end: for A caused by B caused by C it returns C. An exception
// of another type, or one without a cause, ends the walk. The pointer must not be null, since
// rethrowing a null one is undefined.
std::exception_ptr Innermost(std::exception_ptr error) {
    while (true) {
        try {
            std::rethrow_exception(error);
        } catch (const Exception& failure) {
            if (!failure.Cause()) {
                return error;
            }
            error = failure.Cause();
        } catch (...) {
            return error;
        }
    }
}

} // namespace

void DownloadController::Init() {
    CollectDownloadablesAndEnqueue();
}

void DownloadController::OnDiaryProgressCreated(const State::DiaryProgressCreatedEvent&) {
    // Only a flag is set, so several diary events before the next frame cost one scan of the
    // registry.
    isDiaryProgressChanged = true;
}

void DownloadController::OnDiaryStageIndexChanged(const State::DiaryStageIndexChangedEvent&) {
    isDiaryProgressChanged = true;
}

void DownloadController::OnAppFocus(bool hasFocus) {
    if (hasFocus) {
        RetryDownload();
    }
}

bool DownloadController::IsDownloading() const {
    return isDownloading || !downloadQueue.empty();
}

void DownloadController::CollectDownloadablesAndEnqueue() {
    Batch batch;
    for (const auto& [id, entry] : *dlcRegistry) {
        const auto& level = entry.DownloadOnReputationLevel;
        // Content still locked is not marked as seen, so a later scan checks it again. Content
        // once queued is skipped from then on, and if its download fails it comes back through
        // failedQueue, not through this scan.
        if (seenDlcs.Contains(id) ||
            !restrictionService->IsEnoughReputation(level.Restriction, level.ReputationLevel)) {
            continue;
        }
        batch.insert(batch.end(), entry.SceneReferences.begin(), entry.SceneReferences.end());
        seenDlcs.Add(id);
    }
    if (!batch.empty()) {
        downloadQueue.push_back(std::move(batch));
    }
}

void DownloadController::OnFrame() {
    if (isDiaryProgressChanged) {
        isDiaryProgressChanged = false;
        CollectDownloadablesAndEnqueue();
    }
    if (!isDownloading && !downloadQueue.empty()) {
        Batch batch = std::move(downloadQueue.front());
        downloadQueue.pop_front();
        DownloadAsync(std::move(batch));
    }
}

Task<> DownloadController::DownloadAsync(Batch batch) {
    isDownloading = true;
    // Clears the flag on every way out, early returns and exceptions included; if it stayed set,
    // OnFrame would start no further batch.
    const ClosingScope done{[this] { isDownloading = false; }};
    batch = co_await FilterNewReferencesAsync(std::move(batch));
    const std::int64_t size = co_await RemoteContent::GetDownloadSizeAsync(batch);
    if (size < 1) {
        co_return;
    }
    store->Dispatch(Model::DownloadStartedEvent{.TotalBytes = size});

    const std::int64_t freeMegabytes = RemoteContent::FreeStorageMegabytes();
    // Twice the download size must be free: 300 MB to download passes with 600 MB free and fails
    // with 599. A reading below 1 skips the check.
    if (freeMegabytes >= 1 && freeMegabytes * BytesInMegabyte < size * 2) {
        failedQueue.push_back(batch);
        HandleSpaceErrorEvent(size * 2);
        co_return;
    }

    const Ref<RemoteContent::DownloadOperation> operation = RemoteContent::DownloadDependenciesAsync(batch);
    co_await MonitorDownloadProgressAsync(operation);
    if (!operation->Error()) {
        operation->Release();
        store->Dispatch(Model::DownloadCompletedEvent());
        co_return;
    }
    // Queued before the failure is handled, so that a retry of a canceled download takes this batch too.
    failedQueue.push_back(std::move(batch));
    HandleOtherErrorEvent(*operation);
    operation->Release();
}

Task<DownloadController::Batch> DownloadController::FilterNewReferencesAsync(Batch batch) {
    Batch kept;
    for (AssetReference& reference : batch) {
        if (co_await RemoteContent::GetDownloadSizeAsync({reference}) >= 1) {
            kept.push_back(std::move(reference));
        }
    }
    co_return kept;
}

Task<> DownloadController::MonitorDownloadProgressAsync(Ref<RemoteContent::DownloadOperation> operation) {
    // Starting from zero means that a first reading of zero sends no event. The loop ends as soon
    // as the operation is done, so the last value sent may be below the full amount, and
    // DownloadCompletedEvent marks the end.
    float lastProgress = 0;
    while (!operation->IsDone()) {
        const float progress = operation->PercentComplete();
        if (progress != lastProgress) {
            lastProgress = progress;
            store->Dispatch(Model::DownloadProgressChangedEvent{.Value = progress});
        }
        co_await FrameAwaitable::WaitAsync(DownloadProgressUpdatePeriod);
    }
}

void DownloadController::HandleOtherErrorEvent(const RemoteContent::DownloadOperation& operation) {
    const std::exception_ptr innermost = Innermost(operation.Error());
    Log::Exception(innermost);
    const std::string message = MessageOf(innermost);
    // The kind of failure is told from the message text alone, and the search is case-sensitive.
    HandleError(message.find("Canceled") != std::string::npos ? DownloadError::Canceled : DownloadError::Other,
                message);
}

void DownloadController::HandleSpaceErrorEvent(std::int64_t requiredBytes) {
    const std::int64_t megabytes = requiredBytes / BytesInMegabyte;
    Log::Error("Not enough space, {0}MB required", megabytes);
    const std::string format =
        localizationProvider && state ? localizationProvider->GetLocalizedString(state->NoSpaceErrorFormat) : "";
    HandleError(DownloadError::StorageSpace, FormatText(format, megabytes));
}

void DownloadController::HandleError(DownloadError error, const std::string& message) {
    // With the count at 0, the first five cancellations requeue silently and the sixth is reported
    // as a failure. A storage failure skips this branch, and its batch waits for a later retry.
    if (error == DownloadError::Canceled && retryCount < MaxCanceledRetries) {
        RetryDownload();
        ++retryCount;
        return;
    }
    if (state) {
        store->Dispatch(Model::DownloadFailedEvent{
            .Error = error, .Message = message, .IsDownloadableLocation = IsDownloadableLocationLoading()});
    }
}

void DownloadController::RetryDownload() {
    // Takes all failed batches, whatever the reason, in the order they failed and behind those
    // already waiting.
    while (!failedQueue.empty()) {
        downloadQueue.push_back(std::move(failedQueue.front()));
        failedQueue.pop_front();
    }
}

bool DownloadController::IsDownloadableLocationLoading() const {
    const auto loads = store->Get<Model::LoadOperationsState>();
    // A missing load state counts as still loading, so the check goes on to the location.
    if (loads && loads->IsGameLogicLoaded) {
        return false;
    }
    const auto location = store->Get<State::PlayerLocationState>();
    if (!location) {
        return false;
    }
    const Rules::LocationEntry* entry = locationRegistry->TryGet(location->CurrentLocationId);
    if (!entry) {
        return false;
    }
    for (const auto& [id, dlc] : *dlcRegistry) {
        for (const AssetReference& scene : dlc.SceneReferences) {
            if (scene.AssetGuid() == entry->SceneReference.AssetGuid()) {
                return true;
            }
        }
    }
    return false;
}

Task<Handle<Scene>> DownloadController::LoadSceneAsync(AssetReference sceneReference, LoadSceneMode loadMode) {
    if (co_await RemoteContent::GetDownloadSizeAsync({sceneReference}) > 0) {
        downloadQueue.push_back({sceneReference});
        // The queue is waited for before the flag because OnFrame takes a batch out and then
        // starts it. The wait covers everything queued, not just this scene, and ends on failure
        // as well as success.
        while (!downloadQueue.empty()) {
            co_await NextFrame();
        }
        while (isDownloading) {
            co_await NextFrame();
        }
        co_await NextFrame();
    }
    // The qualified name picks the free function; without it the call would resolve to this method
    // and recurse.
    co_return co_await Orvane::LoadSceneAsync(std::move(sceneReference), loadMode);
}

} // namespace Orvane::Client::ContentDelivery
