/*
 * Declares two services that put item modifiers into words, each as an interface with one final
 * implementation. The first gives a plain string for the range a modifier can roll; the second
 * gives coloured rows for rolled modifiers and for previews. Callers of the second hand in the
 * localization provider with each call, while the first has its own injected. Neither keeps
 * results between calls: each answer is worked out afresh from the registries by modifier id.
 */
#pragma once

#include <optional>

#include "battle/render/hud/effects/effect_ui_utils.h"
#include "battle/render/presentation/presentation_registries.h"
#include "configuration/localization/localization_provider.h"
#include "core/container/injected.h"
#include "rules/battle/effect_chain_registry.h"
#include "rules/battle/effect_config_registry.h"
#include "rules/client_core/rarity_visual_registry.h"
#include "rules/items/item_modifier_registries.h"
#include "state/items/item.h"

namespace Orvane::Client {

// The range that a modifier can roll, as the rarity-upgrade and reroll screens name it.
class IItemModifierProvider : public virtual Object {
public:
    // Throws when the modifier has no look.
    virtual std::string GetModifierValueDescription(Core::ItemModifierId id) const = 0;
};

// A modifier, rolled or still to be rolled, as one coloured information row.
class IItemModifierVisualInfoProvider : public virtual Object {
public:
    // False for a modifier that gets no row (stats, elementals); true with an empty row for one without a look.
    virtual bool TryGetItemModifierInfoAttribute(const State::Modifier& modifier, bool isLocked,
                                                 const Configuration::ILocalizationProvider& localization,
                                                 Battle::ItemInfoAttribute& result) const = 0;
    // For a slot whose modifier is not known yet: a fixed text in the colour of the item's rarity.
    virtual Battle::ItemInfoAttribute
    GetRandomItemModifierPreviewInfoAttribute(const State::Item& item,
                                              const Configuration::ILocalizationProvider& localization) const = 0;
    // For a slot where just one modifier is possible, so its own description can be shown with the
    // range it may roll. Empty when the modifier has no visual entry.
    virtual std::optional<Battle::ItemInfoAttribute> GetSingleVariantItemModifierPreviewInfoAttribute(
        Core::ItemModifierId modifierId, const Configuration::ILocalizationProvider& localization) const = 0;
    // The three builders below skip the check of the modifier's kind that
    // TryGetItemModifierInfoAttribute makes, so the caller should know the kind already. They
    // return nothing when there is no visual entry. This one shows the description alone, since no
    // number is put into it.
    virtual std::optional<Battle::ItemInfoAttribute>
    GetDamageTypeModifierInfoAttribute(const State::Modifier& modifier, bool isLocked,
                                       const Configuration::ILocalizationProvider& localization) const = 0;
    // Shows the rolled value, NormalizedValue times the maximum. An id with no parameter range
    // still gets a row, with its description left unformatted.
    virtual std::optional<Battle::ItemInfoAttribute>
    GetParameterModifierInfoAttribute(const State::Modifier& modifier, bool isLocked,
                                      const Configuration::ILocalizationProvider& localization) const = 0;
    // Fills the description with the duration and the effect values scaled by the roll. An id that
    // is no orb effect still gets a row, with its description left unformatted.
    virtual std::optional<Battle::ItemInfoAttribute>
    GetOrbEffectModifierInfoAttribute(const State::Modifier& modifier, bool isLocked,
                                      const Configuration::ILocalizationProvider& localization) const = 0;
};

// Tries the kinds in the order parameter, stat, elemental, weapon damage type, and then falls back
// to a default text. The first two show numbers, the rest a fixed text.
class ItemModifierProvider final : public IItemModifierProvider {
public:
    // Takes two arguments, the formatted minimum and then the maximum. The hexadecimal ids here
    // exceed the largest std::int32_t, so the cast turns them into negative numbers with the same
    // bits.
    static constexpr Core::UILocalizationId RangedValueId{static_cast<std::int32_t>(0x9F68D6A9)};
    static constexpr Core::UILocalizationId ElementalValueId{static_cast<std::int32_t>(0xF1BB227D)};
    static constexpr Core::UILocalizationId DamageValueId{static_cast<std::int32_t>(0xB90A5BD5)};
    // The fallback for an id that matches none of the kinds looked up.
    static constexpr Core::UILocalizationId DefaultValueId{static_cast<std::int32_t>(0xDE1539F1)};

    std::string GetModifierValueDescription(Core::ItemModifierId id) const override;

private:
    // Read with Get, not TryGet, which makes a visual entry a precondition of
    // GetModifierValueDescription.
    Need<Battle::ItemModifierVisualRegistry> itemModifierVisualRegistry;
    // This registry and the next are read as one source of ranges, with this one asked first.
    Need<Rules::ItemModifierParameterRegistry> itemModifierParameterRegistry;
    Need<Rules::ItemModifierParameterMultipleRegistry> itemModifierParameterMultipleRegistry;
    Need<Rules::ItemModifierStatRegistry> itemModifierStatRegistry;
    // Only the presence of an id matters in this registry and the next; nothing is read from their
    // entries.
    Need<Rules::ItemModifierElementalRegistry> itemModifierElementalRegistry;
    Need<Rules::ItemModifierWeaponDamageTypeRegistry> itemModifierWeaponDamageTypeRegistry;
    Need<Configuration::ILocalizationProvider> localizationProvider;

