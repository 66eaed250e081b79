/*
 * Runs the battle pass operations for the client. An update first asks the cache whether it is
 * due; most claims are first checked against the stored pass. What remains goes through the
 * transaction orchestrator to the API, together with a test of the result and the states
 * concerned. Afterwards the service registers unpacked goods and sends events to the target group.
 */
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

// Rewards can be goods of several kinds, so the states of currency, inventory, storage and
// customization go along with those of the pass and its quests.
std::vector<Type> RewardStates() {
    return StateTypes<BattlePassState, QuestsState, CurrencyState, PlayerInventoryState, PlayerStorageState,
                      CustomizationState>();
}

// The test for an update's result. One that brought no rewards, ended or started no pass and has
// NewDay 0 counts as no change.
bool ChangesState(const BattlePassUpdate& update) {
    return !update.Rewards.Ids.empty() || update.CurrentBattlePassEnded || update.NewBattlePassStarted ||
           update.NewDay > 0;
}

template <class Rewards>
bool IsUnpacked(const Rewards& rewards) {
    return rewards.UnpackingResult.IsSuccess();
}

} // namespace

bool ClientBattlePassService::Cache::TryGetUpdate(const ClientBattlePassService& service) {
    using namespace BattlePassScheduleOperations;
    // The exchange sets the flag and returns its old value. This first ask leaves nextUpdateTime
    // unset; a later one works it out.
    if (!std::exchange(isInitialized, true)) {
        return false;
    }
    const BattlePassState& pass = *service.store->Get<BattlePassState>();
    const DateTime now = service.time->Current();
    if (HasBattlePass(pass)) {
        if (now < nextUpdateTime) {
            return true;
        }
        // The next update is due at the end of the stored day: measured from now, a day that has turned since would
        // be skipped. A season that the schedule no longer has is left to the rules, which end its pass.
        const BattlePassScheduleEntry* season = service.schedule->TryGet(pass.CurrentSeasonId);
        if (!season) {
            return false;
        }
        // With a season that starts on Monday at 10:00 and a stored Day of 3, this gives Thursday
        // at 10:00, or the season's end if that is earlier.
        nextUpdateTime = std::min(season->StartDate.AddDays(pass.Day), season->EndDate);
        return now < nextUpdateTime;
    }
    const auto available = TryGetCurrentBattlePassAndSeasonId(now, *service.availability, *service.schedule);
    // Without a pass, and with none on offer, there is nothing for the rules to start.
    if (!available) {
        return true;
    }
    // This time counts once the pass is stored; until then each ask comes back here and calls
    // again. If there is no next time, now stands in, so the next ask with a pass works it out
    // from the stored day.
    nextUpdateTime = TryGetNextUpdateTime(available->SeasonId, now, *service.schedule).value_or(now);
    return false;
}

void ClientBattlePassService::Cache::Clear() {
    isInitialized = false;
    nextUpdateTime = {};
}

Task<> ClientBattlePassService::UpdateBattlePassAsync(bool force) {
    if (force) {
        cache.Clear();
    }
    if (cache.TryGetUpdate(*this)) {
        co_return;
    }
    const BattlePassUpdate update = co_await orchestrator->ProcessTransactionAsync<BattlePassUpdate>(
        {this, [this] { return api->UpdateBattlePassAsync(); }}, &ChangesState, RewardStates());
    Register(update.Rewards.UnpackingResult);
    // Sent after each completed call, even one that changed nothing. The day controller handles
    // this event to renew the time of entry.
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

// Unlike the other claims, this one has no check beforehand, so the command goes out even if
// nothing is open.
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
    // No value and an empty list are treated alike: no call is made.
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
    // An accepted claim whose unpacking did not succeed skips this block but still returns true,
    // so the caller sends its collected event.
    if (IsUnpacked(rewards)) {
        Register(rewards.UnpackingResult);
        // The items are stored before the notification is made active, so that whoever reacts to
        // it finds them.
        store->Dispatch(Model::ItemReceivedChangedEvent::Of(rewards.UnpackingResult, rewards.Ids));
        store->Dispatch(Model::ActiveNotificationChangedEvent{.ActiveNotification = NotificationType::ItemReceived});
    }
    co_return true;
}

Task<> ClientBattlePassService::CollectQuestRewards(Callback<Task<BattlePassQuestRewards>()> command) {
    // Names only the pass and the quests, fewer states than a level claim does.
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

// Does the success check itself, so callers may pass on a result whose unpacking failed or never
// took place.
void ClientBattlePassService::Register(const GoodsPackUnpackingResult& result) {
    if (result.IsSuccess()) {
        goodsPacks->RegisterUnpackResult(result, UnpackingSource::BattlePass);
    }
}

} // namespace Orvane::Services
