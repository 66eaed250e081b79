#pragma once

#include "core/container/injected.h"
#include "rules/containers/player_items_interface.h"
#include "rules/containers/target_item.h"
#include "rules/exchange/modifier_reroll.h"
#include "services/exchange/exchange_apis.h"
#include "services/meta_store/transaction_orchestrator_interface.h"

namespace Orvane::Client::ItemReroll {

// Rerolls one modifier slot of an item. Free while the tutorial makes the screen so: then the client rolls it itself,
// and nothing goes to the backend.
class ClientRerollModifierService final : public virtual Object {
public:
    Task<Rules::RerollResult> RerollItemModifierAsync(State::SlotReference reference, std::uint8_t slotIndex);
    // The same for the screen's choice: refused with `NoItem`, and nothing sent, when its slot no longer holds the
    // chosen item unlocked. The request names only the slot, so a stale choice would be charged on whatever lies there.
    Task<Rules::RerollResult> RerollItemModifierAsync(Rules::TargetItem target, std::uint8_t slotIndex);

private:
    Need<Services::IRerollModifierServiceApi> serviceApi;
    Need<Services::IMetaStoreTransactionOrchestrator> transactionOrchestrator;
    Need<Rules::IPlayerItems> playerItems;
    Need<Rules::IItemModifierService> modifierService;
    Need<Rules::RerollModifierRegistry> rerollModifierRegistry;

    ORVANE_FIELDS(serviceApi, transactionOrchestrator, playerItems, modifierService, rerollModifierRegistry)
};

} // namespace Orvane::Client::ItemReroll
