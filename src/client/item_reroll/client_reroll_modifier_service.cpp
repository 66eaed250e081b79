/*
 * Rerolls a modifier either on the client or through a backend transaction, and returns the same
 * result type for both. The overload for a chosen item checks that the choice still holds, then
 * hands over to the one that works by slot.
 */
#include "client/item_reroll/client_reroll_modifier_service.h"

#include "client/meta_store/client_meta_store_transaction_utils.h"
#include "rules/items/player_containers.h"

namespace Orvane::Client::ItemReroll {

using Rules::ExchangeStatus;
using Rules::RerollResult;

Task<RerollResult> ClientRerollModifierService::RerollItemModifierAsync(State::SlotReference reference,
                                                                        std::uint8_t slotIndex) {
    if (playerItems->IsFree(Rules::ScreenType::NpcItemReroll)) {
        // The local roll needs the item itself, so the slot is read here at the moment of the
        // call.
        if (const State::Slot item = Rules::TryGetItem(*playerItems, reference)) {
            co_return Rules::RerollModifierOperations::PerformReroll(
                reference, slotIndex, *playerItems, *modifierService, *item, rerollModifierRegistry->GetSingleton());
        }
    }
    // The request captures the slot and index by value. Any status but `Success` counts as a
    // failed transaction.
    co_return co_await transactionOrchestrator->ProcessTransactionAsync<RerollResult>(
        {this, [this, reference, slotIndex] { return serviceApi->RerollItemModifierAsync(reference, slotIndex); }},
        [](const RerollResult& result) { return result.Status == ExchangeStatus::Success; },
        MetaStore::ClientMetaStoreTransactionUtils::ExchangeStatesToUpdate());
}

Task<RerollResult> ClientRerollModifierService::RerollItemModifierAsync(Rules::TargetItem target,
                                                                        std::uint8_t slotIndex) {
    // This check must come before the call below, which passes on the reference alone and drops
    // the chosen item.
    if (target.IsStack() || !target.IsStillIn(Rules::TryGetItem(*playerItems, target.Reference))) {
        co_return RerollResult{.Status = ExchangeStatus::NoItem};
    }
    co_return co_await RerollItemModifierAsync(target.Reference, slotIndex);
}

} // namespace Orvane::Client::ItemReroll
