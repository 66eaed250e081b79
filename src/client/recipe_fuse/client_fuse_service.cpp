/*
 * Reads the slots of a fuse and carries the fuse out. The helpers work on the state passed to them
 * and keep nothing, while the service chooses between creating the items at once and asking the
 * backend through a transaction. Both paths give the same result type, so a caller awaits them
 * alike.
 */
#include "client/recipe_fuse/client_fuse_service.h"

#include "client/meta_store/client_meta_store_transaction_utils.h"

namespace Orvane::Client::RecipeFuse {

using Rules::ExchangeStatus;
using Rules::FuseResult;

namespace FuseStateUtils {

int FindFirstEmptySlotIndex(const Model::FuseState& fuseState) {
    // A slot is empty when its item id equals the default one. With the first slot filled and the
    // next two empty, the answer is 1.
    const auto empty = std::ranges::find_if(
        fuseState.SelectedItems, [](const Rules::TargetItem& slot) { return slot.Item.Id == Core::ItemId(); });
    return empty == fuseState.SelectedItems.end() ? -1 : static_cast<int>(empty - fuseState.SelectedItems.begin());
}

std::vector<State::SlotReference> References(const Model::FuseState& fuseState) {
    std::vector<State::SlotReference> references;
    references.reserve(fuseState.SelectedItems.size());
    // Empty slots are included, so each reference keeps the position of its slot.
    for (const Rules::TargetItem& slot : fuseState.SelectedItems) {
        references.push_back(slot.Reference);
    }
    return references;
}

bool IsSelectedItemsValid(const Model::FuseState& fuseState, Rules::IPlayerContainers& playerItems,
                          const Rules::RecipeFuseParametersEntry& fuseEntry) {
    return Rules::FuseOperations::AreItemsValid(playerItems, References(fuseState), fuseEntry);
}

} // namespace FuseStateUtils

// The parameters are taken by value because the coroutine can outlive the caller's arguments while
// it is suspended.
Task<FuseResult> ClientFuseService::FuseItemsAsync(Core::RecipeId recipeId,
                                                   std::vector<State::SlotReference> sourceItems) {
    if (playerItems->IsFree(recipeId)) {
        co_return Rules::FuseOperations::CreateItems(registry->Get(recipeId), *playerItems, *itemCreationService);
    }
    // The request holds its own copies of the recipe and the sources. The second lambda tells the
    // orchestrator that only the Success status counts as a success.
    co_return co_await transactionOrchestrator->ProcessTransactionAsync<FuseResult>(
        {this, [this, recipeId, sourceItems] { return serviceApi->FuseItemsAsync(recipeId, sourceItems); }},
        [](const FuseResult& result) { return result.Status == ExchangeStatus::Success; },
        MetaStore::ClientMetaStoreTransactionUtils::ExchangeStatesToUpdate());
}

} // namespace Orvane::Client::RecipeFuse
