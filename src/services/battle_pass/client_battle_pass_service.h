#pragma once

#include "core/container/group_component.h"
#include "core/time/time_provider_interface.h"
#include "model/goods_packs/client_goods_pack_service_interface.h"
#include "services/battle_pass/battle_pass_api.h"
#include "services/meta_store/transaction_orchestrator_interface.h"

namespace Orvane::Services {

// What screens and controllers call. It spares the calls that cannot succeed, and announces what the others brought
// with the events of model/battle_pass. A refusal ends an operation silently.
class ClientBattlePassService final : public Object {
public:
    // Unless forced, only the first time and when the pass is out of date.
    Task<> UpdateBattlePassAsync(bool force);
    Task<> CollectRewardByIndexAsync(int index, bool isPremium);
    Task<> CollectAllOpenedRewardsAsync();
    Task<> CollectQuestRewardAsync(Core::QuestId id);
    Task<> CollectAllQuestRewardsAsync(bool isDaily);

private:
    // Knows when the pass next needs the rules, so that the calls between are spared.
    class Cache {
    public:
        // True when no call is needed. The first ask after a start or a clear always calls.
        bool TryGetUpdate(const ClientBattlePassService& service);
        void Clear();

    private:
        bool isInitialized = false;
        DateTime nextUpdateTime;
    };

    // False when the claim was refused.
    Task<bool> CollectLevelRewards(Callback<Task<Rules::BattlePassRewards>()> command);
    Task<> CollectQuestRewards(Callback<Task<Rules::BattlePassQuestRewards>()> command);
    void Register(const Rules::GoodsPackUnpackingResult& result);

    Need<IBattlePassApi> api;
    Need<IStore> store;
    Need<Model::IClientGoodsPackService> goodsPacks;
    Need<IMetaStoreTransactionOrchestrator> orchestrator;
    Need<Rules::IAvailabilityService> availability;
    Need<Core::ITimeProvider> time;
    Need<Rules::BattlePassScheduleRegistry> schedule;
    Need<Rules::BattlePassLevelsRegistry> levels;
    Need<Rules::BattlePassQuestsRegistry> quests;
    Need<GroupComponent> targetGroup;
    Cache cache;

    ORVANE_FIELDS(api, store, goodsPacks, orchestrator, availability, time, schedule, levels, quests, targetGroup)
};

} // namespace Orvane::Services
