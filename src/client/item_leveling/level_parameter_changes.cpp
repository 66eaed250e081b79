/*
 * Compares an item with its upgraded form and builds the rows of old and new values for display.
 * GetLevelUpgradeChanges is the entry point: it takes the main value by item type, appends the
 * additional parameters, then fills in the stat levels and the random stat line. The caller
 * supplies both items; the new rank is not worked out here. Parameter rows drop the new value when
 * it reads the same as the old, while stat rows are shown or left out as a whole.
 */
#include "client/item_leveling/level_parameter_changes.h"

#include "client/tooltips/tooltip_data.h"
#include "client/unit_parameters/unit_parameter_display.h"
#include "core/numbers/numbers_utils.h"
#include "platform/base/collections/sort.h"
#include "platform/base/text/number_format.h"
#include "rules/battle/weapon_registry.h"
#include "rules/client_core/item_visual_registry.h"
#include "rules/client_core/stat_visual_registry.h"
#include "rules/client_core/unit_parameter_visual_registry.h"
#include "rules/items/armor_registry.h"
#include "rules/items/item_stat_enchant_registry.h"
#include "rules/stats/player_inventory_stats_utils.h"
#include "rules/stats/player_stats_utils.h"

namespace Orvane::Client::ItemLeveling::ItemLevelUpgradeParametersUtils {

using Configuration::ItemType;

namespace {

// The texts are compared, not the numbers, so a change too small to see counts as none: 10.2 and
// 10.4 without decimals both read "10", and `NextValue` stays empty.
ItemLevelUpgradeParameterChange Row(std::string name, std::string description, const AssetReference& icon,
                                    std::string current, std::string next) {
    ItemLevelUpgradeParameterChange row;
    // `name` is copied here because the label below still needs it.
    row.TooltipData = MakeRef<Tooltips::InfoTooltipData>(name, std::move(description), icon);
    row.Icon = icon;
    row.Label = std::move(name) + ":";
    // This has to come before `current` is moved away, since the comparison reads it.
    row.NextValue = next == current ? std::string() : std::move(next);
    row.CurrentValue = std::move(current);
    return row;
}

} // namespace

ItemLevelUpgradeParametersGroupChanges GetLevelUpgradeChanges(const State::Item& item, const State::Item& newItem,
                                                              const ItemLevelUpgradeParameterRegistries& registries) {
    const Rules::ItemInfoVisualEntry& info = registries.InfoVisuals.GetSingleton();
    const ItemType type = registries.Items.Get(item.Id).Type;
    const Configuration::ILocalizationProvider& texts = registries.Localization;
    ItemLevelUpgradeParametersGroupChanges changes;
    // The fallback for types without milestones, and for armor whose parameter has no visual
    // entry.
    changes.MilestoneRank = newItem.Rank;
    if (type == ItemType::Armor) {
        // Armor has its own id type over the same value, so the item's id is converted for the
        // lookup.
        const float armour =
            registries.Armors.Get(Core::ArmorId(item.Id.Value)).GetByRankAndRarity(item.Rank, item.Rarity).Armor;
        const Rules::ArmorEntry& next = registries.Armors.Get(Core::ArmorId(newItem.Id.Value));
        const float nextArmour = next.GetByRankAndRarity(newItem.Rank, item.Rarity).Armor;
        if (const Rules::UnitParameterVisualEntry* visual =
                registries.UnitParameters.TryGetVisualByType(Rules::UnitParameterType::ARMOR)) {
            // Set only together with the row: without a visual for the armor parameter, there is
            // no row and the milestone stays at the new rank.
            changes.MilestoneRank = next.GetNextMilestoneByRank(newItem.Rank, newItem.Rarity);
            changes.UpgradeParameters.push_back(
                Row(texts.GetLocalizedString(visual->NameId), texts.GetLocalizedString(visual->DescriptionId),
                    visual->Icon, Core::NumbersUtils::ToFormatted(armour, visual->CurrentValueFormat),
                    Core::NumbersUtils::ToFormatted(nextArmour, visual->CurrentValueFormat)));
        }
    } else if (type == ItemType::Weapon) {
        // Name, description and icon come from the shared item info rather than a parameter
        // visual, so a weapon gets its damage row without a further check.
        const float damage =
            registries.Weapons.Get(Core::WeaponId(item.Id.Value)).GetByRankAndRarity(item.Rank, item.Rarity).BaseDamage;
        const Rules::WeaponEntry& next = registries.Weapons.Get(Core::WeaponId(newItem.Id.Value));
        const float nextDamage = next.GetByRankAndRarity(newItem.Rank, newItem.Rarity).BaseDamage;
        changes.MilestoneRank = next.GetNextMilestoneByRank(newItem.Rank, newItem.Rarity);
        changes.UpgradeParameters.push_back(Row(texts.GetLocalizedString(info.DamageId),
                                                texts.GetLocalizedString(info.DamageDescriptionId), info.DamageIcon,
                                                FormatNumber(damage, "N0"), FormatNumber(nextDamage, "N0")));
    }
    // These follow the main value, whatever the type of the item. The returned list lives until
    // the loop ends, so its rows can be moved out.
    for (ItemLevelUpgradeParameterChange& row : GetAdditionalParameters(item, newItem, registries)) {
        changes.UpgradeParameters.push_back(std::move(row));
    }
    // Stat changes compare both items; the random stat line describes the new item alone.
    changes.StatChanges = GetStatChanges(item, newItem, registries);
    changes.Parameters = GetStatRandomParameters(newItem, info, registries);
    return changes;
}

std::vector<ItemLevelUpgradeParameterChange>
GetAdditionalParameters(const State::Item& item, const State::Item& newItem,
                        const ItemLevelUpgradeParameterRegistries& registries) {
    namespace Parameters = Tooltips::ItemParametersUtils;
    const auto old = Parameters::GetParametersValues(item, registries.ClassParameters, registries.ItemParameters);
    // With no old values no row could be made, so the new item's values are not worked out.
    if (old.empty()) {
        return {};
    }
    const auto next = Parameters::GetParametersValues(newItem, registries.ClassParameters, registries.ItemParameters);
    std::vector<ItemLevelUpgradeParameterChange> rows;
    // Rows follow the order of the new item's values, and a parameter needs a value on both sides.
    // Old values A 5 and B 2 against new values A 7 and C 1 leave one row, A from 5 to 7.
    for (const auto& [type, value] : next) {
        const auto before = std::ranges::find(old, type, &std::pair<Rules::UnitParameterType, float>::first);
        const Rules::UnitParameterVisualEntry* visual = registries.UnitParameters.TryGetVisualByType(type);
        if (before == old.end() || !visual) {
            continue;
        }
        const Configuration::ILocalizationProvider& texts = registries.Localization;
        // Both values use `NextValueFormat`. With two different formats, equal numbers could read
        // differently and pass for a change in Row.
        rows.push_back(
            Row(texts.GetLocalizedString(visual->NameId), texts.GetLocalizedString(visual->DescriptionId), visual->Icon,
                UnitParameters::UnitParametersInfoUtils::GetMaskedValue(before->second, visual->NextValueFormat),
                UnitParameters::UnitParametersInfoUtils::GetMaskedValue(value, visual->NextValueFormat)));
    }
    return rows;
}

std::vector<ItemLevelUpgradeParameterChange> GetStatChanges(const State::Item& item, const State::Item& newItem,
                                                            const ItemLevelUpgradeParameterRegistries& registries) {
    Rules::PlayerInventoryStatsUtils::StatLevelList levels =
        Rules::PlayerInventoryStatsUtils::TryGetStatLevelsFromItemEnchants(item, registries.StatEnchants,
                                                                           registries.StatModifiers);
    if (levels.empty()) {
        return {};
    }
    const Rules::PlayerInventoryStatsUtils::StatLevelList nextLevels =
        Rules::PlayerInventoryStatsUtils::TryGetStatLevelsFromItemEnchants(newItem, registries.StatEnchants,
                                                                           registries.StatModifiers);
    // A stat that is not in the preview order gets -1 and so sorts ahead of the listed ones;
    // several such stats keep their order among themselves.
    const auto position = [](Core::StatId stat) {
        const auto& order = Rules::PlayerStatsUtils::PreviewStatsOrder;
        const auto found = std::ranges::find(order, stat);
        return found == order.end() ? -1 : static_cast<int>(found - order.begin());
    };
    StableSortBy(levels, [&](const std::pair<Core::StatId, int>& level) { return position(level.first); });

    std::vector<ItemLevelUpgradeParameterChange> rows;
    bool anyChanged = false;
    // Goes by the old item's stats, so one that only the new item has gets no row.
    for (const auto& [stat, level] : levels) {
        // A stat that the higher level lacks counts as none there.
        const auto next = std::ranges::find(nextLevels, stat, &std::pair<Core::StatId, int>::first);
        const int nextLevel = next == nextLevels.end() ? 0 : next->second;
        anyChanged |= nextLevel != level;
        const Rules::StatVisualEntry& visual = registries.StatVisuals.Get(stat);
        // Filled by hand instead of through Row: the label gets no colon, no tooltip is set, and
        // the new value is kept even when it equals the old.
        ItemLevelUpgradeParameterChange& row = rows.emplace_back();
        row.Icon = visual.Icon;
        row.Label = registries.Localization.GetLocalizedString(visual.ShortNameId);
        row.CurrentValue = std::to_string(level);
        row.NextValue = std::to_string(nextLevel);
    }
    // All rows or none: with one stat going from 3 to 4 and another staying at 2, both are
    // returned, the second as 2 and 2. If no level differs, the list is empty.
    return anyChanged ? rows : std::vector<ItemLevelUpgradeParameterChange>();
}

std::vector<Tooltips::ItemInfoParameter>
GetStatRandomParameters(const State::Item& newItem, const Rules::ItemInfoVisualEntry& info,
                        const ItemLevelUpgradeParameterRegistries& registries) {
    // An item without a stat enchant entry has no such line; otherwise the result holds exactly
    // one.
    const Rules::ItemStatEnchantEntry* enchant = registries.StatEnchants.TryGet(newItem.Id);
    if (!enchant) {
        return {};
    }
    Tooltips::ItemInfoParameter parameter;
    parameter.Icon = info.RandomStatsIcon;
    parameter.LocalizedLabelId = info.RandomStatsId;
    // The value is taken at the new item's rank, so it shows what holds after the upgrade.
    parameter.Value =
        Tooltips::ItemParametersUtils::GetRandomStatEnchantValue(*enchant, newItem.Rank, info, registries.Localization);
    return {parameter};
}

} // namespace Orvane::Client::ItemLeveling::ItemLevelUpgradeParametersUtils
