#pragma once

#include "client/analytics/analytics_controller_base.h"
#include "model/battle_pass/battle_pass_events.h"
#include "platform/base/types/described_once.h"
#include "rules/battle_pass/battle_pass_registries.h"
#include "state/battle_pass/battle_pass_state.h"
#include "state/quests/quests_state.h"

namespace Orvane::Client::BattlePass {

// Tells analytics of the levels and the premium of the pass, of its rewards and of its quests. Every event carries the
// pass as it is after the change.
class BattlePassAnalyticsController final : public Analytics::AnalyticsControllerBase {
    void Init() override { SetBattlePassParameters(); }
    void OnBattlePassChanged(const StateChanged<State::BattlePassState>&);
    void OnPremiumOfferOpened(const Model::BattlePassPremiumOfferOpened& opened);
    void OnTakeAllRewardsClicked(const Model::BattlePassTakeAllRewardsClicked& clicked);
    void OnRewardByIndexCollected(const Model::BattlePassRewardByIndexCollected& collected);
    void OnAllOpenedRewardsCollected(const Model::BattlePassAllOpenedRewardsCollected&);
    void OnQuestCompleted(const State::QuestCompletedEvent& completed);
    void OnQuestRewardCollected(const Model::BattlePassQuestRewardCollected& collected);

    void SetBattlePassParameters();
    // False for a quest of neither of the current sets.
    bool TrySetQuestParameters(Core::QuestId id);
    void SendBattlePassEvent(std::string_view eventName, const Enrich& own = {});
    void SendQuestEvent(std::string_view eventName);

    Need<State::BattlePassState> battlePassState;
    Need<Rules::BattlePassQuestsRegistry> battlePassQuestsRegistry;

    int battlePassId = 0;
    int seasonId = 0;
    int battlePassLevel = 0;
    int battlePassDay = 0;
    bool battlePassHasPremium = false;
    int purchaseSource = 0; // where the premium offer was opened last: 1 the frame, 2 the premium rewards
    bool isPremium = false;
    int rewardIndex = 0;
    bool isPremiumNotificationActivated = false;
    Core::QuestId questId;
    int questType = 0; // 1 daily, 2 weekly

    ORVANE_FIELDS(battlePassState, battlePassQuestsRegistry)
    ORVANE_HANDLERS(OnBattlePassChanged, OnPremiumOfferOpened, OnTakeAllRewardsClicked, OnRewardByIndexCollected,
                    OnAllOpenedRewardsCollected, OnQuestCompleted, OnQuestRewardCollected)
};

} // namespace Orvane::Client::BattlePass

ORVANE_DESCRIBED_ONCE(Orvane::Client::BattlePass::BattlePassAnalyticsController)