    ORVANE_FIELDS(itemModifierVisualRegistry, itemModifierParameterRegistry, itemModifierParameterMultipleRegistry,
                  itemModifierStatRegistry, itemModifierElementalRegistry, itemModifierWeaponDamageTypeRegistry,
                  localizationProvider)
};

// The entry point for rolled modifiers is TryGetItemModifierInfoAttribute, which picks one of the
// three builders; the two preview methods stand apart from it. All rows but the random preview
// need a visual entry.
class ItemModifierVisualInfoProvider final : public IItemModifierVisualInfoProvider {
public:
    static constexpr Core::UILocalizationId RandomModifierId{static_cast<std::int32_t>(0x81F7C774)};

    bool TryGetItemModifierInfoAttribute(const State::Modifier& modifier, bool isLocked,
                                         const Configuration::ILocalizationProvider& localization,
                                         Battle::ItemInfoAttribute& result) const override;
    Battle::ItemInfoAttribute
    GetRandomItemModifierPreviewInfoAttribute(const State::Item& item,
                                              const Configuration::ILocalizationProvider& localization) const override;
    std::optional<Battle::ItemInfoAttribute> GetSingleVariantItemModifierPreviewInfoAttribute(
        Core::ItemModifierId modifierId, const Configuration::ILocalizationProvider& localization) const override;
    std::optional<Battle::ItemInfoAttribute>
    GetDamageTypeModifierInfoAttribute(const State::Modifier& modifier, bool isLocked,
                                       const Configuration::ILocalizationProvider& localization) const override;
    std::optional<Battle::ItemInfoAttribute>
    GetParameterModifierInfoAttribute(const State::Modifier& modifier, bool isLocked,
                                      const Configuration::ILocalizationProvider& localization) const override;
    std::optional<Battle::ItemInfoAttribute>
    GetOrbEffectModifierInfoAttribute(const State::Modifier& modifier, bool isLocked,
                                      const Configuration::ILocalizationProvider& localization) const override;

private:
    // What an effect chain contributes to a description, before any power is applied. An unknown
    // chain, or one whose first effect has no configuration, leaves the defaults: no duration and
    // no values.
    struct EffectValues {
        // Taken from the first effect alone and not scaled by the power.
        float Duration = 0;
        // In chain order, which is also the order of the placeholders from {1} on.
        std::vector<float> Values;
    };

    // Reads only the effects that the chain applies in its OnCreate part.
    EffectValues GetEffectValues(const Rules::ItemModifierOrbEffectEntry& entry) const;
    // {0} is the duration, {k} the k-th effect value times the power; unformatted when the chain gives no values.
    static std::string GetEffectDescriptionString(const std::string& description,
                                                  const Battle::ItemModifierVisualEntry& visual,
                                                  const EffectValues& effects, float power);
    // The same with each value as the range it can roll.
    static std::string GetEffectDescriptionString(const std::string& description,
                                                  const Battle::ItemModifierVisualEntry& visual,
                                                  const EffectValues& effects, float minPower, float maxPower);
    // Takes the text already formatted and moves it into the row, so a caller that is done with
    // its string should pass it with std::move.
    Battle::ItemInfoAttribute Row(const Battle::ItemModifierVisualEntry& visual, std::string text, bool isLocked) const;

    // Looked up by the item's rarity for the random preview and by the visual entry's rarity for
    // the other rows.
    Need<Rules::RarityProvider> rarityProvider;
    Need<Battle::ItemModifierVisualRegistry> itemModifierVisualRegistry;
    Need<Rules::ItemModifierParameterRegistry> itemModifierParameterRegistry;
    Need<Rules::ItemModifierParameterMultipleRegistry> itemModifierParameterMultipleRegistry;
    Need<Rules::ItemModifierOrbEffectRegistry> itemModifierOrbEffectRegistry;
    // Orb effects need two steps: the orb entry names a chain here, and the chain's effects are
    // then looked up by id in effectConfigRegistry.
    Need<Rules::EffectChainRegistry> effectChainRegistry;
    Need<Rules::EffectConfigRegistry> effectConfigRegistry;
    // Asked first when the kind is chosen, so an id that is also in a parameter or orb registry is
    // treated as a damage type.
    Need<Rules::ItemModifierWeaponDamageTypeRegistry> itemModifierWeaponDamageTypeRegistry;

    ORVANE_FIELDS(rarityProvider, itemModifierVisualRegistry, itemModifierParameterRegistry,
                  itemModifierParameterMultipleRegistry, itemModifierOrbEffectRegistry, effectChainRegistry,
                  effectConfigRegistry, itemModifierWeaponDamageTypeRegistry)
};

} // namespace Orvane::Client
