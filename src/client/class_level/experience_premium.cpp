#include "client/class_level/experience_premium.h"

#include "configuration/localization/localization_provider.h"
#include "core/store/store.h"
#include "core/time/time_provider_interface.h"
#include "model/screens/notification_state.h"
#include "platform/canvas/button.h"
#include "state/classes/player_class_state.h"
#include "state/time/player_time_state.h"
#include "ui/notifications/notification_root.h"
#include "ui/text/timer_ui_component.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::ClassLevel {

void ClassExperiencePremiumController::OnAdded(const State::PlayerClassExperiencePremiumEndTimeChangedEvent&) {
    store->Dispatch(Model::ActiveNotificationChangedEvent{
        .ActiveNotification = Rules::NotificationType::ClassExperiencePremiumActivated});
}

void ClassExperiencePremiumRootUIComponent::OnCreate() {
    CloseOnClick({closeButton});
    if (!internalState.IsActive) {
        viewToggler->ForceSetVisible(false);
    }
}

// A change of the player's time offset refreshes the countdown through the revision.
void ClassExperiencePremiumRootUIComponent::OnStateChanges() {
    const bool active = IsShown(currentState.Notification, Rules::NotificationType::ClassExperiencePremiumActivated);
    SetOpen(active);
    if (!active) {
        return;
    }
    UpdateComponent(timerUIComponent, {.IsActive = true,
                                       .TimeProvider = Handle<Core::ITimeProvider>(timeProvider),
                                       .EndTime = currentState.PlayerClassState->ExperiencePremiumEndTime,
                                       .Revision = currentState.PlayerTimeState.Revision,
                                       .LocalizationProvider = localizationProvider});
}

void ClassExperiencePremiumRootUIComponent::OnRender() {
    ShowWhileOpen(viewToggler);
}

void ClassExperiencePremiumRootUIComponent::Back() {
    if (viewToggler->IsVisible()) {
        CloseNotification();
    }
}

} // namespace Orvane::Client::ClassLevel
