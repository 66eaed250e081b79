/*
 * Turns an item, or a list of items shown as a set, into rows of icon, label, text and value for
 * display. An item's id selects its entry in the registries, its rank and rarity refine the
 * numbers where the entry depends on them, and labels come from the localization provider. When an
 * equipped item is passed, it goes through the same lookups, and rows are then marked better,
 * worse or equal against it. The code keeps no state between calls. An id that a registry does not
 * know usually just leaves out its rows, while a few required visuals throw when absent.
 */
#include "client/tooltips/item_parameters_utils.h"

#include <cmath>

#include "battle/render/hud/unit_ui/unit_ui_utils.h"
#include "battle/render/presentation/presentation_registries.h"
#include "battle/render/vfx/effects/effect_visual_config_registry.h"
#include "client/items/item_modifier_texts.h"
#include "client/unit_parameters/unit_parameter_display.h"
#include "core/numbers/numbers_utils.h"
#include "platform/base/collections/sort.h"
#include "platform/base/exception.h"
#include "platform/base/log.h"
#include "platform/base/text/format.h"
#include "rules/battle/calculate_unit_parameter_value_utils.h"
#include "rules/battle/effect_chain_registry.h"
#include "rules/battle/effect_config_registry.h"
#include "rules/battle/weapon_registry.h"
#include "rules/client_core/item_visual_registry.h"
#include "rules/client_core/preset_slot_visual_registry.h"
#include "rules/client_core/stat_visual_registry.h"
#include "rules/client_core/unit_parameter_visual_registry.h"
#include "rules/items/armor_registry.h"
#include "rules/items/capacity_registries.h"
#include "rules/items/consumable_registry.h"
#include "rules/items/item_modifier_registries.h"
#include "rules/items/item_modifier_utils.h"
#include "rules/items/item_parameters_registry.h"
#include "rules/items/item_rarities_registry.h"
#include "rules/items/item_stat_enchant_registry.h"
#include "rules/parameters/parameters_utils.h"
#include "rules/stats/player_inventory_stats_utils.h"
#include "rules/stats/player_stats_utils.h"
#include "rules/stats/stat_registry.h"

