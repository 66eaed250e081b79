#pragma once

#include "core/container/object_component.h"
#include "core/store/store.h"
#include "core/time/time_provider_interface.h"
#include "model/battle_pass/battle_pass_events.h"
#include "platform/base/types/described_once.h"
#include "rules/battle_pass/battle_pass_registries.h"
#include "state/battle_pass/battle_pass_state.h"
#include "state/quests/quests_state.h"

namespace Orvane::Services {

// Tells the quests, after an update, that a new day of the season has begun since the player last entered the game.
// Days start at the time of day of the season's start. The time of entry is renewed at each update in a season.
class BattlePassDayChangedSinceLastEnterGameController final : public ObjectComponent {
    void OnBattlePassUpdated(const Model::BattlePassUpdated&);

    Need<IStore> store;
    Need<Core::ITimeProvider> timeProvider;
    Need<State::QuestsState> questsState;
    Need<Rules::BattlePassScheduleRegistry> schedule;
    Need<State::BattlePassState> battlePassState;

    ORVANE_FIELDS(store, timeProvider, questsState, schedule, battlePassState)
    ORVANE_HANDLERS(OnBattlePassUpdated)
};

} // namespace Orvane::Services

ORVANE_DESCRIBED_ONCE(Orvane::Services::BattlePassDayChangedSinceLastEnterGameController)
