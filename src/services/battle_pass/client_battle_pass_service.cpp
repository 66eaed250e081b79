#include "services/battle_pass/client_battle_pass_service.h"

#include "model/battle_pass/battle_pass_events.h"
#include "model/items/item_received_state.h"
#include "model/screens/notification_state.h"
#include "state/inventory/currency_state.h"
#include "state/inventory/player_inventory_state.h"
#include "state/inventory/player_storage_state.h"
#include "state/player/customization_state.h"
#include "state/quests/quests_state.h"

namespace Orvane::Services {
namespace {

using namespace Rules;
using namespace State;

std::vector<Type> RewardStates() {
    return StateTypes<BattlePassState, QuestsState, CurrencyState, PlayerInventoryState, PlayerStorageState,
                      CustomizationState>();
}

bool ChangesState(const BattlePassUpdate& update) {
    return !update.Rewards.Ids.empty() || update.CurrentBattlePassEnded || update.NewBattlePassStarted ||
           update.NewDay > 0;
}

template <class Rewards>
bool IsUnpacked(const Rewards& rewards) {
    return rewards.UnpackingResult.IsSuccess();
}

} // namespace

bool ClientBattlePassService::IsUpToDate() const {
    using namespace BattlePassScheduleOperations;
    const Ref<BattlePassState> pass = store->Get<BattlePassState>();
    const DateTime now = time->Current();
    if (!HasBattlePass(*pass)) {
        return !TryGetCurrentBattlePassAndSeasonId(now, *availability, *schedule);
    }
    const BattlePassScheduleEntry* season = schedule->TryGet(pass->CurrentSeasonId);
    return season && now <= season->EndDate && GetCurrentDay(pass->CurrentSeasonId, now, *schedule) == pass->Day;
}

Task<> ClientBattlePassService::UpdateBattlePassAsync(bool force) {
    if (std::exchange(isInitialized, true) && !force && IsUpToDate()) {
        co_return;
    }
    const BattlePassUpdate update = co_await orchestrator->ProcessTransactionAsync<BattlePassUpdate>(
        {this, [this] { return api->UpdateBattlePassAsync(); }}, &ChangesState, RewardStates());
    Register(update.Rewards.UnpackingResult);
    targetGroup->Send(Model::BattlePassUpdated{});
}

Task<> ClientBattlePassService::CollectRewardByIndexAsync(int index, bool isPremium) {
    if (BattlePassRewardOperations::ValidateReward(index, isPremium, *store->Get<BattlePassState>(), *levels) !=
        BattlePassRewardsError::None) {
        co_return;
    }
    if (co_await CollectLevelRewards({this, [=, this] { return api->CollectRewardByIndexAsync(index, isPremium); }})) {
        targetGroup->Send(Model::BattlePassRewardByIndexCollected{.IsPremium = isPremium, .Index = index});
    }
}

Task<> ClientBattlePassService::CollectAllOpenedRewardsAsync() {
    if (co_await CollectLevelRewards({this, [this] { return api->CollectAllOpenedRewardsAsync(); }})) {
        targetGroup->Send(Model::BattlePassAllOpenedRewardsCollected{});
    }
}

Task<> ClientBattlePassService::CollectQuestRewardAsync(Core::QuestId id) {
    if (BattlePassQuestsOperations::TryGetValidQuest(id, *store->Get<BattlePassState>(), *quests)) {
        co_await CollectQuestRewards({this, [this, id] { return api->CollectQuestRewardAsync(id); }});
    }
}

Task<> ClientBattlePassService::CollectAllQuestRewardsAsync(bool isDaily) {
    const auto valid = BattlePassQuestsOperations::GetValidQuests(isDaily, *store->Get<BattlePassState>(), *quests);
    if (valid && !valid->empty()) {
        co_await CollectQuestRewards({this, [this, isDaily] { return api->CollectAllQuestRewardsAsync(isDaily); }});
    }
}

Task<bool> ClientBattlePassService::CollectLevelRewards(Callback<Task<BattlePassRewards>()> command) {
    const BattlePassRewards rewards = co_await orchestrator->ProcessTransactionAsync<BattlePassRewards>(
        std::move(command), &IsUnpacked<BattlePassRewards>, RewardStates());
    if (rewards.Error != BattlePassRewardsError::None) {
        co_return false;
    }
    if (IsUnpacked(rewards)) {
        Register(rewards.UnpackingResult);
        store->Dispatch(Model::ItemReceivedChangedEvent::Of(rewards.UnpackingResult, rewards.Ids));
        store->Dispatch(Model::ActiveNotificationChangedEvent{.ActiveNotification = NotificationType::ItemReceived});
    }
    co_return true;
}

Task<> ClientBattlePassService::CollectQuestRewards(Callback<Task<BattlePassQuestRewards>()> command) {
    const BattlePassQuestRewards rewards = co_await orchestrator->ProcessTransactionAsync<BattlePassQuestRewards>(
        std::move(command), &IsUnpacked<BattlePassQuestRewards>, StateTypes<BattlePassState, QuestsState>());
    if (rewards.Error != BattlePassRewardsError::None) {
        co_return;
    }
    for (const Core::QuestId id : rewards.QuestIds) {
        targetGroup->Send(Model::BattlePassQuestRewardCollected{.QuestId = id});
    }
    Register(rewards.UnpackingResult);
}

void ClientBattlePassService::Register(const GoodsPackUnpackingResult& result) {
    if (result.IsSuccess()) {
        goodsPacks->RegisterUnpackResult(result, UnpackingSource::BattlePass);
    }
}

} // namespace Orvane::Services
