/*
 * Decides when the tooltip's frame is open, places it and closes it. Each state change runs the
 * activity check, which compares the current loading, window and screen with those remembered from
 * earlier passes. A change of the result registers or unregisters the frame for the back key, and
 * turning inactive also clears the tooltip in the store. Because the check updates what it
 * remembers, calling it twice for one change can give two different answers.
 */
#include "client/tooltips/info_tooltip_frame.h"

#include <utility>

#include "client/content_delivery/download_tooltip.h"
#include "client/inventory/tooltip_position_utils.h"
#include "client/tooltips/info_tooltip_notification_utils.h"

namespace Orvane::Client::Tooltips {

// Updates what it last saw of the loading and of the windows as it goes.
bool InfoTooltipNotificationRootUIComponent::IsActive() {
    const UI::InfoTooltipState& tooltip = *currentState.TooltipState;
    if (!tooltip.Target) {
        return false;
    }
    const bool isLoaded = currentState.LoadOperationsState->IsGameLogicLoaded;
    // Equal values mean that the loading changed since the last look. With IsLoading false and the
    // logic not loaded, this pass records true and turns the tooltip away; the next pass finds
    // them different and goes on.
    if (internalState.IsLoading == isLoaded) {
        internalState.IsLoading = !isLoaded;
        return false;
    }
    const Rules::NotificationType notification = currentState.NotificationState->ActiveNotification;
    const Rules::NotificationType previous = internalState.PreviousNotificationType;
    internalState.PreviousNotificationType = notification;
    // A change counts just while the frame is showing. With no target the remembered window is not
    // refreshed, so a newly opened tooltip must not be judged by it.
    if (previous != notification && internalState.IsActive) {
        return false;
    }
    // A tooltip belongs to the screen it was opened on.
    const Rules::ScreenType screen =
        currentState.ScreenState ? currentState.ScreenState->ActiveScreen : Rules::ScreenType::None;
    const Rules::ScreenType previousScreen = std::exchange(internalState.PreviousScreenType, screen);
    if (previousScreen != screen && internalState.IsActive) {
        return false;
    }
    const bool isDownload = dynamic_cast<const ContentDelivery::DownloadTooltipData*>(tooltip.TooltipData.Get());
    // The static frame accepts the download's data and the other frame accepts the rest.
    return isStaticTooltip == isDownload;
}

void InfoTooltipNotificationRootUIComponent::Back() {
    InfoTooltipNotificationUtils::CloseInfoTooltip(*store);
}

void InfoTooltipNotificationRootUIComponent::OnDisabled() {
    if (internalState.IsActive) {
        Back();
    }
    Model::BackTraceTargetExtension::TryUnregisterAsBackTraceTarget(this, *store);
}

// A frame that turns its tooltip away closes it altogether, whichever frame it belonged to.
void InfoTooltipNotificationRootUIComponent::OnStateChanges() {
    const bool isActive = IsActive();
    if (isActive == internalState.IsActive) {
        return;
    }
    UpdateInternalState()->IsActive = isActive;
    if (isActive) {
        Model::BackTraceTargetExtension::TryRegisterAsBackTraceTarget(this, *store);
    } else {
        Model::BackTraceTargetExtension::TryUnregisterAsBackTraceTarget(this, *store);
        Back();
    }
}

void InfoTooltipNotificationRootUIComponent::OnRender() {
    viewToggler->SetVisible(internalState.IsActive);
    // A tooltip replaced while the frame stays open brings a new revision and is placed again;
    // other state changes leave the placement alone.
    if (!internalState.IsActive || currentState.TooltipState.Revision == internalState.Revision) {
        return;
    }
    // The previous placement is stopped before its handle is overwritten.
    placement.Stop();
    placement = Inventory::TooltipPositionUtils::SetTooltipPosition(*this, currentState.TooltipState->Target, viewRect,
                                                                    rootRect);
    internalState.Revision = currentState.TooltipState.Revision;
}

void InfoTooltipNotificationRootUIComponent::OnLateFrame() {
    if (internalState.IsActive && UI::ScreenInputUtils::IsPressedOutsideWindow(*screenInput, *viewRect)) {
        Back();
    }
}

} // namespace Orvane::Client::Tooltips
