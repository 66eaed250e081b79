#include "client/class_level/experience_premium.h"

#include <limits>

#include "configuration/localization/localization_provider.h"
#include "core/store/store.h"
#include "core/time/time_provider_interface.h"
#include "model/screens/notification_state.h"
#include "model/screens/ui_state_queue_state.h"
#include "platform/canvas/button.h"
#include "state/classes/player_class_state.h"
#include "state/time/player_time_state.h"
#include "ui/notifications/notification_root.h"
#include "ui/text/timer_ui_component.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::ClassLevel {

// The window waits in the queue of windows until no screen and no window is up, so that it never opens over a
// dialogue that is still being read (or over a chest, a shop or another window). It tells of what something else
// granted, so it comes after every window waiting beside it: a gift's window, queued just after the gift has set the
// end, opens before it. A second end while it waits or shows queues nothing more: the window reads the latest end
// when it opens.
void ClassExperiencePremiumController::OnAdded(const State::PlayerClassExperiencePremiumEndTimeChangedEvent&) {
    if (Model::UIStateQueueUtils::IsInQueue(*store->Get<Model::UIStateQueueState>(),
                                            Rules::NotificationType::ClassExperiencePremiumActivated)) {
        return;
    }
    store->Dispatch(
        Model::UIStateAddedToQueueEvent{.Notification = Rules::NotificationType::ClassExperiencePremiumActivated,
                                        .Priority = std::numeric_limits<int>::min()});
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
