#pragma once

#include "core/container/injected.h"
#include "model/item_upgrades/accessory_disassemble_state.h"
#include "rules/containers/player_items_interface.h"
#include "rules/exchange/accessory_disassembly.h"
#include "services/exchange/exchange_apis.h"
#include "services/meta_store/transaction_orchestrator_interface.h"
#include "ui/core/equatable_list.h"

namespace Orvane::Rules {
class IItemComparer;
}

namespace Orvane::Client::AccessoryDisassembly {

enum class DisassembleError : std::uint8_t { None = 0, ItemLocked = 1, ItemEquipped = 2 };
ORVANE_ENUM(DisassembleError, None, ItemLocked, ItemEquipped)

struct DisassembleSelectionResult {
    Model::DisassembleSelectionInfo SelectionInfo;
    DisassembleError Error = DisassembleError::None;
};

// The candidates of one item category, in the order they are shown.
struct ItemCategoryDisassembleGroup {
    Core::ItemCategoryId Category;
    UI::EquatableList<Rules::TargetItem> Items;

    bool operator==(const ItemCategoryDisassembleGroup&) const = default;
};

// Which accessories the player can take apart, how they are grouped, the choice of one and its disassembly: locally
// while the tutorial makes the screen free, otherwise in a transaction.
class ClientAccessoryDisassembleService final : public virtual Object {
public:
    // Rings and amulets of a level above the first and not broken, from every container; worn and locked ones too. The
    // same list each time, with the revision of the player's items.
    UI::EquatableList<Rules::TargetItem> GetDisassembleSuitableItems();
    // A group for each category by ascending id, each from the highest level down.
    UI::EquatableList<ItemCategoryDisassembleGroup>
    GroupByCategoryAndSortByRank(const UI::EquatableList<Rules::TargetItem>& source) const;
    // The chosen accessory again gives an empty choice.
    DisassembleSelectionResult SelectDisassembleTarget(const Rules::TargetItem& targetItem,
                                                       const Rules::TargetItem& selectedItem) const;
    Task<Rules::AccessoryDisassembleResult> DisassembleAccessoryAsync(Model::DisassembleSelectionInfo selectionInfo);

    static bool IsItemTypeCorrect(const Configuration::ItemEntry& entry);
    static bool IsSuitableItem(const State::Item& item, const Configuration::ItemRegistry& itemRegistry);

private:
    Need<Rules::RecipeDisassemblyParametersRegistry> recipeDisassemblyParametersRegistry;
    Need<Rules::NpcShopAccessoryDisassembleRegistry> npcShopAccessoryDisassembleRegistry;
    Need<Rules::IPlayerItems> playerItems;
    Need<Services::IAccessoryDisassembleServiceApi> serviceApi;
    Need<Services::IMetaStoreTransactionOrchestrator> transactionOrchestrator;
    Need<Rules::IItemCreationService> itemCreationService;
    Need<Rules::IItemComparer> itemComparer;
    Need<Configuration::ItemRegistry> itemRegistry;
    Need<IStore> store;

    UI::EquatableList<Rules::TargetItem> suitableItems;

    ORVANE_FIELDS(recipeDisassemblyParametersRegistry, npcShopAccessoryDisassembleRegistry, playerItems, serviceApi,
                  transactionOrchestrator, itemCreationService, itemComparer, itemRegistry, store)
};

} // namespace Orvane::Client::AccessoryDisassembly
