/*
 * Answers requests to spend a class's stat points and to reset them, and gives a class its start
 * stat levels when it gains a level. Applying is settled at once: the batch is priced against the
 * current states, goes to the store in one dispatch, and a completion message follows. A paid
 * reset runs as a coroutine through the transaction orchestrator and sends its message only on
 * success. Start levels are initialized ahead of both the apply and the paid reset.
 */
#include "client/class_level/class_stat_points_controller.h"

#include "battle/client/player/player_class_stats_initialize_util.h"
#include "client/class_level/class_stat_points_utils.h"
#include "client/shop_purchase/shop_screen_utils.h"
#include "model/class_level/class_stat_events.h"
#include "model/screens/screen_state.h"
#include "platform/base/types/scalars.h"
#include "rules/class_rank/player_class_stat_utils.h"
#include "rules/containers/player_items_interface.h"
#include "rules/goods_packs/operations/paid_operations.h"
#include "rules/items/item_modifier_registries.h"
#include "rules/items/item_stat_enchant_registry.h"
#include "services/goods_packs/goods_pack_apis.h"
#include "services/meta_store/transaction_orchestrator_interface.h"
#include "state/classes/player_class_stats_state.h"
#include "state/inventory/currency_state.h"
#include "state/inventory/player_inventory_state.h"
#include "ui/notifications/loading_notification.h"

namespace Orvane::Client::ClassLevel {

using Rules::GoodsPackUnpackStatus;

namespace {

bool IsSuccess(const GoodsPackUnpackStatus& status) {
    return status == GoodsPackUnpackStatus::Success;
}

} // namespace

void PlayerClassStatPointsController::OnApplyStatUpgrade(const Model::ApplyClassStatUpgradeRequest& request) {
    Battle::PlayerClassStatsInitializeUtil::InitializeStartStatLevels(request.ClassId, *store, *playerClassStatsState,
                                                                      *classConfigRegistry);
    OnApplyStatUpgrades(request);
}

// Checks every level before it dispatches any, so that a batch that passes the class's limit or its points changes
// nothing.
void PlayerClassStatPointsController::OnApplyStatUpgrades(const Model::ApplyClassStatUpgradeRequest& request) {
    const OrderedMap<Core::StatId, std::int16_t> added = request.StatToAddedLevel;
    const std::vector<Core::StatId> statIds = added.Keys();
    // Read once for the whole batch; spent adds up over all its stats against this one number.
    const int available =
        Rules::PlayerClassStatUtils::GetAvailableStatPoints(*playerClassStatsState, request.ClassId, *playerClassState,
                                                            *classConfigRegistry, *statLevelUpRegistry, *statRegistry);
    const StatUpgradeStates states = PlayerClassStatPointsUtils::GetStatsStatesWithAddedPoints(
        request.ClassId, statIds, added, *playerClassStatsState, *classConfigRegistry, *playerInventoryState,
        {*itemStatsRegistry, *itemStatEnchantRegistry, *itemModifierStatRegistry});
    const int maxStatLevel = classConfigRegistry->Get(request.ClassId).MaxStatLevel;
    const Rules::StatLevelUpEntry& costs = statLevelUpRegistry->GetSingleton();
    std::vector<State::PlayerClassStatLevelChangedEvent> events;
    int spent = 0;
    for (const auto& [statId, stat] : states) {
        const int level = stat.ActualState.ClassStatLevel();
        // The limit holds for each stat by itself, and reaching it is allowed: with a limit of 10,
        // level 8 takes 2 more but not 3.
        if (stat.AddedLevel + level > maxStatLevel) {
            return;
        }
        // Each step is priced by the level it starts from. Level 3 with 2 added looks up the costs
        // at 3 and 4; if those are 1 and 2 points, spent grows by 3, and with 2 available the
        // second step ends the request.
        for (int from = level; from < level + stat.AddedLevel; ++from) {
            spent += Rules::GetStatLevelUpCost(costs, from);
            if (spent > available) {
                return;
            }
        }
        events.push_back({.ClassId = request.ClassId, .StatId = statId, .Delta = stat.AddedLevel});
    }
    // Reached only when no stat failed a check, so the events go out together and the message
    // carries the total that was checked.
    store->Dispatch(events);
    Send(Model::ClassStatUpgradeCompleted{
        .ClassId = request.ClassId, .StatToAddedLevel = added, .StatPointsSpend = spent});
}

void PlayerClassStatPointsController::OnResetClassStatsRequest(const Model::ResetClassStatsRequest& request) {
    const Core::ClassId classId = request.ClassId;
    // Taken before anything is stored or sent, because the currency check, the popup and the
    // completion message all use this price.
    const Configuration::CurrencyItem cost = Rules::GoodsPackPlayerStateOperations::GetResetStatsCost(
        *playerClassStatsState, classId, *classConfigRegistry, *statLevelUpRegistry, *statRegistry);
    // When the screen counts as free, the price is not checked and the reset is a store event,
    // without a service call from here.
    if (playerItems->IsFree(Rules::ScreenType::ClassLevelUpgrade)) {
        store->Dispatch(State::PlayerClassStatsLevelResetEvent{.ClassId = classId});
        return;
    }
    if (Rules::IsEnoughCurrency(*playerItems, cost)) {
        // The backend resets only the stats that it holds, and a class that has raised none since it was opened holds
        // none yet: its start levels are stored first, and go out before the reset does.
        Battle::PlayerClassStatsInitializeUtil::InitializeStartStatLevels(classId, *store, *playerClassStatsState,
                                                                          *classConfigRegistry);
        ResetClassStatsAsync(classId, cost);
        return;
    }
    ShopScreenUtils::ShowNotEnoughCurrencyPopup(*store, Group(), cost, EnumToString(screenState->ActiveScreen));
}

// The caller does not await this task, so both arguments are taken by value and live in the
// coroutine's frame after the request is gone.
Task<> PlayerClassStatPointsController::ResetClassStatsAsync(Core::ClassId classId,
                                                             Configuration::CurrencyItem costItem) {
    // Has to come before the scope below, or the call would meet its own notification. A request
    // made while another loading scope is active ends here.
    if (UI::LoadingNotificationScope::IsActive(store)) {
        co_return;
    }
    // Lives until the coroutine ends, so the notification spans the awaited transaction and is
    // released after a failed one as well.
    const UI::LoadingNotificationScope loading(store);
    const Ref<Services::IGoodsPackPlayerServiceApi> api = goodsPackPlayerServiceApi;
    const GoodsPackUnpackStatus status =
        co_await transactionOrchestrator->ProcessTransactionAsync<GoodsPackUnpackStatus>(
            {this, [api, classId] { return api->ResetClassStatsAsync(classId); }}, &IsSuccess,
            Services::StateTypes<State::PlayerClassStatsState, State::CurrencyState>());
    if (status == GoodsPackUnpackStatus::Success) {
        Send(Model::ClassStatResetCompleted{.ClassId = classId, .SpendItem = costItem});
    }
}

void PlayerClassStatPointsController::OnLevelChanged(const State::PlayerClassLevelChangedEvent& changed) {
    // A delta of 0 or below initializes nothing.
    if (changed.LevelDelta > 0) {
        Battle::PlayerClassStatsInitializeUtil::InitializeStartStatLevels(changed.ClassId, *store,
                                                                          *playerClassStatsState, *classConfigRegistry);
    }
}

} // namespace Orvane::Client::ClassLevel