namespace Orvane::Client::Tooltips {

// Prints the raw localization ids and the icon's asset guid, not the texts a player would see,
// because no localization provider is available here.
std::string ItemInfoParameter::ToString() const {
    return FormatText("Icon: {0}, LocalizedLabelId: {1}, LocalizedValueId: {2}, Label: {3}, Value: {4}",
                      Icon.AssetGuid(), LocalizedLabelId.Value, LocalizedValueId.Value, Label, Value);
}

namespace ItemParametersUtils {

namespace {

using Battle::ItemInfoAttribute;
using Battle::RelativeStatus;
using Configuration::ItemType;

// -1 for a stat that is not among those shown, which then comes first.
int PreviewPosition(Core::StatId statId) {
    const auto& order = Rules::PlayerStatsUtils::PreviewStatsOrder;
    for (std::size_t index = 0; index < order.size(); ++index) {
        if (order[index] == statId) {
            return static_cast<int>(index);
        }
    }
    return -1;
}

// The colon is appended in code, so a localized text that already ended in one would show two.
// Stat rows and category rows do not go through here and get no colon.
std::string Labelled(const Configuration::ILocalizationProvider& localization, Core::UILocalizationId id) {
    return localization.GetLocalizedString(id) + ":";
}

// Only when this item's registry knows the worn one too.
template <class TRegistry, class TId>
const typename TRegistry::Entry* Counterpart(const TRegistry& registry, const std::optional<State::Item>& equipped,
                                             const Configuration::ItemEntry* equippedEntry) {
    // The worn item's entry is only tested for presence; the lookup itself uses the worn item's
    // id. A null result has two sources, nothing worn or a worn item of another kind, and callers
    // treat both alike. A non-null result also proves that equipped holds a value, which is why
    // callers may dereference it after checking the returned pointer alone.
    if (!equipped || !equippedEntry) {
        return nullptr;
    }
    return registry.TryGet(TId(equipped->Id.Value));
}

// Outside a comparison each row is EQUAL, whatever the numbers are. Inside one, a missing
// counterpart gives BETTER without looking at the value, so current may then be a mere placeholder
// such as 0. For example, 40 against a worn 50 gives WORSE, and 40 with nothing comparable worn
// gives BETTER.
RelativeStatus Compared(bool isComparison, bool hasCounterpart, float value, float current) {
    if (!isComparison) {
        return RelativeStatus::EQUAL;
    }
    return hasCounterpart ? GetRelativeStatus(value, current) : RelativeStatus::BETTER;
}

// For parameters whose row cannot be built without a visual. It throws, which abandons the whole
// list being collected, whereas TryGetItemParameterInfoAttribute logs the same gap and lets the
// caller go on with the remaining rows.
const Rules::UnitParameterVisualEntry& RequireVisual(const UnitParameters::UnitParametersProvider& parameters,
                                                     Rules::UnitParameterType type) {
    const Rules::UnitParameterVisualEntry* visual = parameters.TryGetVisualByType(type);
    if (!visual) {
        throw KeyNotFoundException("Not found VisualEntry for parameter type = {0}", static_cast<int>(type));
    }
    return *visual;
}

float AttacksPerSecond(const Rules::WeaponEntry& weapon) {
    return Battle::UnitUIUtils::GetAttackPerSecond(weapon);
}

// The visual decides between a worded value taken from its ranges and a number in its own format.
// Only the text depends on this choice; callers store the number in the row separately.
std::string AttackSpeedText(float value, const Rules::UnitParameterVisualEntry& visual,
                            const Configuration::ILocalizationProvider& localization) {
    return visual.UseCustomStringValue ? GetStringValueFromRange(value, visual, localization)
                                       : Core::NumbersUtils::ToFormatted(value, visual.CurrentValueFormat);
}

void AddWeaponRows(const State::Item& item, const Rules::ItemInfoVisualEntry& visuals,
                   const UnitParameters::UnitParametersProvider& parameters, const ItemBaseRegistries& registries,
                   const Configuration::ILocalizationProvider& localization, bool isComparison,
                   const std::optional<State::Item>& equipped, const Configuration::ItemEntry* equippedEntry,
                   std::vector<ItemInfoAttribute>& rows) {
    // A weapon that the registry does not know adds no rows at all, so the base block of the
    // tooltip stays empty instead of showing zeros.
    const Rules::WeaponEntry* weapon = registries.Weapons.TryGet(Core::WeaponId(item.Id.Value));
    if (!weapon) {
        return;
    }
    const Rules::WeaponParameters values = weapon->GetByRankAndRarity(item.Rank, item.Rarity);
    const float damagePerSecond = Rules::WeaponUtils::CalculateDamagePerSecond(*weapon, item.Rank, item.Rarity);
    const auto* other = Counterpart<Rules::WeaponRegistry, Core::WeaponId>(registries.Weapons, equipped, equippedEntry);
    // The worn weapon is measured at its own rank and rarity, not at those of the shown item. The
    // 0 used without a counterpart never reaches a numeric comparison, since Compared decides that
    // case first.
    const float otherDamagePerSecond =
        other ? Rules::WeaponUtils::CalculateDamagePerSecond(*other, equipped->Rank, equipped->Rarity) : 0;
    // Only this row of the three is compared with the worn weapon; the damage and attack speed
    // rows leave RelativeToCurrent at its default. The comparison takes the unrounded floats while
    // the text has no decimals, so two weapons whose texts read the same can still come out as
    // BETTER or WORSE.
    rows.push_back(
        {.Icon = visuals.DamagePerSecondIcon,
         .Label = Labelled(localization, visuals.DamagePerSecondId),
         .Text = FormatText("{0:N0}", damagePerSecond),
         .Value = damagePerSecond,
         .IsHighlighted = true,
         .RelativeToCurrent = Compared(isComparison, other != nullptr, damagePerSecond, otherDamagePerSecond)});

    // A modifier on the item can replace the weapon's damage type, with the type from the weapon's
    // entry as the fallback. The result only selects the icon of the damage row; the number comes
    // from BaseDamage either way.
    const Core::DamageTypeId damageType = Rules::ItemModifierUtils::GetWeaponDamageTypeOrDefault(
        item, registries.ModifierDamageTypes, weapon->DamageType);
    rows.push_back({.Icon = registries.DamageTypeVisuals.Get(damageType).Icon,
                    .Label = Labelled(localization, visuals.DamageId),
                    .Text = FormatText("{0:N0}", values.BaseDamage),
                    .Value = values.BaseDamage});

    // The attack speed visual is required, so a missing one throws even though two rows have
    // already been added. The speed is derived from the weapon entry alone and does not change
    // with the item's rank or rarity.
    const Rules::UnitParameterVisualEntry& speed = RequireVisual(parameters, Rules::UnitParameterType::ATTACK_SPEED);
    const float attacks = AttacksPerSecond(*weapon);
    rows.push_back({.Icon = speed.Icon,
                    .Label = Labelled(localization, speed.NameId),
                    .Text = AttackSpeedText(attacks, speed, localization),
                    .Value = attacks});
}

void AddArmorRow(const State::Item& item, const UnitParameters::UnitParametersProvider& parameters,
                 const ItemBaseRegistries& registries, const Configuration::ILocalizationProvider& localization,
                 bool isComparison, const std::optional<State::Item>& equipped,
                 const Configuration::ItemEntry* equippedEntry, std::vector<ItemInfoAttribute>& rows) {
    const Rules::ArmorEntry* armor = registries.Armors.TryGet(Core::ArmorId(item.Id.Value));
    if (!armor) {
        return;
    }
    const Rules::UnitParameterVisualEntry& visual = RequireVisual(parameters, Rules::UnitParameterType::ARMOR);
    // Armor depends on both rank and rarity, so the worn piece is read below with its own pair. A
    // shown value of 30 against a worn 25 gives BETTER, and against a worn 30 it gives EQUAL.
    const float value = armor->GetByRankAndRarity(item.Rank, item.Rarity).Armor;
    const auto* other = Counterpart<Rules::ArmorRegistry, Core::ArmorId>(registries.Armors, equipped, equippedEntry);
    const float current = other ? other->GetByRankAndRarity(equipped->Rank, equipped->Rarity).Armor : 0;
    rows.push_back({.Icon = visual.Icon,
                    .Label = Labelled(localization, visual.NameId),
                    .Text = Core::NumbersUtils::ToFormatted(value, visual.CurrentValueFormat),
                    .Value = value,
                    .RelativeToCurrent = Compared(isComparison, other != nullptr, value, current)});
}

// The label is moved into the row; the check does not see a move inside the braced row of a template.
template <class TRegistry, class TId>
void AddCapacityRow(const TRegistry& registry, const State::Item& item, const AssetReference& icon,
                    std::string label, // NOLINT(performance-unnecessary-value-param)
                    bool isComparison, const std::optional<State::Item>& equipped,
                    const Configuration::ItemEntry* equippedEntry, std::vector<ItemInfoAttribute>& rows) {
    // The item id is converted to the registry's own id type, which lets one template serve both
    // backpacks and belts. An unknown id adds nothing. Capacity does not vary with rank or rarity
    // here, so neither is consulted for the shown item or for the worn one.
    const auto* entry = registry.TryGet(TId(item.Id.Value));
    if (!entry) {
        return;
    }
    const auto* other = Counterpart<TRegistry, TId>(registry, equipped, equippedEntry);
    // The comparison and the row's Value use floats, but the text is formatted from the entry's
    // own capacity. A capacity of 12 against a worn 8 shows "+12" and is marked BETTER.
    const auto value = static_cast<float>(entry->Capacity);
    const float current = other ? static_cast<float>(other->Capacity) : 0;
    rows.push_back({.Icon = icon,
                    .Label = std::move(label),
                    .Text = FormatText("+{0}", entry->Capacity),
                    .Value = value,
                    .RelativeToCurrent = Compared(isComparison, other != nullptr, value, current)});
}

// The row of this icon, made at its first use.
ItemInfoAttribute& RowOf(std::vector<ItemInfoAttribute>& rows, const AssetReference& icon) {
    // The icon is the row's identity: two kinds of value that shared an icon would be merged into
    // one row. The returned reference points into the vector, so the next call that adds a row may
    // invalidate it. Finish writing to one row before asking for another.
    for (ItemInfoAttribute& row : rows) {
        if (row.Icon == icon) {
            return row;
        }
    }
    return rows.emplace_back(ItemInfoAttribute{.Icon = icon});
}

// A slot can be empty in two ways, with no item or with an item whose id is 0. Both become nullopt
// here, so callers need a single check.
std::optional<State::Item> NonEmpty(const State::Slot& slot) {
    return slot && slot->Id.Value != 0 ? slot : std::nullopt;
}

// The sort is stable because stats outside the preview order all share position -1 and would
// otherwise have no defined order among themselves. The comparing overload of
// TryGetStatsInfoAttributes sorts a second list and matches it to the rows by index, so equal
// input must always end up in equal order.
void SortByPreviewOrder(Rules::PlayerInventoryStatsUtils::StatLevelList& levels) {
    StableSort(levels, [](const auto& left, const auto& right) {
        return PreviewPosition(left.first) < PreviewPosition(right.first);
    });
}

} // namespace

// Sizes are compared without their signs, so a value further from zero counts as BETTER. For
// example, 8 against 5 is BETTER, -8 against 5 is BETTER as well, and -5 against 5 is EQUAL.
RelativeStatus GetRelativeStatus(float value, float current) {
    const float magnitude = std::abs(value);
    const float currentMagnitude = std::abs(current);
    if (magnitude > currentMagnitude) {
        return RelativeStatus::BETTER;
    }
    return magnitude < currentMagnitude ? RelativeStatus::WORSE : RelativeStatus::EQUAL;
}

std::vector<ItemInfoParameter> CollectParameters(const State::Item& item, const Configuration::ItemEntry& entry,
                                                 const Rules::ItemInfoVisualEntry& visuals,
                                                 const Rules::ArmorRegistry& armors,
                                                 const Rules::PresetSlotVisualRegistry& presetSlots,
                                                 const Rules::ItemStatEnchantRegistry& statEnchants,
                                                 const Configuration::ILocalizationProvider& localization,
                                                 bool ignoreRandomStatParameters) {
    std::vector<ItemInfoParameter> rows;
    // Only armor gets a row naming its slot. An armor id missing from the registry is passed over,
    // but known armor whose slot has no visual throws, so a newly added slot needs an entry in the
    // preset slot visuals before its items can be shown.
    if (entry.Type == ItemType::Armor) {
        if (const Rules::ArmorEntry* armor = armors.TryGet(Core::ArmorId(item.Id.Value))) {
            const Rules::PresetSlotVisualEntry* slot = presetSlots.TryGetBySlot(armor->Slot);
            if (!slot) {
                throw KeyNotFoundException("The slot {0} has no look", static_cast<int>(armor->Slot));
            }
            rows.push_back(
                {.Icon = slot->Icon, .LocalizedLabelId = visuals.PresetSlotId, .LocalizedValueId = slot->NameId});
        }
    }
    // Returning here still keeps the slot row collected above; the flag suppresses only the row
    // for random stats.
    if (ignoreRandomStatParameters) {
        return rows;
    }
    // The presence of an enchant entry for this id is the whole test for random stats, so the row
    // can appear for any item type. The rank selects the range of levels that the text will show.
    if (const Rules::ItemStatEnchantEntry* enchant = statEnchants.TryGet(item.Id)) {
        rows.push_back({.Icon = visuals.RandomStatsIcon,
                        .LocalizedLabelId = visuals.RandomStatsId,
                        .Value = GetRandomStatEnchantValue(*enchant, item.Rank, visuals, localization)});
    }
    return rows;
}

// The label names the kind of information and the value names the category itself. Both are left
// as localization ids, so turning them into text is up to the consumer of the row.
std::optional<ItemInfoParameter> GetCategoryParameter(const Configuration::ItemEntry& entry,
                                                      const Rules::ItemInfoVisualEntry& visuals,
                                                      const Rules::ItemCategoryVisualRegistry& categories) {
    const Rules::ItemCategoryVisualEntry* category = categories.TryGet(entry.Category);
    if (!category) {
        return std::nullopt;
    }
    return ItemInfoParameter{
        .Icon = category->Icon, .LocalizedLabelId = visuals.CategoryId, .LocalizedValueId = category->NameKeyId};
}

std::vector<ItemInfoParameter> GetCategoryParameter(const State::ItemList& items,
                                                    const Configuration::ItemRegistry& itemRegistry,
                                                    const Rules::ItemInfoVisualEntry& visuals,
                                                    const Rules::ItemCategoryVisualRegistry& categories) {
    // The first item is read just below, so an empty list has to leave here.
    if (items.empty()) {
        return {};
    }
    // This is a copy, so changing its category below leaves the registry's entry untouched. It
    // stands for the whole list: items of categories 3, 3 and 3 show category 3, while 3, 3 and 5
    // switch it to SetCategoryId. One differing item is enough, which is why the loop stops there.
    Configuration::ItemEntry shown = itemRegistry.Get(items.front().Id);
    for (const State::Item& item : items) {
        if (itemRegistry.Get(item.Id).Category != shown.Category) {
            shown.Category = SetCategoryId;
            break;
        }
    }
    std::vector<ItemInfoParameter> rows;
    // At most one row comes out, whatever the number of items. If the chosen category has no
    // visual the list is empty, and that includes SetCategoryId, which needs a visual of its own
    // for mixed sets to show anything.
    if (auto row = GetCategoryParameter(shown, visuals, categories)) {
        rows.push_back(std::move(*row));
    }
    return rows;
}

std::string GetRandomStatEnchantValue(const Rules::ItemStatEnchantEntry& entry, std::uint16_t rank,
                                      const Rules::ItemInfoVisualEntry& visuals,
                                      const Configuration::ILocalizationProvider& localization) {
    const Rules::ItemStatEnchantParameters parameters = entry.GetByRank(rank);
    // Equal bounds use the mask for a single number and different bounds use the one for a range:
    // 2 and 2 take RandomStatsMaskId, 1 and 3 take RandomStatsRangeMaskId. Both numbers are passed
    // in either case, minimum first, so {0} and {1} in a mask must keep that meaning.
    const Core::UILocalizationId mask = parameters.MinStatLevels == parameters.MaxStatLevels
                                            ? visuals.RandomStatsMaskId
                                            : visuals.RandomStatsRangeMaskId;
    return FormatText(localization.GetLocalizedString(mask), parameters.MinStatLevels, parameters.MaxStatLevels);
}

std::vector<ItemInfoAttribute> GetBaseParametersInfoAttributes(
    const State::Item& item, const Configuration::ItemEntry& entry, const Rules::ItemInfoVisualEntry& visuals,
    const UnitParameters::UnitParametersProvider& parameters, const ItemBaseRegistries& registries,
    const Configuration::ILocalizationProvider& localization, bool isComparison,
    const std::optional<State::Item>& equipped, const Configuration::ItemEntry* equippedEntry) {
    std::vector<ItemInfoAttribute> rows;
    // The entry's type decides which registry is asked. The registries are keyed by the same
    // numeric item id wrapped in different id types, so the type has to be settled before the
    // lookup. Types not listed here yield an empty list, which is a normal result and not an
    // error.
    switch (entry.Type) {
    case ItemType::Weapon:
        AddWeaponRows(item, visuals, parameters, registries, localization, isComparison, equipped, equippedEntry, rows);
        break;
    case ItemType::Armor:
        AddArmorRow(item, parameters, registries, localization, isComparison, equipped, equippedEntry, rows);
        break;
    case ItemType::Backpack:
        AddCapacityRow<Rules::BackpackRegistry, Core::BackpackId>(
            registries.Backpacks, item, visuals.AdditionalSlotsIcon, Labelled(localization, visuals.AdditionalSlotsId),
            isComparison, equipped, equippedEntry, rows);
        break;
    case ItemType::Belt:
        AddCapacityRow<Rules::BeltRegistry, Core::BeltId>(registries.Belts, item, visuals.AdditionalPocketsIcon,
                                                          Labelled(localization, visuals.AdditionalPocketsId),
                                                          isComparison, equipped, equippedEntry, rows);
        break;
    case ItemType::Consumable:
        if (const Rules::ConsumableEntry* consumable =
                registries.Consumables.TryGet(Core::ConsumableId(item.Id.Value))) {
            // Replaces the list outright, which loses nothing because no other case has run.
            // Effect rows are built without the worn item, so consumables are not compared even
            // when isComparison is set.
            rows = GetAllEffectsInfoAttributes(consumable->EffectChainId, registries, localization);
        }
        break;
    default:
        break;
    }
    return rows;
}

std::vector<ItemInfoAttribute>
CollectParameters(const State::ItemList& items, const Configuration::ItemRegistry& itemRegistry,
                  const Rules::ItemInfoVisualEntry& visuals, const UnitParameters::UnitParametersProvider& parameters,
                  const ItemBaseRegistries& registries, const Configuration::ILocalizationProvider& localization) {
    // Items of a set share rows, which RowOf finds by icon: two armor pieces worth 10 and 15 give
    // one row of 25. The rows get no label and no comparison here. Their order follows the first
    // item that needed each icon, so reordering the items can reorder the rows.
    std::vector<ItemInfoAttribute> rows;
    for (const State::Item& item : items) {
        switch (itemRegistry.Get(item.Id).Type) {
        case ItemType::Weapon:
            if (const Rules::WeaponEntry* weapon = registries.Weapons.TryGet(Core::WeaponId(item.Id.Value))) {
                ItemInfoAttribute& perSecond = RowOf(rows, visuals.DamagePerSecondIcon);
                perSecond.Value = Rules::WeaponUtils::CalculateDamagePerSecond(*weapon, item.Rank, item.Rarity);
                perSecond.Text = FormatText("{0:N0}", perSecond.Value);
                perSecond.IsHighlighted = true;
                // This call may grow the vector and leave the perSecond reference dangling, so
                // everything written to that row has to come before it. The same holds for the
                // damage row and the RowOf call for attack speed.
                ItemInfoAttribute& damage = RowOf(rows, visuals.DamageIcon);
                // Base damage is not summed over the set; the highest one is kept. Weapons of 20
                // and 30 show 30, in either order.
                damage.Value = Max(damage.Value, weapon->GetByRankAndRarity(item.Rank, item.Rarity).BaseDamage);
                damage.Text = FormatText("{0:N0}", damage.Value);
                const Rules::UnitParameterVisualEntry& speed =
                    RequireVisual(parameters, Rules::UnitParameterType::ATTACK_SPEED);
                ItemInfoAttribute& attacks = RowOf(rows, speed.Icon);
                const float perWeapon = AttacksPerSecond(*weapon);
                attacks.Value = Max(attacks.Value, perWeapon);
                attacks.Text = AttackSpeedText(perWeapon, speed, localization);
            }
            break;
        case ItemType::Armor:
            if (const Rules::ArmorEntry* armor = registries.Armors.TryGet(Core::ArmorId(item.Id.Value))) {
                const Rules::UnitParameterVisualEntry& visual =
                    RequireVisual(parameters, Rules::UnitParameterType::ARMOR);
                ItemInfoAttribute& row = RowOf(rows, visual.Icon);
                // Accumulates over the armor pieces and relies on a newly made row starting at a
                // Value of zero. The text is formatted again from the running total after each
                // piece, so the last piece leaves the final sum in place.
                row.Value += armor->GetByRankAndRarity(item.Rank, item.Rarity).Armor;
                row.Text = Core::NumbersUtils::ToFormatted(row.Value, visual.CurrentValueFormat);
            }
            break;
        case ItemType::Backpack:
            if (const Rules::BackpackEntry* backpack = registries.Backpacks.TryGet(Core::BackpackId(item.Id.Value))) {
                ItemInfoAttribute& row = RowOf(rows, visuals.AdditionalSlotsIcon);
                // Capacities add up across the set, and the text is taken from the total rather
                // than from this one backpack: 4 and then 6 end as "+10".
                row.Value += static_cast<float>(backpack->Capacity);
                row.Text = FormatText("+{0}", row.Value);
            }
            break;
        case ItemType::Belt:
            if (const Rules::BeltEntry* belt = registries.Belts.TryGet(Core::BeltId(item.Id))) {
                ItemInfoAttribute& row = RowOf(rows, visuals.AdditionalPocketsIcon);
                row.Value += static_cast<float>(belt->Capacity);
                row.Text = FormatText("+{0}", row.Value);
            }
            break;
        default:
            break;
        }
    }
    return rows;
}

std::vector<ItemInfoAttribute>
GetAdditionalParametersInfoAttributes(const State::Item& item, const UnitParameters::UnitParametersProvider& parameters,
                                      const Rules::BattleParameters& battleParameters,
                                      const Configuration::ILocalizationProvider& localization,
                                      const Rules::ItemParametersRegistry& itemParameters) {
    std::vector<ItemInfoAttribute> rows;
    for (const auto& [type, value] : GetParametersValues(item, battleParameters, itemParameters)) {
        ItemInfoAttribute row;
        // A parameter without a visual is logged and left out, and the rest of the item's
        // parameters still get their rows.
        if (TryGetItemParameterInfoAttribute(parameters, localization, type, value, row)) {
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

std::vector<ItemInfoAttribute> GetAdditionalParametersInfoAttributes(
    const State::Item& item, const UnitParameters::UnitParametersProvider& parameters,
    const Rules::BattleParameters& battleParameters, const Configuration::ILocalizationProvider& localization,
    const Rules::ItemParametersRegistry& itemParameters, const std::optional<State::Item>& equipped) {
    // Without an equipped item this list is empty, so each lookup in it gives 0. Since
    // GetParametersValues drops zeros, each row then compares a nonzero value with 0 and comes out
    // BETTER.
    const ParameterValues current =
        equipped ? GetParametersValues(*equipped, battleParameters, itemParameters) : ParameterValues{};
    std::vector<ItemInfoAttribute> rows;
    // The shown item drives the loop, so a parameter that only the equipped item has gets no row.
    // If the shown item gives 6 of one parameter and the equipped one gives 4 of it and 9 of
    // another, a single row appears, marked BETTER.
    for (const auto& [type, value] : GetParametersValues(item, battleParameters, itemParameters)) {
        ItemInfoAttribute row;
        if (TryGetItemParameterInfoAttribute(parameters, localization, type, value, row)) {
            row.RelativeToCurrent = GetRelativeStatus(value, GetParameterValue(current, type));
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

// On failure result is left as it was, so it may only be used when true is returned. The text uses
// NextValueFormat, while the base armor and attack speed rows use CurrentValueFormat, so the same
// parameter can be formatted differently in the two places.
bool TryGetItemParameterInfoAttribute(const UnitParameters::UnitParametersProvider& parameters,
                                      const Configuration::ILocalizationProvider& localization,
                                      Rules::UnitParameterType type, float value, ItemInfoAttribute& result) {
    const Rules::UnitParameterVisualEntry* visual = parameters.TryGetVisualByType(type);
    if (!visual) {
        Log::Error("Not found VisualEntry for parameter type = {0}", static_cast<int>(type));
        return false;
    }
    result = {.Icon = visual->Icon,
              .Label = Labelled(localization, visual->NameId),
              .Text = Core::NumbersUtils::ToFormatted(value, visual->NextValueFormat),
              .Value = value};
    return true;
}

ParameterValues GetParametersValues(const State::Item& item, const Rules::BattleParameters& battleParameters,
                                    const Rules::ItemParametersRegistry& itemParameters) {
    const Rules::ItemParametersEntry* entry = itemParameters.TryGet(item.Id);
    if (!entry) {
        return {};
    }
    ParameterValues values;
    for (const Rules::UnitParameterType type : Rules::ParametersUtils::AllParameterTypes()) {
        const float value = Rules::ParametersUtilsJobs::GetParameterValue(entry->Bonuses, type, item.Rank, item.Rarity,
                                                                          battleParameters);
        // Zero means the item does not affect this parameter, and dropping it keeps empty rows out
        // of the tooltip. GetParameterValue returns 0 for a missing type, so comparisons lose
        // nothing by it.
        if (value != 0) {
            values.emplace_back(type, value);
        }
    }
    return values;
}

ParameterValues GetModifiersParametersValues(const State::Item& item, const Rules::BattleParameters& battleParameters,
                                             const Rules::ItemModifierParameterRegistry& modifiers) {
    ParameterValues values;
    const int count = State::CountModifiers(item.Modifiers);
    for (int index = 0; index < count; ++index) {
        const State::Modifier& modifier = item.Modifiers[index];
        if (const Rules::ItemModifierParameterEntry* entry = modifiers.TryGet(modifier.Id)) {
            // The start value is the parameter's base from the battle parameters, and the
            // calculation of the modifier's contribution receives it together with the modifier
            // and its entry. Results are appended without merging, so two modifiers on the same
            // parameter give two entries, and zeros are kept too.
            const float start =
                Rules::ParametersUtilsJobs::GetParameterStartValue(battleParameters, entry->UnitParameterType);
            values.emplace_back(entry->UnitParameterType,
                                Rules::CalculateUnitParameterValueUtils::GetParameterValue(modifier, *entry, start));
        }
    }
    return values;
}

ParameterValues GetModifiersMultipleParametersValues(const State::Item& item,
                                                     const Rules::BattleParameters& battleParameters,
                                                     const Rules::ItemModifierParameterMultipleRegistry& modifiers) {
    ParameterValues values;
    const int count = State::CountModifiers(item.Modifiers);
    for (int index = 0; index < count; ++index) {
        const State::Modifier& modifier = item.Modifiers[index];
        const Rules::ItemModifierParameterMultipleEntry* entry = modifiers.TryGet(modifier.Id);
        if (!entry) {
            continue;
        }
        // One modifier of this kind affects several parameters. The start value is fetched anew
        // for each type because each parameter has its own base, so the same modifier can
        // contribute a different amount to each.
        for (const Rules::UnitParameterType type : entry->UnitParameterTypes) {
            const float start = Rules::ParametersUtilsJobs::GetParameterStartValue(battleParameters, type);
            values.emplace_back(type,
                                Rules::CalculateUnitParameterValueUtils::GetParameterValue(modifier, *entry, start));
        }
    }
    return values;
}

// The first match wins and nothing is summed. In a list that holds the type twice, as the modifier
// functions can produce, only the earlier entry counts; adding such entries together is what
// GetAdditionalParametersFromPreset does.
float GetParameterValue(const ParameterValues& values, Rules::UnitParameterType type) {
    for (const auto& [valueType, value] : values) {
        if (valueType == type) {
            return value;
        }
    }
    return 0;
}

OrderedMap<Rules::UnitParameterType, float> GetAdditionalParametersFromPreset(
    const State::PlayerInventoryState& inventory, const Rules::BattleParameters& battleParameters,
    const Rules::ItemParametersRegistry& itemParameters, const Rules::ItemModifierParameterRegistry& modifiers,
    const Rules::ItemModifierParameterMultipleRegistry& multipleModifiers) {
    OrderedMap<Rules::UnitParameterType, float> sums;
    // Adds to an existing sum or starts one, so duplicates within a list and across lists both
    // merge. A bonus of 5 and a modifier of 3 on the same parameter end as 8. Amounts that cancel
    // out leave an entry of 0 rather than removing it.
    const auto add = [&sums](const ParameterValues& values) {
        for (const auto& [type, value] : values) {
            if (float* sum = sums.Find(type)) {
                *sum += value;
            } else {
                sums.Add(type, value);
            }
        }
    };
    const State::SlotList& preset = inventory.Preset.Items;
    for (const State::PresetSlot slot : State::PresetSlotUtils::FixedTypeSlots) {
        const auto index = static_cast<std::size_t>(slot);
        // The slot's enum value is its index in the preset list. The list may be shorter than the
        // number of slots, so the bound is checked before reading, and a slot beyond the end
        // counts as empty.
        const std::optional<State::Item> item = index < preset.size() ? NonEmpty(preset[index]) : std::nullopt;
        if (!item) {
            continue;
        }
        // Three separate sources feed the same sums: the item's own bonuses, modifiers with one
        // parameter and modifiers with several. A modifier id found in both modifier registries
        // would therefore count in both.
        add(GetParametersValues(*item, battleParameters, itemParameters));
        add(GetModifiersParametersValues(*item, battleParameters, modifiers));
        add(GetModifiersMultipleParametersValues(*item, battleParameters, multipleModifiers));
    }
    return sums;
}

bool TryGetStatsInfoAttributes(const State::Item& item, const Rules::StatVisualRegistry& statVisuals,
                               const Rules::ItemStatsRegistry& itemStats,
                               const Rules::ItemStatEnchantRegistry& statEnchants,
                               const Rules::ItemModifierStatRegistry& statModifiers,
                               const Configuration::ILocalizationProvider& localization,
                               std::vector<ItemInfoAttribute>& attributes) {
    // Cleared before anything else, so a false result leaves the list empty instead of holding
    // rows from an earlier item.
    attributes.clear();
    Rules::PlayerInventoryStatsUtils::StatLevelList levels =
        Rules::PlayerInventoryStatsUtils::TryGetStatLevelsFromItem(item, itemStats, statEnchants, statModifiers);
    if (levels.empty()) {
        return false;
    }
    SortByPreviewOrder(levels);
    // Exactly one row is added per level and in the same order. The comparing overload depends on
    // this, so skipping a stat here would shift its comparisons onto the wrong rows.
    for (const auto& [statId, level] : levels) {
        const Rules::StatVisualEntry& visual = statVisuals.Get(statId);
        attributes.push_back({.Icon = visual.Icon,
                              .Label = localization.GetLocalizedString(visual.ShortNameId),
                              .Text = FormatText("+{0}", level),
                              .Value = static_cast<float>(level)});
    }
    return true;
}

bool TryGetStatsInfoAttributes(const State::Item& item, const Rules::StatVisualRegistry& statVisuals,
                               const Rules::ItemStatsRegistry& itemStats,
                               const Rules::ItemStatEnchantRegistry& statEnchants,
                               const Rules::ItemModifierStatRegistry& statModifiers,
                               const Configuration::ILocalizationProvider& localization,
                               std::vector<ItemInfoAttribute>& attributes, const std::optional<State::Item>& equipped) {
    if (!TryGetStatsInfoAttributes(item, statVisuals, itemStats, statEnchants, statModifiers, localization,
                                   attributes)) {
        return false;
    }
    // The levels are collected and sorted again because the rows keep no stat id to look up. The
    // same item, registries and sort give the same sequence, so index n here belongs to
    // attributes[n].
    Rules::PlayerInventoryStatsUtils::StatLevelList levels =
        Rules::PlayerInventoryStatsUtils::TryGetStatLevelsFromItem(item, itemStats, statEnchants, statModifiers);
    SortByPreviewOrder(levels);
    const Rules::PlayerInventoryStatsUtils::StatLevelList current =
        equipped ? Rules::PlayerInventoryStatsUtils::TryGetStatLevelsFromItem(*equipped, itemStats, statEnchants,
                                                                              statModifiers)
                 : Rules::PlayerInventoryStatsUtils::StatLevelList{};
    for (std::size_t index = 0; index < levels.size(); ++index) {
        const auto [statId, level] = levels[index];
        attributes[index].RelativeToCurrent =
            GetRelativeStatus(static_cast<float>(level),
                              static_cast<float>(Rules::PlayerInventoryStatsUtils::GetStatLevel(current, statId)));
    }
    return true;
}

void CollectItemModifierInfoAttributes(const State::Item& item, const IItemModifierVisualInfoProvider& provider,
                                       const Configuration::ILocalizationProvider& localization,
                                       const Battle::ItemModifierVisualRegistry& modifierVisuals,
                                       std::vector<ItemInfoAttribute>& unique, std::vector<ItemInfoAttribute>& other) {
    unique.clear();
    other.clear();
    // Walks every place because the lock is looked up by the modifier's position on the item.
    // Empty places, with id 0, are skipped without renumbering the ones after them.
    for (int index = 0; index < State::MaxModifiers; ++index) {
        const State::Modifier& modifier = item.Modifiers[index];
        if (modifier.Id.Value == 0) {
            continue;
        }
        const Battle::ItemModifierVisualEntry* visual = modifierVisuals.TryGet(modifier.Id);
        ItemInfoAttribute row;
        // The visual is tested first, so the provider is not asked about a modifier that has none.
        // The visual is also needed afterwards, to decide whether the row goes to the unique list
        // or to the other one.
        if (!visual || !provider.TryGetItemModifierInfoAttribute(modifier, State::IsModifierLocked(item, index),
                                                                 localization, row)) {
            continue;
        }
        (visual->Unique ? unique : other).push_back(std::move(row));
    }
}

void CollectRandomItemModifierInfoAttributes(const State::Item& item, const IItemModifierVisualInfoProvider& provider,
                                             const Configuration::ILocalizationProvider& localization,
                                             const Rules::ItemRaritiesRegistry& rarities,
                                             const Rules::ItemModifierGroupRegistry& groups,
                                             std::vector<ItemInfoAttribute>& unique,
                                             std::vector<ItemInfoAttribute>& other) {
    unique.clear();
    other.clear();
    // Works from the groups that the item's rarity allows, not from modifiers already on the item,
    // so it describes what may be rolled. Without groups for this rarity both lists stay empty.
    const auto* groupIds = Rules::ItemRaritiesUtils::TryGetModifierGroupsByRarity(rarities, item.Id, item.Rarity);
    if (!groupIds) {
        return;
    }
    for (const Core::ItemModifierGroupId groupId : *groupIds) {
        const Rules::ItemModifierGroupEntry& group = groups.Get(groupId);
        std::optional<ItemInfoAttribute> row;
        // A group with a single variant has a known outcome, so that very modifier is previewed.
        // Any other size gets the general random preview, which depends on the item rather than on
        // the group. Either preview may yield nothing, and the group then has no row.
        if (group.ModifierVariants.size() == 1) {
            row = provider.GetSingleVariantItemModifierPreviewInfoAttribute(group.ModifierVariants.front().Value,
                                                                            localization);
        } else {
            row = provider.GetRandomItemModifierPreviewInfoAttribute(item, localization);
        }
        if (row) {
            (group.Unique ? unique : other).push_back(std::move(*row));
        }
    }
}

std::vector<Battle::LocalizedParameter>
CollectElementalParameters(const State::Item& item, const Configuration::ItemEntry& entry,
                           const Rules::ItemInfoVisualEntry& visuals, const ItemBaseRegistries& registries,
                           const Configuration::ILocalizationProvider& localization) {
    if (entry.Type != ItemType::Weapon) {
        return {};
    }
    const Rules::WeaponEntry* weapon = registries.Weapons.TryGet(Core::WeaponId(item.Id.Value));
    if (!weapon) {
        return {};
    }
    const Rules::WeaponParameters values = weapon->GetByRankAndRarity(item.Rank, item.Rarity);
    // Guards the front() below, which is undefined on an empty list.
    if (values.Effects.empty()) {
        return {};
    }
    // Only the first effect at this rank and rarity is described; further ones in the list do not
    // appear. Its chance forms the first row, and the descriptions of its effect chain follow in
    // the order in which they are returned.
    const Rules::EffectChainChanceConfig& effect = values.Effects.front();
    std::vector<Battle::LocalizedParameter> rows{
        {.Label = localization.GetLocalizedString(visuals.ChanceId), .Value = FormatText("{0:P0}", effect.Chance)}};
    for (Battle::LocalizedParameter& description : Battle::EffectUIUtils::GetLocalizedDescriptions(
             registries.EffectVisuals, registries.EffectChains, registries.Effects, effect.ChainId, localization)) {
        rows.push_back(std::move(description));
    }
    return rows;
}

// An item that is not a consumable, or one the registry does not know, gives an empty list. For
// the rest, the effect chain is filtered down to the effects tagged CleansEffectTag.
std::vector<ItemInfoAttribute> CollectCleansEffectParameters(const State::Item& item,
                                                             const Configuration::ItemEntry& entry,
                                                             const ItemBaseRegistries& registries) {
    if (entry.Type != ItemType::Consumable) {
        return {};
    }
    const Rules::ConsumableEntry* consumable = registries.Consumables.TryGet(Core::ConsumableId(item.Id.Value));
    if (!consumable) {
        return {};
    }
    return GetEffectsByType(consumable->EffectChainId, Rules::EffectType::CleansEffectTag, registries);
}

std::vector<ItemInfoAttribute> GetEffectsByType(Core::EffectChainId chainId, Rules::EffectType type,
                                                const ItemBaseRegistries& registries) {
    std::vector<ItemInfoAttribute> rows;
    for (const Core::EffectId effectId : Battle::EffectUIUtils::CollectEffects(registries.EffectChains, chainId)) {
        const Rules::EffectConfigEntry* effect = registries.Effects.TryGet(effectId);
        const Battle::EffectVisualEntry* visual = registries.EffectVisuals.TryGet(effectId);
        // The null tests have to stand before the member reads they protect. An effect without an
        // icon is skipped because the icon is all that identifies its row, there being no label or
        // text.
        if (!effect || effect->Type != type || !visual || !visual->Icon.IsSet()) {
            continue;
        }
        // Rows are unique by icon, so a chain with three effects that share two icons gives two
        // rows. When effects share an icon but differ in color, the color of the first one stays.
        const bool isKnown =
            std::ranges::any_of(rows, [&](const ItemInfoAttribute& row) { return row.Icon == visual->Icon; });
        if (!isKnown) {
            rows.push_back({.Icon = visual->Icon, .Color = visual->Color});
        }
    }
    return rows;
}

std::vector<ItemInfoAttribute> GetAllEffectsInfoAttributes(Core::EffectChainId chainId,
                                                           const ItemBaseRegistries& registries,
                                                           const Configuration::ILocalizationProvider& localization) {
    return Battle::EffectUIUtils::GetEffectsInfoAttributes(registries.EffectVisuals, registries.EffectChains,
                                                           registries.Effects, chainId, localization);
}

std::string GetStringValueFromRange(float value, const Rules::UnitParameterVisualEntry& visual,
                                    const Configuration::ILocalizationProvider& localization) {
    if (visual.CustomStringValue.empty()) {
        return FormatText("{0}", value);
    }
    for (const Rules::LocalizedRangeValue& range : visual.CustomStringValue) {
        // The lower bound belongs to the range and the upper one does not, so adjoining ranges do
        // not overlap. With ranges 0 to 1 and 1 to 2, a value of 1 takes the second text.
        if (range.MinIncluded <= value && value < range.MaxExcluded) {
            return localization.GetLocalizedString(range.TextValueId);
        }
    }
    // A value in no range takes the last text, whichever side it misses on: with ranges 0 to 1 and
    // 1 to 2, both 5 and -1 end here, as would a value in a gap between ranges. The list is known
    // not to be empty at this point, which back() requires.
    return localization.GetLocalizedString(visual.CustomStringValue.back().TextValueId);
}

} // namespace ItemParametersUtils

} // namespace Orvane::Client::Tooltips
