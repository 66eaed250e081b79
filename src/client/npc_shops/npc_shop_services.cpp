/*
 * Carries out forging, repairing and exchanging for the NPC shops' screens. A paid request goes
 * through the transaction orchestrator, which gets the backend call, a test for success and the
 * list of state types the request touches. Forging and repairing first ask the player's items
 * whether the tutorial makes that screen free, and if so change the items locally without a
 * backend call.
 */
#include "client/npc_shops/npc_shop_services.h"

#include "client/meta_store/client_meta_store_transaction_utils.h"
#include "rules/exchange/blacksmith.h"
#include "rules/exchange/item_repair.h"
#include "state/npcs/npc_repairs_state.h"

namespace Orvane::Client::NpcShops {

using MetaStore::ClientMetaStoreTransactionUtils::ExchangeStatesToUpdate;
using Rules::ExchangeResult;
using Rules::ExchangeStatus;

namespace {

bool IsSuccess(const ExchangeStatus& status) {
    return status == ExchangeStatus::Success;
}

bool IsSuccessful(const ExchangeResult& result) {
    return result.Status == ExchangeStatus::Success;
}

// A repair also spends the shop's energy, so the repair state joins the ones an exchange touches.
// The list is built on the first call and kept, which lets a reference be returned.
const std::vector<Type>& RepairStatesToUpdate() {
    static const std::vector<Type> types = [] {
        std::vector<Type> joined = ExchangeStatesToUpdate();
        joined.push_back(StateTypeOf<State::NpcRepairsState>());
        return joined;
    }();
    return types;
}

} // namespace

Task<ExchangeStatus> ClientBlacksmithService::ForgeItemAsync(State::SlotReference reference, Core::NpcShopId shopId) {
    if (playerItems->IsFree(Rules::ScreenType::Blacksmith)) {
        // An empty slot is not refused here: it falls through to the paid request, and the caller
        // gets that status.
        if (const State::Slot item = Rules::TryGetItem(*playerItems, reference); !State::IsEmpty(item)) {
            const Rules::NpcShopBlacksmithEntry& shop = blacksmithRegistry->Get(shopId);
            // Slots all taken by other kinds have no room for the element; the paid forge refuses the same.
            if (!Rules::BlacksmithServiceOperations::CanTakeElemental(*item, *elementalRegistry)) {
                co_return ExchangeStatus::InvalidArguments;
            }
            Rules::BlacksmithServiceOperations::ApplyBlacksmith(reference, *playerItems, *elementalRegistry, *item,
                                                                shop);
            co_return ExchangeStatus::Success;
        }
    }
    // The lambda captures the parameters by reference. They live in this coroutine's frame, which
    // lasts until the awaited transaction ends; handing the task on without awaiting it would
    // leave the references dangling.
    co_return co_await transactionOrchestrator->ProcessTransactionAsync<ExchangeStatus>(
        [&] { return service->ForgeItemAsync(reference, shopId); }, IsSuccess, ExchangeStatesToUpdate());
}

Task<ExchangeStatus> ClientRepairService::RepairItemAsync(Core::NpcShopId shopId, int shopTier,
                                                          State::SlotReference reference) {
    // The free repair needs neither the shop nor its tier, and it leaves the shop's stored energy
    // alone.
    if (playerItems->IsFree(Rules::ScreenType::NpcRepair)) {
        Rules::ItemRepairOperations::RepairItem(*playerItems, reference, *itemRegistry);
        co_return ExchangeStatus::Success;
    }
    co_return co_await transactionOrchestrator->ProcessTransactionAsync<ExchangeStatus>(
        [&] { return serviceApi->RepairItemAsync(shopId, shopTier, reference); }, IsSuccess, RepairStatesToUpdate());
}

Task<ExchangeResult> ClientExchangeService::ExchangeItemsAsync(Core::NpcShopId shopId, std::uint8_t sectionIndex,
                                                               std::uint16_t exchangeIndex, std::uint32_t count) {
    // The answer carries more than a status, so success is judged by IsSuccessful on its Status
    // field.
    co_return co_await transactionOrchestrator->ProcessTransactionAsync<ExchangeResult>(
        [&] { return serviceApi->ExchangeItemsAsync(shopId, sectionIndex, exchangeIndex, count); }, IsSuccessful,
        ExchangeStatesToUpdate());
}

Task<ExchangeResult> ClientExchangeService::ExchangeAllAsync(Core::NpcShopId shopId, std::uint8_t sectionIndex,
                                                             int reputationLevel) {
    co_return co_await transactionOrchestrator->ProcessTransactionAsync<ExchangeResult>(
        [&] { return serviceApi->ExchangeAllAsync(shopId, sectionIndex, reputationLevel); }, IsSuccessful,
        ExchangeStatesToUpdate());
}

} // namespace Orvane::Client::NpcShops
