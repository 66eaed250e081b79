/*
 * Lists the accessories a player can disassemble, groups them for display, checks a choice and
 * carries out the disassembly. The selection step looks up the recipe and stores it with the
 * chosen item, and the disassembly step takes that same selection back. List revisions come from
 * the player's items and are passed on from the flat list to the groups. The disassembly changes
 * the items locally when the screen is free and otherwise goes through the service API in a
 * transaction.
 */
#include "client/accessory_disassembly/client_accessory_disassemble_service.h"

#include "client/item_leveling/fuse_candidates.h"
#include "client/meta_store/client_meta_store_transaction_utils.h"
#include "platform/base/collections/sort.h"
#include "rules/inventory/item_comparer.h"
#include "rules/items/inventory_utils.h"
#include "rules/items/player_containers.h"

namespace Orvane::Client::AccessoryDisassembly {

using Configuration::ItemType;
using Rules::AccessoryDisassembleResult;
using Rules::ExchangeStatus;
using Rules::TargetItem;

bool ClientAccessoryDisassembleService::IsItemTypeCorrect(const Configuration::ItemEntry& entry) {
    return entry.Type == ItemType::Ring || entry.Type == ItemType::Amulet;
}

// Rank counts from zero: rank 0 is the first level and is refused, while rank 1 passes unless the
// item is broken.
bool ClientAccessoryDisassembleService::IsSuitableItem(const State::Item& item,
                                                       const Configuration::ItemRegistry& itemRegistry) {
    return item.Rank != 0 && !Rules::InventoryUtils::IsBroken(item, itemRegistry);
}

// The type check needs only the item id, so it runs once per id and skips all its references; rank
// and breakage belong to the single item and are tested per reference.
UI::EquatableList<TargetItem> ClientAccessoryDisassembleService::GetDisassembleSuitableItems() {
    std::vector<TargetItem> items;
    for (const auto& [id, held] : playerItems->GetAllItems()) {
        if (!IsItemTypeCorrect(itemRegistry->Get(id))) {
            continue;
        }
        for (const State::SlotReference reference : held.References) {
            // A reference that no longer leads to an item gives an empty slot and is skipped.
            const State::Slot item = Rules::TryGetItem(*playerItems, reference);
            if (item && IsSuitableItem(*item, *itemRegistry)) {
                items.push_back(TargetItem::Slot(*item, reference));
            }
        }
    }
    // The comparer gives a signed result; testing it for below zero turns it into the "comes
    // before" answer the sort expects.
    InsertionSort(items, [&](const TargetItem& first, const TargetItem& second) {
        return ItemLevelingUtils::CompareFuseTargetItem(*itemComparer, first, second) < 0;
    });
    suitableItems.SetData(std::move(items), static_cast<std::int64_t>(playerItems->Revision()));
    return suitableItems;
}

UI::EquatableList<ItemCategoryDisassembleGroup>
ClientAccessoryDisassembleService::GroupByCategoryAndSortByRank(const UI::EquatableList<TargetItem>& source) const {
    // Sorts a copy, because the source is shared with the caller and must keep its order.
    std::vector<TargetItem> ordered(source.begin(), source.end());
    // The minus turns an ascending sort into a descending one: ranks 1, 3, 2 get keys -1, -3, -2
    // and come out as 3, 2, 1. The stable sort keeps the source order among equal ranks.
    StableSortBy(ordered, [](const TargetItem& item) { return -static_cast<int>(item.Item.Rank); });

    // The two vectors run in parallel: members[i] holds the items of categories[i], so both must
    // grow together.
    std::vector<Core::ItemCategoryId> categories;
    std::vector<std::vector<TargetItem>> members;
    for (const TargetItem& item : ordered) {
        const Core::ItemCategoryId category = itemRegistry->Get(item.Item.Id).Category;
        auto found = std::ranges::find(categories, category);
        if (found == categories.end()) {
            categories.push_back(category);
            members.emplace_back();
            // Adding to the vector may have moved its storage, so the iterator from the search has
            // to be taken anew.
            found = categories.end() - 1;
        }
        members[found - categories.begin()].push_back(item);
    }
    std::vector<ItemCategoryDisassembleGroup> groups;
    for (std::size_t index = 0; index < categories.size(); ++index) {
        ItemCategoryDisassembleGroup& group =
            groups.emplace_back(ItemCategoryDisassembleGroup{.Category = categories[index]});
        group.Items.SetData(std::move(members[index]), source.Revision());
    }
    StableSortBy(groups, [](const ItemCategoryDisassembleGroup& group) { return group.Category.Value; });
    UI::EquatableList<ItemCategoryDisassembleGroup> list;
    list.SetData(std::move(groups), source.Revision());
    return list;
}

DisassembleSelectionResult
ClientAccessoryDisassembleService::SelectDisassembleTarget(const TargetItem& targetItem,
                                                           const TargetItem& selectedItem) const {
    // The lock is tested first, so an item both locked and equipped reports ItemLocked. Both tests
    // precede the repeat check, so a chosen item that has since been locked gives an error, not an
    // empty choice.
    if (State::IsLocked(targetItem.Item)) {
        return {.Error = DisassembleError::ItemLocked};
    }
    if (targetItem.IsEquipped()) {
        return {.Error = DisassembleError::ItemEquipped};
    }
    // Compares places, not items, so two identical rings in different slots are separate choices.
    if (selectedItem.IsSameReference(targetItem)) {
        return {};
    }
    const Rules::RecipeDisassemblyParametersEntry* recipe = Rules::AccessoryDisassembleOperations::GetRecipe(
        *npcShopAccessoryDisassembleRegistry, *recipeDisassemblyParametersRegistry, targetItem.Item.Id,
        targetItem.Item.Rank);
    // Without a recipe the choice still succeeds and carries a default entry, which
    // DisassembleAccessoryAsync recognises by its default OriginalItem id.
    return {.SelectionInfo = {.TargetItem = targetItem,
                              .Recipe = recipe ? *recipe : Rules::RecipeDisassemblyParametersEntry()}};
}

// The recipe of the selection matters to the local path alone; the transaction sends just the slot
// reference.
Task<AccessoryDisassembleResult>
ClientAccessoryDisassembleService::DisassembleAccessoryAsync(Model::DisassembleSelectionInfo selectionInfo) {
    const State::SlotReference slotReference = selectionInfo.TargetItem.Reference;
    if (playerItems->IsFree(Rules::ScreenType::AccessoryDisassemble)) {
        if (selectionInfo.Recipe.OriginalItem.Id == Core::ItemId()) {
            co_return AccessoryDisassembleResult{.Status = ExchangeStatus::NoRecipe};
        }
        co_return Rules::AccessoryDisassembleOperations::ReplaceItems(
            slotReference, *playerItems, *store, *itemRegistry, *itemCreationService, selectionInfo.Recipe);
    }
    // The lambda holds its own copy of the slot reference. The second argument counts a result as
    // successful only when its status is Success.
    co_return co_await transactionOrchestrator->ProcessTransactionAsync<AccessoryDisassembleResult>(
        {this, [this, slotReference] { return serviceApi->DisassembleAccessoryAsync(slotReference); }},
        [](const AccessoryDisassembleResult& result) { return result.Status == ExchangeStatus::Success; },
        MetaStore::ClientMetaStoreTransactionUtils::ExchangeStatesToUpdate());
}

} // namespace Orvane::Client::AccessoryDisassembly
