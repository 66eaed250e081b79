/*
 * Turns item modifiers into localized text and coloured rows. One provider words the range a
 * modifier can roll; the other builds rows for rolled modifiers and previews for those still to be
 * rolled. Both find out a modifier's kind by probing registries with its id in a fixed order, and
 * the first hit wins. Numbers are formatted as the modifier's visual entry asks, and every row but
 * the random preview is finished by Row, which adds the rarity colours. Orb effects take a longer
 * way: their effect chain is first resolved to a duration and a list of values, which then fill
 * the description.
 */
#include "client/items/item_modifier_texts.h"

#include "core/numbers/numbers_utils.h"
#include "platform/base/collections/list.h"
#include "platform/base/text/format.h"

namespace Orvane::Client {

using Battle::ItemInfoAttribute;
using Core::NumbersUtils::ToFormatted;

namespace {

struct Range {
    float Min = 0;
    float Max = 0;
};

// Works with any registry whose TryGet yields a pointer to an entry with MinValue and MaxValue. An
// empty result means the id is not in that registry, which callers take as the cue to try the next
// one.
template <class Registry>
std::optional<Range> RangeOf(const Registry& registry, Core::ItemModifierId id) {
    if (const auto* entry = registry.TryGet(id)) {
        return Range{entry->MinValue, entry->MaxValue};
    }
    return std::nullopt;
}

// An id present in both registries takes its range from the first, since the second is asked only
// on a miss.
std::optional<Range> ParameterRange(const Rules::ItemModifierParameterRegistry& single,
                                    const Rules::ItemModifierParameterMultipleRegistry& multiple,
                                    Core::ItemModifierId id) {
    if (std::optional<Range> range = RangeOf(single, id)) {
        return range;
    }
    return RangeOf(multiple, id);
}

} // namespace

// The visual entry is fetched first, so an id without one fails here even if its text would need
// no number format.
std::string ItemModifierProvider::GetModifierValueDescription(Core::ItemModifierId id) const {
    const Battle::ItemModifierVisualEntry& visual = itemModifierVisualRegistry->Get(id);
    std::optional<Range> range =
        ParameterRange(*itemModifierParameterRegistry, *itemModifierParameterMultipleRegistry, id);
    if (!range) {
        // Stats are asked only after both parameter registries miss, so a parameter range takes
        // precedence over a stat range.
        range = RangeOf(*itemModifierStatRegistry, id);
    }
    if (range) {
        // Both ends share the format of slot 0. They are passed as two separate arguments: a range
        // of 5 to 12 gives the localized text 5 as its first argument and 12 as its second.
        const Core::NumberFormatType format = visual.GetValueFormatType(0);
        return FormatText(localizationProvider->GetLocalizedString(RangedValueId), ToFormatted(range->Min, format),
                          ToFormatted(range->Max, format));
    }
    if (itemModifierElementalRegistry->TryGet(id)) {
        return localizationProvider->GetLocalizedString(ElementalValueId);
    }
    if (itemModifierWeaponDamageTypeRegistry->TryGet(id)) {
        return localizationProvider->GetLocalizedString(DamageValueId);
    }
    // Reached by an id that none of the registries above holds, for instance one known only as an
    // orb effect, which this method does not look up.
    return localizationProvider->GetLocalizedString(DefaultValueId);
}

// Picks the row builder by kind. The result is overwritten on every path, so nothing the caller
// had in it survives, even when false is returned.
bool ItemModifierVisualInfoProvider::TryGetItemModifierInfoAttribute(
    const State::Modifier& modifier, bool isLocked, const Configuration::ILocalizationProvider& localization,
    ItemInfoAttribute& result) const {
    std::optional<ItemInfoAttribute> row;
    if (itemModifierWeaponDamageTypeRegistry->TryGet(modifier.Id)) {
        row = GetDamageTypeModifierInfoAttribute(modifier, isLocked, localization);
    } else if (itemModifierParameterRegistry->TryGet(modifier.Id) ||
               itemModifierParameterMultipleRegistry->TryGet(modifier.Id)) {
        row = GetParameterModifierInfoAttribute(modifier, isLocked, localization);
    } else if (itemModifierOrbEffectRegistry->TryGet(modifier.Id)) {
        row = GetOrbEffectModifierInfoAttribute(modifier, isLocked, localization);
    } else {
        result = {};
        return false;
    }
    // A builder gives no row when the modifier lacks a visual entry; that becomes a default row
    // and still counts as success, because the kind itself was recognised.
    result = row.value_or(ItemInfoAttribute());
    return true;
}

// No modifier is chosen yet, so the colour comes from the item's rarity and not from a modifier's
// visual entry. Only Color and Text are set; the other members keep their defaults.
ItemInfoAttribute ItemModifierVisualInfoProvider::GetRandomItemModifierPreviewInfoAttribute(
    const State::Item& item, const Configuration::ILocalizationProvider& localization) const {
    ItemInfoAttribute row;
    row.Color = rarityProvider->GetVisualByTypeOrDefault(static_cast<Core::RarityType>(item.Rarity)).Color;
    row.Text = localization.GetLocalizedString(RandomModifierId);
    return row;
}

// Shows what the modifier could roll, not a rolled value. A modifier with neither a parameter
// range nor an orb effect keeps its localized description without formatting, and the row is never
// locked.
std::optional<ItemInfoAttribute> ItemModifierVisualInfoProvider::GetSingleVariantItemModifierPreviewInfoAttribute(
    Core::ItemModifierId modifierId, const Configuration::ILocalizationProvider& localization) const {
    const Battle::ItemModifierVisualEntry* visual = itemModifierVisualRegistry->TryGet(modifierId);
    if (!visual) {
        return std::nullopt;
    }
    std::string text = localization.GetLocalizedString(visual->DescriptionTextId);
    if (const std::optional<Range> range =
            ParameterRange(*itemModifierParameterRegistry, *itemModifierParameterMultipleRegistry, modifierId)) {
        // Here the whole range becomes one string and fills a single argument, unlike the two
        // arguments in GetModifierValueDescription.
        text = FormatText(text, ToFormatted(range->Min, range->Max, visual->GetValueFormatType(0)));
    } else if (const auto* orb = itemModifierOrbEffectRegistry->TryGet(modifierId)) {
        text = GetEffectDescriptionString(text, *visual, GetEffectValues(*orb), orb->MinValue, orb->MaxValue);
    }
    return Row(*visual, std::move(text), false);
}

std::optional<ItemInfoAttribute> ItemModifierVisualInfoProvider::GetDamageTypeModifierInfoAttribute(
    const State::Modifier& modifier, bool isLocked, const Configuration::ILocalizationProvider& localization) const {
    const Battle::ItemModifierVisualEntry* visual = itemModifierVisualRegistry->TryGet(modifier.Id);
    if (!visual) {
        return std::nullopt;
    }
    return Row(*visual, localization.GetLocalizedString(visual->DescriptionTextId), isLocked);
}

std::optional<ItemInfoAttribute> ItemModifierVisualInfoProvider::GetParameterModifierInfoAttribute(
    const State::Modifier& modifier, bool isLocked, const Configuration::ILocalizationProvider& localization) const {
    const Battle::ItemModifierVisualEntry* visual = itemModifierVisualRegistry->TryGet(modifier.Id);
    if (!visual) {
        return std::nullopt;
    }
    std::string text = localization.GetLocalizedString(visual->DescriptionTextId);
    if (const std::optional<Range> range =
            ParameterRange(*itemModifierParameterRegistry, *itemModifierParameterMultipleRegistry, modifier.Id)) {
        // The rolled value is a share of the maximum: with a Max of 40 and a NormalizedValue of
        // 0.5 the text shows 20. Min plays no part in it.
        text = FormatText(text, ToFormatted(modifier.NormalizedValue * range->Max, visual->GetValueFormatType(0)));
    }
    return Row(*visual, std::move(text), isLocked);
}

std::optional<ItemInfoAttribute> ItemModifierVisualInfoProvider::GetOrbEffectModifierInfoAttribute(
    const State::Modifier& modifier, bool isLocked, const Configuration::ILocalizationProvider& localization) const {
    const Battle::ItemModifierVisualEntry* visual = itemModifierVisualRegistry->TryGet(modifier.Id);
    if (!visual) {
        return std::nullopt;
    }
    std::string text = localization.GetLocalizedString(visual->DescriptionTextId);
    if (const auto* orb = itemModifierOrbEffectRegistry->TryGet(modifier.Id)) {
        // The roll scales the power, and the power scales each effect value. With a MaxValue of 2
        // and a NormalizedValue of 0.75 the power is 1.5, so an effect value of 10 is shown as 15.
        text =
            GetEffectDescriptionString(text, *visual, GetEffectValues(*orb), orb->MaxValue * modifier.NormalizedValue);
    }
    return Row(*visual, std::move(text), isLocked);
}

// The chain's first effect gives the duration; the walk stops at the first effect that has no configuration.
ItemModifierVisualInfoProvider::EffectValues
ItemModifierVisualInfoProvider::GetEffectValues(const Rules::ItemModifierOrbEffectEntry& entry) const {
    EffectValues effects;
    effects.Values.reserve(3);
    const Rules::EffectChainEntry* chain = effectChainRegistry->TryGet(entry.EffectChainId);
    if (!chain) {
        return effects;
    }
    for (const Rules::EffectChainEffectGroup& group : chain->OnCreate.Effects) {
        const Rules::EffectConfigEntry* effect = effectConfigRegistry->TryGet(group.Effect.EffectId);
        if (!effect) {
            // Values are matched to placeholders by position. Skipping the missing effect instead
            // would move each later value into the placeholder before its own.
            break;
        }
        // An empty list marks the first effect, so this test must come before the push below.
        if (effects.Values.empty()) {
            effects.Duration = effect->Duration;
        }
        effects.Values.push_back(effect->Value);
    }
    return effects;
}

namespace {

// Shared by both GetEffectDescriptionString overloads, which differ only in how formatValue turns
// a value and its format into text.
template <class FormatValue>
std::string FillEffectDescription(const std::string& description, const Battle::ItemModifierVisualEntry& visual,
                                  float duration, const std::vector<float>& values, const FormatValue& formatValue) {
    if (values.empty()) {
        return description;
    }
    std::vector<FormatArgument> arguments;
    // One place more than there are values, for the duration in front.
    arguments.reserve(values.size() + 1);
    arguments.emplace_back(ToFormatted(duration, visual.GetValueFormatType(0)));
    for (int index = 0; index < CountOf(values); ++index) {
        // Slot 0 belongs to the duration, so value formats are shifted by one: values[0] uses
        // format 1 and fills {1}, values[1] uses format 2 and fills {2}.
        arguments.emplace_back(
            formatValue(values[static_cast<std::size_t>(index)], visual.GetValueFormatType(index + 1)));
    }
    return FormatTextWith(description, arguments);
}

} // namespace

std::string ItemModifierVisualInfoProvider::GetEffectDescriptionString(const std::string& description,
                                                                       const Battle::ItemModifierVisualEntry& visual,
                                                                       const EffectValues& effects, float power) {
    return FillEffectDescription(
        description, visual, effects.Duration, effects.Values,
        [power](float value, Core::NumberFormatType format) { return ToFormatted(value * power, format); });
}

std::string ItemModifierVisualInfoProvider::GetEffectDescriptionString(const std::string& description,
                                                                       const Battle::ItemModifierVisualEntry& visual,
                                                                       const EffectValues& effects, float minPower,
                                                                       float maxPower) {
    return FillEffectDescription(description, visual, effects.Duration, effects.Values,
                                 [minPower, maxPower](float value, Core::NumberFormatType format) {
                                     // Each value becomes one range string: a value of 10 with
                                     // powers 1 to 2 is formatted from 10 and 20.
                                     return ToFormatted(value * minPower, value * maxPower, format);
                                 });
}

// The rarity here is the one set on the modifier's visual entry, so the same modifier has the same
// colours on items of different rarity.
ItemInfoAttribute ItemModifierVisualInfoProvider::Row(const Battle::ItemModifierVisualEntry& visual, std::string text,
                                                      bool isLocked) const {
    const Rules::RarityVisualEntry& rarity = rarityProvider->GetVisualByTypeOrDefault(visual.RarityType);
    ItemInfoAttribute row;
    row.Color = rarity.Color;
    row.BackgroundColor = rarity.UpgradeRarityColor;
    row.Text = std::move(text);
    row.IsLocked = isLocked;
    return row;
}

} // namespace Orvane::Client
