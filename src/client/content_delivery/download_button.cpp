/*
 * Turns a snapshot of the download into what the button shows. A screen passes the snapshot to
 * Update, which sets the visibility first and hands the state on only when the button is shown;
 * the component's callbacks then set the animator, the error mark and the fill.
 */
#include "client/content_delivery/download_button.h"

#include "platform/animation/animator.h"

namespace Orvane::Client::ContentDelivery {
namespace {

bool IsShown(const Model::DownloadState& state) {
    return state.IsInProgress || state.Error != Model::DownloadError::None;
}

} // namespace

void DownloadButtonUIComponent::OnCreate() {
    button->OnClick.Subscribe(this, [this] { currentState.OnClick(); });
}

void DownloadButtonUIComponent::OnStateChanges() {
    if (!currentState.DownloadState) {
        return;
    }
    // The animator is optional, while the error object is used without a check.
    if (downloadAnimator) {
        downloadAnimator->SetEnabled(currentState.DownloadState->IsInProgress);
    }
    errorObject->SetActive(currentState.DownloadState->Error != Model::DownloadError::None);
}

void DownloadButtonUIComponent::OnRender() {
    if (currentState.DownloadState) {
        progress->SetFillAmount(currentState.DownloadState->Progress);
    }
}

void DownloadUtils::Update(DownloadButtonUIComponent& downloadButton, const Snapshot<Model::DownloadState>& snapshot) {
    // An empty snapshot counts as nothing to show.
    const bool isShown = snapshot && IsShown(*snapshot);
    downloadButton.Owner().SetActive(isShown);
    if (isShown) {
        downloadButton.UpdateCurrentState()->DownloadState = snapshot;
    }
}

} // namespace Orvane::Client::ContentDelivery
