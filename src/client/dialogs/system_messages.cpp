/*
 * Carries a system message from the service into the store and from there onto a banner that
 * closes itself after a set time. The controller turns what the service hands over into a store
 * event. The component takes the stored message, fills in its texts for the current locale and
 * compares snapshot revisions to tell a new message from one it has shown. Showing a message sets
 * a deadline, and the frame hook closes the banner once the clock reaches it.
 */
#include "client/dialogs/system_messages.h"

#include <cmath>

#include "platform/base/exception.h"
#include "platform/base/math/scalar.h"
#include "platform/base/text/format.h"
#include "ui/text/time_utils.h"

namespace Orvane::Client::Dialogs {

SystemMessagesNotificationController::SystemMessagesNotificationController(
    Ref<IStore> store, Ref<Services::ISystemMessagesService> service)
    : store(std::move(store)) {
    service->Subscribe({this, &SystemMessagesNotificationController::OnMessageReceived});
}

void SystemMessagesNotificationController::OnMessageReceived(const Model::SystemPlayerMessage& message) {
    store->Dispatch(Model::SystemMessageAddedEvent{.SystemPlayerMessage = message});
}

void SystemMessagesNotificationRootUIComponent::OnCreate() {
    if (!internalState.IsActive) {
        viewToggler->ForceSetVisible(false);
    }
}

void SystemMessagesNotificationRootUIComponent::OnDefined() {
    // PlayPreview reads the duration through this pointer, so it has to be set before the first
    // message is shown.
    uiGeneralEntry = &uiGeneralRegistry->GetSingleton();
}

std::string SystemMessagesNotificationRootUIComponent::FormatBody(const std::string& body,
                                                                  const std::string& remainingTime) {
    try {
        return FormatText(body, remainingTime);
    } catch (const FormatException&) {
        return body;
    }
}

void SystemMessagesNotificationRootUIComponent::OnStateChanges() {
    const Snapshot<Model::SystemMessagesState>& snapshot = currentState.ServerNotificationsState;
    // The revision is stored at the end of this method, so a snapshot counts as new once: with 7
    // stored, 7 gives false and 8 gives true.
    const bool isActive = snapshot->SystemPlayerMessage.has_value() && snapshot.Revision != revision;
    UpdateInternalState()->IsActive = isActive;
    if (!isActive) {
        return;
    }
    const Model::SystemPlayerMessage& message = *snapshot->SystemPlayerMessage;
    const Configuration::Locale locale = store->Get<Configuration::LocalizationState>()->CurrentLocale;
    headerText->SetText(Model::GetLocalizedValue(message.Title, locale));

    const DateTime now = timeProvider->Current();
    // A message without an event time counts as happening now, which leaves 0 seconds.
    const DateTime eventTime = message.EventTimeUtc ? DateTime::FromUnixSeconds(*message.EventTimeUtc) : now;
    double remaining = (eventTime - now).TotalSeconds();
    // An event 30 seconds in the past gives -30 and becomes 0; the negated test would catch a NaN
    // too.
    if (!(remaining > 0)) {
        remaining = 0;
    }
    const std::string time = UI::TimeUtils::FormatSecondsToString(TruncateToInt<int>(remaining), localizationProvider,
                                                                  UI::TimeFormat::NoLabel_OnlyMinutesCeilUp);
    descriptionText->SetText(FormatBody(Model::GetLocalizedValue(message.Message, locale), time));

    revision = snapshot.Revision;
    PlayPreview();
}

void SystemMessagesNotificationRootUIComponent::PlayPreview() {
    // A further message that arrives while the banner is open moves the deadline, so it gets the
    // full duration as well.
    disableTime = timeProvider->Current().AddSeconds(uiGeneralEntry->SystemMessageNotificationDuration);
}

void SystemMessagesNotificationRootUIComponent::OnRender() {
    viewToggler->SetVisible(internalState.IsActive);
}

void SystemMessagesNotificationRootUIComponent::OnFrame() {
    if (internalState.IsActive && disableTime <= timeProvider->Current()) {
        CompleteNotification();
    }
}

void SystemMessagesNotificationRootUIComponent::CompleteNotification() {
    // Both the deadline and OnDisabled lead here, so the banner may already be closed; the state
    // is then left untouched.
    if (internalState.IsActive) {
        UpdateInternalState()->IsActive = false;
    }
}

} // namespace Orvane::Client::Dialogs
