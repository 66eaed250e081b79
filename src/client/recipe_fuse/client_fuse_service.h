#pragma once

#include <vector>

#include "core/container/injected.h"
#include "model/item_upgrades/fuse_state.h"
#include "rules/containers/player_items_interface.h"
#include "rules/exchange/fuse.h"
#include "services/exchange/exchange_apis.h"
#include "services/meta_store/transaction_orchestrator_interface.h"

namespace Orvane::Client::RecipeFuse {

// How the fuse screen reads its slots.
namespace FuseStateUtils {

// -1 when every slot is filled.
int FindFirstEmptySlotIndex(const Model::FuseState& fuseState);
// The slots hold as many different valid sources as the recipe takes, each one that it accepts.
bool IsSelectedItemsValid(const Model::FuseState& fuseState, Rules::IPlayerContainers& playerItems,
                          const Rules::RecipeFuseParametersEntry& fuseEntry);
std::vector<State::SlotReference> References(const Model::FuseState& fuseState);

} // namespace FuseStateUtils

// Runs one fuse. A recipe that the tutorial makes free gives its results at once and takes nothing, not even the
// sources; otherwise the fuse goes to the backend in a transaction.
class ClientFuseService final : public virtual Object {
public:
    Task<Rules::FuseResult> FuseItemsAsync(Core::RecipeId recipeId, std::vector<State::SlotReference> sourceItems);

private:
    Need<Rules::IPlayerItems> playerItems;
    Need<Rules::IItemCreationService> itemCreationService;
    Need<Rules::RecipeFuseParametersRegistry> registry;
    Need<Services::IFuseServiceApi> serviceApi;
    Need<Services::IMetaStoreTransactionOrchestrator> transactionOrchestrator;

    ORVANE_FIELDS(playerItems, itemCreationService, registry, serviceApi, transactionOrchestrator)
};

} // namespace Orvane::Client::RecipeFuse
