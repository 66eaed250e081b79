#pragma once

#include "configuration/localization/localization_provider.h"
#include "model/locations/location_progress_state.h"
#include "model/match/battle_ticket.h"
#include "model/screens/notification_state.h"
#include "platform/canvas/text.h"
#include "rules/client_core/location_task_notification_registry.h"
#include "state/locations/location_rewards_state.h"
#include "ui/core/root_ui_component.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::LocationResults {

namespace LocationTaskNotificationRegistryExtension {

// Raids count the key task, the other locations the chest task.
bool IsOverLimit(const Rules::LocationTaskNotificationEntry& entry, const Model::BattleTicket& ticket,
                 const State::LocationTaskNotificationState& state);

} // namespace LocationTaskNotificationRegistryExtension

struct LocationTaskNotificationCurrentState {
    Snapshot<Model::NotificationState> Notification;
    Snapshot<State::LocationTaskNotificationState> TaskNotification;
    Snapshot<Model::LocationProgressState> LocationProgress;
};

struct LocationTaskNotificationInternalState {
    bool IsActive = false;
};

// Tells the task of the location for a few seconds when the player enters it, and counts the telling, so that it is
// told only so many times in the player's life. Once shown, or skipped, it is not queued again in this visit. A place
// whose foes are already felled (a stage the party has cleared before this player came down) has no task left to tell:
// the window puts itself away uncounted, or at once if the place is cleared while it shows.
class LocationTaskNotificationRootUIComponent final
    : public UI::RootUIComponent<LocationTaskNotificationCurrentState, LocationTaskNotificationInternalState> {
public:
    void Close();

private:
    // A game that sets no limits tells no task.
    void OnDefined() override {
        locationTaskNotificationEntry = registry->Count() > 0 ? &registry->GetSingleton() : nullptr;
    }
    void OnStateChanges() override;
    void OnRender() override { viewToggler->SetVisible(internalState.IsActive); }
    void OnShowCompleted();
    Routine CloseLater();

    Need<Model::BattleTicket> battleTicket;
    Need<Rules::LocationTaskNotificationRegistry> registry;
    Need<Configuration::ILocalizationProvider> localizationProvider;
    Handle<UI::ViewToggler> viewToggler;
    Core::UILocalizationId chestLocalization;
    Handle<Canvas::Text> descriptionText;
    float autoDisableDelay = 5;

    const Rules::LocationTaskNotificationEntry* locationTaskNotificationEntry = nullptr;
    Routine closing;

    ORVANE_FIELDS(battleTicket, registry, localizationProvider, viewToggler, chestLocalization, descriptionText,
                  autoDisableDelay)
    ORVANE_METHODS(Close)
};

} // namespace Orvane::Client::LocationResults
