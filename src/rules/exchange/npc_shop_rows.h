#pragma once

#include <vector>

#include "rules/client_core/npc_registries.h"
#include "rules/containers/player_items_interface.h"
#include "rules/diaries/diary_registry.h"
#include "rules/exchange/config/npc_shop_registries.h"
#include "rules/items/item_modifier_registries.h"
#include "state/diaries/diaries_state.h"

// The rows that the screens of NPC shops list: the weapons a smith can forge, and the trades of an exchanger.
namespace Orvane::Rules {

// One of the player's weapons that the smith can forge, and what it will be afterwards.
struct BlacksmithRecipeItem {
    State::Item SourceItem;
    State::SlotReference Reference;
    Core::FractionId FractionId; // of the weapon's definition
    BlacksmithRecipe RecipeConfig;
    State::Item ResultItem; // with the shop's elemental in place of its own

    bool IsEquipped() const { return Reference.Container == State::ContainerReference::Preset; }

    bool operator==(const BlacksmithRecipeItem&) const = default;
};

// One trade of an exchanger's tab. `Index` is the row's place in the tab, by which a request names it.
struct NpcExchangerSectionItem {
    int Index = 0;
    Core::ItemId ItemId; // what the row shows
    const Configuration::ItemEntry* ItemConfig = nullptr;
    SectionItem ExchangerSectionItemConfig;

    bool operator==(const NpcExchangerSectionItem&) const = default;
};

namespace NpcBlacksmithUtil {

// A weapon of tier 1 or more.
bool IsItemSuitable(const Configuration::ItemEntry& itemConfig);

// The player's weapons that the shop has a recipe for, those in the worn preset first. A weapon whose modifier slots
// are all taken by other kinds cannot take the element, and is left out.
std::vector<BlacksmithRecipeItem> FetchSuitableItemsFromSources(IPlayerItems& playerItems,
                                                                const NpcShopBlacksmithEntry& blacksmithConfig,
                                                                const Configuration::ItemRegistry& itemRegistry,
                                                                const ItemModifierElementalRegistry& elementals);

} // namespace NpcBlacksmithUtil

namespace NpcExchangerUtil {

// A trophy exchanger shows what the player hands in, a resource exchanger what they receive.
std::vector<NpcExchangerSectionItem> CreateTrophySectionItems(const NpcShopExchangerEntry::Section& section,
                                                              const Configuration::ItemRegistry& itemRegistry);
std::vector<NpcExchangerSectionItem> CreateResourcesSectionItems(const NpcShopExchangerEntry::Section& section,
                                                                 const Configuration::ItemRegistry& itemRegistry);

// A shop of no fraction asks for no reputation.
bool IsEnoughReputation(const SectionItem& row, Core::FractionId fractionId, const State::DiariesState& diaries,
                        const DiaryRegistry& diaryRegistry);

} // namespace NpcExchangerUtil

} // namespace Orvane::Rules
