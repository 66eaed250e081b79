#pragma once

#include <vector>

#include "configuration/localization/localization_provider.h"
#include "core/time/time_provider_interface.h"
#include "model/flow/flow_events.h"
#include "model/global_map/astral_tide_start_notification_state.h"
#include "model/global_map/node_rank_change.h"
#include "model/locations/astral_tide_state.h"
#include "model/screens/back_trace_state.h"
#include "model/screens/notification_state.h"
#include "model/screens/ui_state_queue_state.h"
#include "platform/animation/timeline_player.h"
#include "platform/canvas/button.h"
#include "platform/scene/routine.h"
#include "rules/global_map/global_map_provider.h"
#include "rules/global_map/node_data.h"
#include "rules/locations/astral_tide/astral_tide_provider.h"
#include "services/global_map/node_data_provider.h"
#include "ui/core/root_ui_component.h"
#include "ui/text/timer_ui_component.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::GlobalMap {

struct AstralTideStartNotificationCurrentState {
    Snapshot<Model::NotificationState> Notification;
    Snapshot<Model::AstralTideState> AstralTide;
};

struct AstralTideStartNotificationInternalState {
    bool IsActive = false;
};

// Announces a new season: an animation, then each place that it reaches in turn, selected on the map. It cannot be cut
// short and ends by itself after the last place.
class AstralTideStartNotificationRootUIComponent final
    : public UI::RootUIComponent<AstralTideStartNotificationCurrentState, AstralTideStartNotificationInternalState>,
      public Model::IBackTraceTarget {
public:
    // Does nothing: the notification ends after its places.
    void Back() override {}
    void ShowLocations();

private:
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;

    void UpdateNodes(const Rules::AstralTideParameters& season);
    Routine ShowNodes();

    Need<Rules::IAstralTideProvider> astralTideProvider;
    Need<Rules::IGlobalMapNodeDataProvider> globalMapNodeDataProvider;
    Need<Core::ITimeProvider> timeProvider;
    Need<Rules::GlobalMapProvider> globalMapProvider;
    Need<Configuration::ILocalizationProvider> localizationProvider;

    Handle<UI::ViewToggler> viewToggler;
    Handle<UI::TimerUIComponent> timerUIComponent;
    Handle<Animation::TimelinePlayer> timeline;
    float locationPreviewDuration = 1.5f;
    Handle<Canvas::Button> closeButton;

    // The places to show, in order; one that two locations of the season lie on comes twice.
    std::vector<Core::GlobalMapNodeId> globalMapNodeIds;
    Routine showNodes;
    bool isRestarting = false;

    ORVANE_FIELDS(astralTideProvider, globalMapNodeDataProvider, timeProvider, globalMapProvider, localizationProvider,
                  viewToggler, timerUIComponent, timeline, locationPreviewDuration, closeButton)
    ORVANE_METHODS(Back, ShowLocations)
};

// Queues the announcement of a season as soon as the season reaches a place the player has opened: after loading,
// after every change of a rank, and whenever the seasons change. Once its window shows, the season is stored as
// announced and never queued again on this device.
class AstralTideStartedNotificationController final : public ObjectComponent {
    void Init() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnRankChange(const Model::GlobalMapNodeRankChange& change);
    void OnSeasonsChange(const Rules::AstralTideSeasons& seasons);
    void OnNotificationChanged(const StateChanged<Model::NotificationState>& change);
    void TryShowStartNotification();

    Need<IStore> store;
    Need<Core::ITimeProvider> timeProvider;
    Need<Rules::AstralTideProvider> astralTideProvider;
    Need<Services::GlobalMapNodeDataProvider> globalMapNodeDataProvider;
    Need<Model::AstralTideStartNotificationState> astralTideStartNotificationState;
    Need<Model::UIStateQueueState> uiStateQueueState;
    Need<Model::LoadCompleted> loadCompleted;

    bool isInitialized = false;
    ScopedSubscription seasonsChanged;

    ORVANE_FIELDS(store, timeProvider, astralTideProvider, globalMapNodeDataProvider, astralTideStartNotificationState,
                  uiStateQueueState, loadCompleted)
    ORVANE_HANDLERS(OnRankChange, OnNotificationChanged)
};

} // namespace Orvane::Client::GlobalMap
