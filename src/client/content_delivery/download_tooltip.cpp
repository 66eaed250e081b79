/*
 * Turns the live download state into an info tooltip beside the download button. The opening
 * function dispatches an event that carries the state; the component picks that data out of the
 * tooltip state in OnStateChanges, switches its root in OnRender, and rewrites its texts in
 * OnFrame. Speed is not stored anywhere: it comes from the difference between the current progress
 * and the last sample kept in the internal state.
 */
#include "client/content_delivery/download_tooltip.h"

#include "client/content_delivery/download_button.h"
#include "platform/base/clock.h"
#include "platform/base/text/format.h"
#include "platform/canvas/rect_transform.h"

namespace Orvane::Client::ContentDelivery {
namespace {

constexpr double BytesInMegabyte = 1024.0 * 1024.0;
constexpr int FramesBetweenUpdates = 20;
constexpr float SecondsBeforeRefresh = 5;

} // namespace

void ClientInfoTooltipUtils::ShowDownloadInfoOrLastErrorMessage(IStore& store,
                                                                const DownloadButtonUIComponent* downloadButton,
                                                                const Vector3& offset) {
    if (!downloadButton) {
        store.Dispatch(UI::InfoTooltipClearedEvent());
        return;
    }
    const Ref<Model::DownloadState> state = store.Get<Model::DownloadState>();
    // A stored error wins over the tooltip: the same failure event is dispatched again from the
    // state, and no tooltip data is sent.
    if (state->Error != Model::DownloadError::None) {
        store.Dispatch(Model::DownloadFailedEvent{.Error = state->Error, .Message = state->ErrorMessage});
        return;
    }
    const Canvas::RectTransform& rect = downloadButton->GetRect();
    store.Dispatch(UI::InfoTooltipDataChangedEvent(UI::InfoTooltipTarget::Beside(rect, offset),
                                                   MakeRef<DownloadTooltipData>(state)));
}

const Model::DownloadState* DownloadInfoTooltipNotificationRootUIComponent::Download() const {
    return internalState.TooltipData ? internalState.TooltipData->DownloadState.Get() : nullptr;
}

void DownloadInfoTooltipNotificationRootUIComponent::OnStateChanges() {
    const auto& tooltip = currentState.InfoTooltip;
    const auto edit = UpdateInternalState();
    // Tooltip data of another type leaves this component inactive, so it shows itself for
    // downloads only.
    edit->TooltipData = tooltip ? tooltip->TooltipData.As<DownloadTooltipData>() : nullptr;
    edit->IsActive = static_cast<bool>(edit->TooltipData);
    if (!edit->IsActive) {
        edit->Progress = 0;
        return;
    }
    // The first sample is taken here, so the first speed covers the time since this state change
    // and not the whole download.
    edit->UpdateTime = Clock::RealTime();
    edit->Progress = edit->TooltipData->DownloadState->Progress;
}

void DownloadInfoTooltipNotificationRootUIComponent::OnRender() {
    root->SetActive(internalState.IsActive);
}

void DownloadInfoTooltipNotificationRootUIComponent::OnFrame() {
    const Model::DownloadState* download = Download();
    if (!download || Clock::FrameCount() % FramesBetweenUpdates != 0) {
        return;
    }
    const float now = Clock::RealTime();
    // Unchanged progress keeps the old texts for up to five seconds; after that the delta of 0 is
    // let through and the speed drops to 0.
    if (download->Progress == internalState.Progress && now - internalState.UpdateTime < SecondsBeforeRefresh) {
        return;
    }
    // Progress below the sample means that it started over, so the delta counts from zero: a
    // sample of 0.9 followed by 0.2 gives 0.2, not -0.7.
    const float delta =
        download->Progress >= internalState.Progress ? download->Progress - internalState.Progress : download->Progress;
    // Progress is a fraction of TotalBytes: a delta of 0.1 in 2 seconds of 104857600 bytes is
    // 5242880 bytes per second, shown as 5 megabytes.
    const double bytesPerSecond = static_cast<double>(delta) / static_cast<double>(now - internalState.UpdateTime) *
                                  static_cast<double>(download->TotalBytes);
    internalState.Progress = download->Progress;
    internalState.UpdateTime = now;
    const double totalMegabytes = static_cast<double>(download->TotalBytes) / BytesInMegabyte;
    speedText->SetText(
        FormatText(localizationProvider->GetLocalizedString(speedFormat), bytesPerSecond / BytesInMegabyte));
    progressText->SetText(FormatText(localizationProvider->GetLocalizedString(progressFormat),
                                     totalMegabytes * static_cast<double>(download->Progress), totalMegabytes));
}

} // namespace Orvane::Client::ContentDelivery
