/*
 * Shows the report panel while its notification is the active one, and sends the typed comment
 * about the target player. Back only asks the store for no notification; the change returns
 * through OnStateChanges, which empties the input and sets the flag that OnRender shows. Applying
 * awaits the service, then shows a hint for success or failure.
 */
#include "client/moderation/report_user_panel.h"

#include "client/tooltips/info_tooltip_notification_utils.h"
#include "ui/notifications/loading_notification.h"
#include "ui/notifications/notification_root.h"

namespace Orvane::Client::Moderation {

using Rules::NotificationType;

void ReportUserNotificationRootUIComponent::OnCreate() {
    closeBackgroundButton->OnClick.Subscribe(this, [this] { Back(); });
    closeButton->OnClick.Subscribe(this, [this] { Back(); });
    applyButton->OnClick.Subscribe(this, [this] { OnApplyClickAsync(); });
}

void ReportUserNotificationRootUIComponent::OnStateChanges() {
    const bool active = UI::NotificationRoot::Follow(this, currentState.NotificationState,
                                                     NotificationType::ReportUserNotification, *store);
    // Passes that leave the panel as it was stop here, so an unrelated store change cannot wipe a
    // half-typed comment.
    if (internalState.IsActive == active) {
        return;
    }
    internalState.IsActive = active;
    inputField->SetText("");
}

void ReportUserNotificationRootUIComponent::OnRender() {
    viewToggler->SetVisible(internalState.IsActive);
}

void ReportUserNotificationRootUIComponent::Back() {
    UI::NotificationRoot::Show(*store, NotificationType::None);
}

// The panel closes at once; the comment and the target are taken before its closing empties the input.
Task<> ReportUserNotificationRootUIComponent::OnApplyClickAsync() {
    const std::string comment = inputField->GetText();
    const auto& target = currentState.ReportUserNotificationState;
    const Core::UserId userId = target ? target->UserId : Core::UserId();
    Back();
    // With a loading notification already up the report is dropped: the panel has been told to
    // close, but nothing is sent and no hint appears.
    if (UI::LoadingNotificationScope::IsActive(store.Lock())) {
        co_return;
    }
    const UI::LoadingNotificationScope loading(store.Lock());
    const Services::UserReportStatus status = co_await userReportsService->SubmitReportAsync(userId, comment);
    Tooltips::InfoTooltipNotificationUtils::ShowHint(
        *store, status == Services::UserReportStatus::Allow ? reportSentId : somethingWentWrongId,
        *localizationProvider);
}

} // namespace Orvane::Client::Moderation
