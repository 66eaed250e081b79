/*
 * Opens lootboxes by passing the API call to the transaction orchestrator, together with a test of
 * success and the list of state types to update. If the lootbox screen is free, the price is first
 * added to the store.
 */
#include "client/lootboxes/client_lootbox_service.h"

#include "client/meta_store/client_meta_store_transaction_utils.h"
#include "core/store/store.h"
#include "rules/containers/player_items_interface.h"
#include "rules/items/player_items_transfers.h"
#include "rules/screens/screen_type.h"
#include "rules/shop/config/loot_box_registries.h"
#include "services/meta_store/transaction_orchestrator_interface.h"
#include "state/rewards/altars_state.h"
#include "state/rewards/loot_box_state.h"

namespace Orvane::Client::Lootboxes {

Task<Rules::LootBoxOpenResult> ClientLootBoxService::OpenLootBoxAsync(Core::LootBoxId lootBoxId, std::uint32_t count,
                                                                      int labelId, std::string iconGuid) {
    // The price belongs to the group of the box and is given for the whole order: a cost of 100
    // with a count of 3 adds 300.
    if (playerItems->IsFree(Rules::ScreenType::LootBox)) {
        const Rules::LootBoxEntry& box = lootBoxRegistry->Get(lootBoxId);
        const Configuration::CurrencyItem& cost = lootBoxGroupRegistry->Get(box.LootBoxGroupId).Cost;
        Rules::AddCurrency(*store, cost.Id, cost.Count * count);
    }
    // The shared reward states come first; an opening also touches the lootbox state and the
    // altars, so these are added to the list.
    std::vector<Type> states = MetaStore::ClientMetaStoreTransactionUtils::RewardStatesToUpdate();
    states.push_back(StateTypeOf<State::LootBoxState>());
    states.push_back(StateTypeOf<State::AltarsState>());
    co_return co_await orchestrator->ProcessTransactionAsync<Rules::LootBoxOpenResult>(
        {this, [this, lootBoxId, count, labelId,
                iconGuid] { return api->OpenLootBoxAsync(lootBoxId, count, labelId, iconGuid); }},
        [](const Rules::LootBoxOpenResult& result) { return result.Error == Rules::LootBoxOpenError::None; },
        std::move(states));
}

} // namespace Orvane::Client::Lootboxes
