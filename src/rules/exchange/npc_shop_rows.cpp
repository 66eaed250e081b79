/*
 * Builds the display rows for two kinds of NPC shop from the player's items and the shop
 * configuration. For a smith, the held items are filtered by definition, recipe and free modifier
 * slot, and each survivor is paired with a preview of its forged form. For an exchanger, each
 * configured trade becomes one row in its original order. Nothing here changes the player's items.
 */
#include "rules/exchange/npc_shop_rows.h"

#include "platform/base/collections/sort.h"
#include "rules/exchange/blacksmith.h"
#include "rules/items/item_modifier_utils.h"
#include "rules/reputation/reputation_restriction_service.h"

namespace Orvane::Rules {

namespace NpcBlacksmithUtil {

bool IsItemSuitable(const Configuration::ItemEntry& itemConfig) {
    return itemConfig.Type == Configuration::ItemType::Weapon && itemConfig.Tier > 0;
}

std::vector<BlacksmithRecipeItem> FetchSuitableItemsFromSources(IPlayerItems& playerItems,
                                                                const NpcShopBlacksmithEntry& blacksmithConfig,
                                                                const Configuration::ItemRegistry& itemRegistry,
                                                                const ItemModifierElementalRegistry& elementals) {
    std::vector<BlacksmithRecipeItem> found;
    for (const auto& [id, held] : playerItems.GetAllItems()) {
        // The definition and the recipe depend on the id alone, so both are settled once, before
        // the single slots are visited.
        const Configuration::ItemEntry& definition = itemRegistry.Get(id);
        if (!IsItemSuitable(definition)) {
            continue;
        }
        const BlacksmithRecipe* recipe = BlacksmithServiceOperations::GetRecipe(blacksmithConfig, id);
        if (!recipe) {
            continue;
        }
        // One row per slot and not per id: two swords of the same id make two rows, as their
        // modifiers may differ.
        for (const State::SlotReference reference : held.References) {
            const State::Slot item = TryGetItem(playerItems, reference);
            if (State::IsEmpty(item) || !BlacksmithServiceOperations::CanTakeElemental(*item, elementals)) {
                continue;
            }
            // The modifier is replaced on a copy, so SourceItem still shows the weapon as it is
            // held.
            State::Item result = *item;
            ItemModifierUtils::ReplaceModifier(result, blacksmithConfig.ElementalModifierId, elementals, 0);
            found.push_back({.SourceItem = *item,
                             .Reference = reference,
                             .FractionId = definition.Fraction,
                             .RecipeConfig = *recipe,
                             .ResultItem = result});
        }
    }
    // The key is false for equipped rows, and false sorts before true. The sort is stable, so the
    // order found above survives within both groups.
    StableSortBy(found, [](const BlacksmithRecipeItem& row) { return !row.IsEquipped(); });
    return found;
}

} // namespace NpcBlacksmithUtil

namespace NpcExchangerUtil {
namespace {

// `shownItem` selects which side of the trade is displayed, which lets both kinds of exchanger
// share this loop.
std::vector<NpcExchangerSectionItem> CreateSectionItems(const NpcShopExchangerEntry::Section& section,
                                                        const Configuration::ItemRegistry& itemRegistry,
                                                        Core::ItemId SectionItem::* shownItem) {
    std::vector<NpcExchangerSectionItem> rows;
    rows.reserve(section.Items.size());
    for (std::size_t index = 0; index < section.Items.size(); ++index) {
        const SectionItem& config = section.Items[index];
        const Core::ItemId shown = config.*shownItem;
        // No trade is skipped, so Index matches the place in the section's configuration.
        // ItemConfig points into the registry, which therefore has to outlive the rows.
        rows.push_back({.Index = static_cast<int>(index),
                        .ItemId = shown,
                        .ItemConfig = &itemRegistry.Get(shown),
                        .ExchangerSectionItemConfig = config});
    }
    return rows;
}

} // namespace

std::vector<NpcExchangerSectionItem> CreateTrophySectionItems(const NpcShopExchangerEntry::Section& section,
                                                              const Configuration::ItemRegistry& itemRegistry) {
    return CreateSectionItems(section, itemRegistry, &SectionItem::From);
}

std::vector<NpcExchangerSectionItem> CreateResourcesSectionItems(const NpcShopExchangerEntry::Section& section,
                                                                 const Configuration::ItemRegistry& itemRegistry) {
    return CreateSectionItems(section, itemRegistry, &SectionItem::To);
}

bool IsEnoughReputation(const SectionItem& row, Core::FractionId fractionId, const State::DiariesState& diaries,
                        const DiaryRegistry& diaryRegistry) {
    return DiariesStateAvailabilityUtils::IsEnoughReputation(diaries, fractionId, row.RequiredReputation,
                                                             diaryRegistry);
}

} // namespace NpcExchangerUtil

} // namespace Orvane::Rules
