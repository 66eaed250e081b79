#pragma once

#include "core/container/object_component.h"
#include "core/store/store.h"
#include "core/time/time_provider_interface.h"
#include "model/battle_pass/battle_pass_events.h"
#include "model/flow/flow_events.h"
#include "model/screens/screen_state.h"
#include "model/screens/ui_state_queue_state.h"
#include "platform/base/async/cancellation.h"
#include "platform/base/types/described_once.h"
#include "rules/battle_pass/battle_pass_registries.h"
#include "rules/locations/location_registry.h"
#include "services/battle_pass/client_battle_pass_service.h"
#include "state/battle_pass/battle_pass_state.h"
#include "state/player/player_location_state.h"
#include "state/time/player_time_state.h"

namespace Orvane::Client::BattlePass {

// Asks for an update of the pass when the next season day or the next season begins, 0 to 20 seconds late so that
// the players of a day do not all ask at once, and at once whenever the player's clock moves. The update at start-up
// is the shell's.
class BattlePassUpdateController final : public ObjectComponent {
    void Init() override { TryScheduleNextUpdate(); }
    void OnDestroyed() override;
    void OnTimeFastForward(const StateChanged<State::PlayerTimeState>&) { UpdateBattlePassAsync(true); }

    void TryScheduleNextUpdate();
    Task<> RequestUpdateAfterDelay(double delay, CancellationToken token);
    Task<> UpdateBattlePassAsync(bool force);

    Need<IStore> store;
    Need<Services::ClientBattlePassService> battlePassService;
    Need<Core::ITimeProvider> timeProvider;
    Need<Rules::BattlePassScheduleRegistry> schedule;
    Optional<State::BattlePassState> battlePassState;

    CancellationTokenSource pending;
    CancellationTokenSource lifetime;

    ORVANE_FIELDS(store, battlePassService, timeProvider, schedule, battlePassState)
    ORVANE_HANDLERS(OnTimeFastForward)
};

// Queues the season's preview once per season and run of the client, on the map or in a place that is not a battle.
// It is on while a scene has finished loading, and asks in the first frame of each arrival. A season that begins while
// it is on is asked about a frame later too: its handler runs before the new season, and the pass after it, are stored.
// Signed in, a pass that the backend began comes as its copy of the state, with no event of a new season, so any change
// of the stored pass asks as well.
class BattlePassPreviewController final : public ObjectComponent {
    void OnEnabled() override { AskShowScreenInNextFrame(); }
    Task<> AskShowScreenInNextFrame();
    void OnBattlePssChanged(const State::BattlePassCurrentSeasonIdChangedEvent&) { AskShowScreenInNextFrame(); }
    void OnBattlePassStateChanged(const StateChanged<State::BattlePassState>&) { AskShowScreen(); }

    void AskShowScreen();
    bool CanShowBattlePassPreview() const;

    Need<IStore> store;
    Need<Core::ITimeProvider> timeProvider;
    Need<Rules::LocationRegistry> locationRegistry;
    Need<Model::ScreenState> screenState;
    Need<State::PlayerLocationState> playerLocationState;
    Need<State::BattlePassState> battlePassState;
    Need<Model::LoadCompleted> loadCompleted;
    Need<Rules::BattlePassScheduleRegistry> schedule;
    Optional<Model::UIStateQueueState> queueState;
    Optional<Model::BattlePassPreviewState> previewState;

    ORVANE_FIELDS(store, timeProvider, locationRegistry, screenState, playerLocationState, battlePassState,
                  loadCompleted, schedule, queueState, previewState)
    ORVANE_HANDLERS(OnBattlePssChanged, OnBattlePassStateChanged)
};

} // namespace Orvane::Client::BattlePass

ORVANE_DESCRIBED_ONCE(Orvane::Client::BattlePass::BattlePassUpdateController)
ORVANE_DESCRIBED_ONCE(Orvane::Client::BattlePass::BattlePassPreviewController)
