/*
 * Turns the configured contents of a goods pack into GoodsPackElement values, one Collect per
 * kind. Each is called from TryCollectElements in the base template, once the pack's entry has
 * been found, and appends to the caller's list without touching what is already there. Only the
 * currency collector ever returns false; the others return true even if they appended nothing.
 * Just the item, currency and recipe collectors look at the filter.
 */
#include "rules/goods_packs/collectors/element_collectors.h"

#include "platform/base/collections/list.h"
#include "platform/base/collections/sort.h"
#include "rules/classes/class_utils.h"
#include "rules/items/items_utils.h"

namespace Orvane::Rules {

bool GoodsPackItemElementsCollector::Collect(const Entry& entry, const Filter& filter, Elements& elements) const {
    for (const State::Item& item : entry.Items) {
        const Configuration::ItemEntry* config = items->TryGet(item.Id);
        // With the filter off, even an item without a configuration entry passes. With it on, such
        // an item is dropped, and the null check has to come before the type is read. With
        // ItemTypes holding only Armor, a pack of one armor and one currency item yields the armor
        // alone.
        if (!filter.IsFilterItemTypes || (config && Contains(filter.ItemTypes, config->Type))) {
            elements.push_back({.Type = TargetType(), .Item = item});
        }
    }
    return true;
}

bool GoodsPackCurrencyElementsCollector::Collect(const Entry& entry, const Filter& filter, Elements& elements) const {
    // Everything in this entry is of the one type Currency, so the filter is decided once for the
    // whole kind, before anything is appended.
    if (filter.IsFilterItemTypes && !Contains(filter.ItemTypes, Configuration::ItemType::Currency)) {
        return false;
    }
    for (const Configuration::CurrencyItem& currency : entry.Currency) {
        // Currency travels in the same Item field as ordinary items; only Type tells the two
        // apart.
        elements.push_back({.Type = TargetType(), .Item = ToItem(currency)});
    }
    return true;
}

// A single element carries the whole amount, even when it is zero. The item type filter has no
// effect here, so experience is listed even when only some item types are asked for.
bool GoodsPackExperienceElementsCollector::Collect(const Entry& entry, const Filter&, Elements& elements) const {
    elements.push_back({.Type = TargetType(), .Experience = entry.Value});
    return true;
}

bool GoodsPackBattlePassExperienceElementsCollector::Collect(const Entry& entry, const Filter&,
                                                             Elements& elements) const {
    elements.push_back({.Type = TargetType(), .BattlePassExperience = entry.Experience});
    return true;
}

bool GoodsPackLocationElementsCollector::Collect(const Entry& entry, const Filter&, Elements& elements) const {
    for (const LocationConfig& location : entry.Locations) {
        elements.push_back({.Type = TargetType(), .LocationId = location.LocationId});
    }
    return true;
}

bool GoodsPackRecipeElementsCollector::Collect(const Entry& entry, const Filter& filter, Elements& elements) const {
    // The size is tested first, so front() is never called on an empty result list. A recipe that
    // makes armor and something else does not count as an armor recipe.
    const auto makesOnlyArmor = [&](Core::RecipeId id) {
        const State::ItemList& results = recipes->Get(id).ResultItems;
        return results.size() == 1 && items->Get(results.front().Id).Type == Configuration::ItemType::Armor;
    };
    for (const Core::RecipeId id : entry.Recipes) {
        // The recipe is looked up only when IsSkipArmorRecipe is set; otherwise every id is passed
        // on unchecked.
        if (!filter.IsSkipArmorRecipe || !makesOnlyArmor(id)) {
            elements.push_back({.Type = TargetType(), .RecipeId = id});
        }
    }
    return true;
}

// A node configured twice with different tiers gives two elements; choosing between them is left
// to the caller.
bool GoodsPackGlobalMapNodeTierElementsCollector::Collect(const Entry& entry, const Filter&, Elements& elements) const {
    for (const NodeTierConfig& node : entry.NodeTiers) {
        elements.push_back(
            {.Type = TargetType(), .GlobalMapNodeId = node.GlobalMapNodeId, .GlobalMapNodeTier = node.Tier});
    }
    return true;
}

bool GoodsPackNpcShopElementsCollector::Collect(const Entry& entry, const Filter&, Elements& elements) const {
    for (const NpcShopUpgrade& upgrade : entry.Upgrades) {
        elements.push_back({.Type = TargetType(), .NpcShopId = upgrade.ShopId, .NpcShopTier = upgrade.Tier});
    }
    return true;
}

// The whole upgrade configuration is copied into the element, not just an id.
bool GoodsPackEquipmentUpgradeElementsCollector::Collect(const Entry& entry, const Filter&, Elements& elements) const {
    for (const EquipmentUpgradeConfig& upgrade : entry.Upgrades) {
        elements.push_back({.Type = TargetType(), .EquipmentUpgradeConfig = upgrade});
    }
    return true;
}

bool GoodsPackClassOpenElementsCollector::Collect(const Entry& entry, const Filter&, Elements& elements) const {
    // Those that are new to the player come first.
    std::vector<ClassUnlockParameters> unlocks = entry.UnlockParameters;
    // Works on a copy because the entry is const. The key is false for an unopened class and false
    // sorts before true; stability keeps the configured order within both groups. If classes 1 and
    // 3 are open and 2 and 4 are not, the order 1, 2, 3, 4 becomes 2, 4, 1, 3.
    StableSortBy(unlocks, [&](const auto& unlock) { return ClassUtils::IsClassOpened(*classState, unlock.ClassId); });
    for (const ClassUnlockParameters& unlock : unlocks) {
        elements.push_back(
            {.Type = TargetType(), .OpenedClass = unlock.ClassId, .OpenedClassLevel = unlock.ClassLevel});
    }
    return true;
}

bool GoodsPackClassExperiencePremiumElementsCollector::Collect(const Entry& entry, const Filter&,
                                                               Elements& elements) const {
    elements.push_back({.Type = TargetType(), .ClassExperiencePremiumMinutes = entry.Minutes});
    return true;
}

// One element for each id, repeated ids included; whether the player already owns the
// customization is not checked.
bool GoodsPackCustomizationElementsCollector::Collect(const Entry& entry, const Filter&, Elements& elements) const {
    for (const Core::UnitCustomizationId id : entry.CustomizationIds) {
        elements.push_back({.Type = TargetType(), .CustomizationId = id});
    }
    return true;
}

bool GoodsPackDiaryOpenElementsCollector::Collect(const Entry& entry, const Filter&, Elements& elements) const {
    for (const Core::DiaryId id : entry.DiaryIds) {
        elements.push_back({.Type = TargetType(), .OpenedDiary = id});
    }
    return true;
}

} // namespace Orvane::Rules
