#pragma once

#include "client/scenarios/scenario_trigger_base.h"
#include "core/store/store.h"
#include "model/flow/flow_events.h"
#include "rules/scenarios/trigger_parameters.h"
#include "state/tracking/tracking_states.h"

// Triggers that follow the diary the player tracks.
namespace Orvane::Client::Scenarios {

// Fires on every change of the tracking, whatever it changed to.
class TrackingDiaryChangedTrigger final
    : public ScenarioTriggerBase<Rules::TrackingDiaryChangedTriggerParameters, EmptyContext>,
      public Rules::ILocationScoped {
    void OnDiariesTrackingStateChanged(const StateChanged<State::DiariesTrackingState>&) { TryExecuteScenarios({}); }
    bool IsValid(const EmptyContext&, const Rules::TrackingDiaryChangedTriggerParameters& parameters) override;

    Need<Model::LoadCompleted> loadCompleted;
    Need<State::DiariesTrackingState> diariesTrackingState;

    ORVANE_FIELDS(loadCompleted, diariesTrackingState)
    ORVANE_HANDLERS(OnDiariesTrackingStateChanged)
};

struct TrackingDiaryStoppedContext {
    Core::DiaryId PreviousDiaryId;
};

// Fires for the diary that was tracked until the tracking moved to another one or to none.
class TrackingDiaryStoppedTrigger final
    : public ScenarioTriggerBase<Rules::TrackingDiaryStoppedTriggerParameters, TrackingDiaryStoppedContext>,
      public Rules::ILocationScoped {
public:
    using Context = TrackingDiaryStoppedContext;

private:
    void Init() override { previousTrackingDiary = diariesTrackingState->DiaryId; }
    void OnDiariesTrackingStateChanged(const StateChanged<State::DiariesTrackingState>&);
    bool IsValid(const Context& context, const Rules::TrackingDiaryStoppedTriggerParameters& parameters) override {
        return context.PreviousDiaryId == parameters.DiaryId;
    }

    Need<Model::LoadCompleted> loadCompleted;
    Need<State::DiariesTrackingState> diariesTrackingState;
    Core::DiaryId previousTrackingDiary;

    ORVANE_FIELDS(loadCompleted, diariesTrackingState)
    ORVANE_HANDLERS(OnDiariesTrackingStateChanged)
};

} // namespace Orvane::Client::Scenarios
