#pragma once

#include "core/container/object_component.h"
#include "core/store/store.h"
#include "model/screens/screen_state.h"
#include "platform/base/types/described_once.h"
#include "rules/battle_pass/battle_pass_registries.h"
#include "rules/quests/quest_registry.h"
#include "state/battle_pass/battle_pass_state.h"
#include "state/notifiers/active_notifiers_state.h"
#include "state/quests/quests_state.h"

namespace Orvane::Client::BattlePass {

// The red dots of the battle pass: news of a new pass until one of its screens is opened, level rewards to claim,
// and completed quests of the day and of the week. The checks wait a frame, so that they see every event of it.
class BattlePassNotifiersController final : public ObjectComponent {
public:
    void UpdateRewardsNotifierInNextFrame();
    void UpdateQuestsNotifiersInNextFrame();

private:
    void OnFirstFrame() override { UpdateRewardsNotifierInNextFrame(); }
    void OnBattlePassReset(const State::BattlePassResetEvent&);
    void OnSeasonChange(const State::BattlePassCurrentSeasonIdChangedEvent&);
    void OnScreenChanged(const Model::ActiveScreenChangedEvent& changed);
    void OnLevelChanged(const StateChanged<State::BattlePassState>&);
    void OnQuestCompleted(const State::QuestCompletedEvent&) { UpdateQuestsNotifiersInNextFrame(); }

    Task<> UpdateRewardsNotifierAsync();
    Task<> UpdateQuestsNotifiersAsync();
    void UpdateNotifier(Core::NotifierSectionId section, bool isActive);

    Need<IStore> store;
    Need<State::ActiveNotifiersState> activeNotifiersState;
    Need<State::BattlePassState> battlePassState;
    Need<Rules::BattlePassQuestsRegistry> battlePassQuestsRegistry;
    Need<Rules::BattlePassLevelsRegistry> battlePassLevelsRegistry;
    Need<State::QuestsState> questsState;
    Need<Rules::QuestRegistry> questRegistry;
    Core::NotifierSectionId battlePassRootScreenNotifierId;
    Core::NotifierSectionId battlePassRewardsScreenNotifierId;
    Core::NotifierSectionId battlePassDailyQuestsScreenNotifierId;
    Core::NotifierSectionId battlePassWeeklyQuestsScreenNotifierId;

    ORVANE_FIELDS(store, activeNotifiersState, battlePassState, battlePassQuestsRegistry, battlePassLevelsRegistry,
                  questsState, questRegistry, battlePassRootScreenNotifierId, battlePassRewardsScreenNotifierId,
                  battlePassDailyQuestsScreenNotifierId, battlePassWeeklyQuestsScreenNotifierId)
    ORVANE_HANDLERS(OnBattlePassReset, OnSeasonChange, OnScreenChanged, OnLevelChanged, OnQuestCompleted)
};

} // namespace Orvane::Client::BattlePass

ORVANE_DESCRIBED_ONCE(Orvane::Client::BattlePass::BattlePassNotifiersController)
