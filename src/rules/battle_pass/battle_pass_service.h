#pragma once

#include "core/container/injected.h"
#include "core/store/store.h"
#include "rules/battle_pass/battle_pass_operations.h"
#include "rules/goods_packs/unpacking_service.h"
#include "rules/quests/quest_registry.h"

namespace Orvane::Rules {

// Advances the player's pass and hands out its rewards, as the backend does. A refused claim changes nothing.
class BattlePassService final : public Object {
public:
    // Starts, ends or turns the day of the pass, and pays what expires unclaimed. Adds the player's clock offset.
    BattlePassUpdate UpdateBattlePass(const DateTime& timeNow);
    BattlePassRewards CollectRewardByIndex(int rewardIndex, bool isPremium, const DateTime& timeNow);
    BattlePassRewards CollectAllRewards(const DateTime& timeNow);
    // A claimed quest is removed.
    BattlePassQuestRewards CollectQuestRewards(Core::QuestId questId);
    BattlePassQuestRewards CollectAllQuestRewards(bool isDaily);
    // 0 for none.
    Core::ConfigId GetCurrentSeasonId(const DateTime& timeNow) const;

private:
    struct BattlePassRewardsResult;
    struct BattlePassUpdateResult;

    const State::BattlePassState& Pass() const { return *store->Get<State::BattlePassState>(); }
    DateTime PlayerTime(const DateTime& timeNow) const;
    bool IsDone(Core::QuestId questId) const;

    BattlePassRewardsResult GetAllRewards() const;
    BattlePassRewards ApplyRewards(BattlePassRewardsResult result, const DateTime& timeNow);
    BattlePassQuestRewards Claim(const std::vector<BattlePassQuestConfig>& doneQuests);

    BattlePassUpdateResult TryChangeCurrentDay(const DateTime& now) const;
    BattlePassUpdateResult EndBattlePass() const;
    void ExpireQuests(bool withWeek, BattlePassUpdateResult& result) const;
    void ApplyStateChange(const BattlePassUpdateResult& result);

    Need<IStore> store;
    Need<IAvailabilityService> availability;
    Need<IGoodsPackUnpackingService> unpacking;
    Need<BattlePassScheduleRegistry> schedule;
    Need<BattlePassQuestsRegistry> passQuests;
    Need<BattlePassLevelsRegistry> levels;
    Need<QuestRegistry> quests;

    ORVANE_FIELDS(store, availability, unpacking, schedule, passQuests, levels, quests)
};

} // namespace Orvane::Rules
