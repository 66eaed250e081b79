/*
 * Moves the contents of player storage kits into the inventory, choosing between two paths by what
 * the kits hold. If a currency is involved, the request goes to the service API inside an
 * orchestrated transaction; otherwise the shared rules change the local containers and the update
 * is dispatched here. Both paths end in one bool that is true only for a complete move.
 */
#include "services/exchange/client_player_storage_service.h"

#include "platform/base/collections/ordered_set.h"
#include "rules/exchange/player_storage.h"
#include "rules/items/items_utils.h"
#include "state/inventory/currency_state.h"
#include "state/inventory/player_inventory_state.h"
#include "state/inventory/player_storage_state.h"

namespace Orvane::Services {

using Rules::PlayerStorageMoveStatus;
namespace Operations = Rules::PlayerStorageOperations;

Task<bool>
ClientPlayerStorageService::MoveItemsToInventoryOrCurrencyAsync(std::vector<State::ContainerReference> references) {
    // Two working copies of one kit would each hand out its items.
    OrderedSet<State::ContainerReference> distinct;
    std::vector<Ref<State::IStoreContainerUpdateContext>> kits;
    for (const State::ContainerReference reference : references) {
        // The references A, B, A give two kits, A and B, and the same reduced list is what the API
        // receives.
        if (distinct.Add(reference)) {
            kits.push_back(playerContainers->GetContainer(reference));
        }
    }
    // One currency slot in one kit sends the whole batch to the API, the kits without currency
    // included, so a batch is never split between the two paths.
    if (IsAnyCurrency(kits)) {
        co_return co_await MoveInTransactionAsync(
            [&] { return serviceApi->MoveItemsToInventoryOrCurrencyAsync(distinct.ToList()); });
    }

    bool hasMovedAll = true;
    // The &= does not short-circuit, so a kit that does not fit leaves the later ones their turn:
    // results true, false, true move what they can and return false. An empty list returns true.
    for (const auto& kit : kits) {
        ClosingScope update = kit->DispatchOnClose();
        hasMovedAll &= Operations::MoveAllItemsToInventory(*kit, *playerContainers);
        update.Close();
    }
    co_return hasMovedAll;
}

Task<bool> ClientPlayerStorageService::MoveItemToInventoryOrCurrencyAsync(State::SlotReference slotReference) {
    const auto kit = playerContainers->GetContainer(slotReference.Container);
    if (Operations::IsCurrency(*kit, slotReference.SlotId, *items)) {
        co_return co_await MoveInTransactionAsync(
            [&] { return serviceApi->MoveItemToInventoryOrCurrencyAsync(slotReference); });
    }
    const bool hasMovedAll = Operations::MoveItemToInventory(*kit, slotReference.SlotId, *playerContainers);
    // Dispatched even when the item did not move in full, so that a partial change is published
    // too.
    kit->Dispatch();
    co_return hasMovedAll;
}

bool ClientPlayerStorageService::IsAnyCurrency(
    std::span<const Ref<State::IStoreContainerUpdateContext>> contexts) const {
    return std::ranges::any_of(contexts, [&](const auto& context) {
        return std::ranges::any_of(context->TemporaryContainer(),
                                   [&](const State::Slot& slot) { return Rules::IsCurrency(slot, *items); });
    });
}

// An answer other than Failure passes the transaction's check, but only Success returns true. A
// status that is neither is therefore accepted by the check and still reported as an incomplete
// move.
Task<bool> ClientPlayerStorageService::MoveInTransactionAsync(Callback<Task<PlayerStorageMoveStatus>()> command) {
    const PlayerStorageMoveStatus status =
        co_await transactionOrchestrator->ProcessTransactionAsync<PlayerStorageMoveStatus>(
            std::move(command),
            [](PlayerStorageMoveStatus answer) { return answer != PlayerStorageMoveStatus::Failure; },
            StateTypes<State::CurrencyState, State::PlayerInventoryState, State::PlayerStorageState>());
    co_return status == PlayerStorageMoveStatus::Success;
}

} // namespace Orvane::Services
