#pragma once

#include "core/container/object_component.h"
#include "core/store/store.h"
#include "rules/battle_pass/battle_pass_registries.h"
#include "rules/quests/quest_registry.h"
#include "rules/quests/quest_visual_registry.h"
#include "state/battle_pass/battle_pass_state.h"
#include "state/quests/quests_state.h"
#include "state/tracking/tracking_states.h"

namespace Orvane::Client::Quests {

// Moves the quest that the player tracks by hand on to the next open battle pass quest when quests change. It never
// starts tracking by itself, and clears the tracking when no battle pass quest is left open.
class AutoTrackingController final : public ObjectComponent {
    void Init() override { UpdateQuestTracking(); }
    void OnQuestsChanged(const StateChanged<State::QuestsState>&) { UpdateQuestTracking(); }

    void UpdateQuestTracking();

    Need<IStore> store;
    Need<State::QuestsState> questsState;
    Need<State::QuestTrackingState> questTrackingState;
    Need<Rules::QuestRegistry> questRegistry;
    Need<Rules::QuestVisualRegistry> questVisualRegistry;
    Need<Rules::BattlePassQuestsRegistry> battlePassQuestsRegistry;
    Optional<State::BattlePassState> battlePassState;

    ORVANE_FIELDS(store, questsState, questTrackingState, questRegistry, questVisualRegistry, battlePassQuestsRegistry,
                  battlePassState)
    ORVANE_HANDLERS(OnQuestsChanged)
};

} // namespace Orvane::Client::Quests
