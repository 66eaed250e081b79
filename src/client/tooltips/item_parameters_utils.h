#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "battle/declarations.h"
#include "battle/render/hud/effects/effect_ui_utils.h"
#include "configuration/core/item_registry.h"
#include "configuration/localization/localization_provider.h"
#include "platform/base/collections/ordered_map.h"
#include "rules/battle/battle_parameters.h"
#include "rules/battle/effect_type.h"
#include "rules/battle/unit_parameter_type.h"
#include "rules/declarations.h"
#include "state/inventory/player_inventory_state.h"
#include "state/items/item.h"

namespace Orvane::Battle {
struct ItemModifierVisualRegistry;
} // namespace Orvane::Battle

namespace Orvane::Rules {
struct ArmorRegistry;
struct BackpackRegistry;
struct BeltRegistry;
struct ConsumableRegistry;
struct DamageTypeVisualRegistry;
struct EffectConfigRegistry;
struct ItemCategoryVisualEntry;
struct ItemCategoryVisualRegistry;
struct ItemInfoVisualEntry;
struct ItemModifierGroupRegistry;
struct ItemModifierParameterMultipleRegistry;
struct ItemModifierParameterRegistry;
struct ItemModifierStatRegistry;
struct ItemModifierWeaponDamageTypeRegistry;
struct ItemParametersRegistry;
struct ItemRaritiesRegistry;
struct ItemStatEnchantEntry;
struct ItemStatEnchantRegistry;
struct ItemStatsRegistry;
struct PresetSlotVisualRegistry;
struct StatVisualRegistry;
struct UnitParameterVisualEntry;
} // namespace Orvane::Rules

namespace Orvane::Client {
class IItemModifierVisualInfoProvider;
namespace UnitParameters {
class UnitParametersProvider;
}
} // namespace Orvane::Client

namespace Orvane::Client::Tooltips {

// A row of an item's parameters: ids for the view to localize, or texts ready to show.
struct ItemInfoParameter {
    AssetReference Icon;
    Core::UILocalizationId LocalizedLabelId;
    Core::UILocalizationId LocalizedValueId;
    std::string Label;
    std::string Value;

    bool operator==(const ItemInfoParameter&) const = default;
    std::string ToString() const;
};

using ParameterValues = std::vector<std::pair<Rules::UnitParameterType, float>>;

// The registries that an item's base values are read from.
struct ItemBaseRegistries {
    const Rules::ArmorRegistry& Armors;
    const Rules::WeaponRegistry& Weapons;
    const Rules::BackpackRegistry& Backpacks;
    const Rules::BeltRegistry& Belts;
    const Rules::ConsumableRegistry& Consumables;
    const Rules::EffectChainRegistry& EffectChains;
    const Rules::EffectConfigRegistry& Effects;
    const Battle::EffectVisualConfigRegistry& EffectVisuals;
    const Rules::DamageTypeVisualRegistry& DamageTypeVisuals;
    const Rules::ItemModifierWeaponDamageTypeRegistry& ModifierDamageTypes;
};

// The rows that item information screens show of an item: its parameters, its base values, the unit parameters and
// stats that it adds, its modifiers and its effects. A comparison sets each comparable row against the item worn in
// the slot where this one would go.
namespace ItemParametersUtils {

// The category of a set of items of several categories.
inline constexpr Core::ItemCategoryId SetCategoryId{1217624070};

// By magnitude: -5 is better than 3.
Battle::RelativeStatus GetRelativeStatus(float value, float current);

// The slot that a piece of armour goes to, then the range of its random stats.
std::vector<ItemInfoParameter> CollectParameters(const State::Item& item, const Configuration::ItemEntry& entry,
                                                 const Rules::ItemInfoVisualEntry& visuals,
                                                 const Rules::ArmorRegistry& armors,
                                                 const Rules::PresetSlotVisualRegistry& presetSlots,
                                                 const Rules::ItemStatEnchantRegistry& statEnchants,
                                                 const Configuration::ILocalizationProvider& localization,
                                                 bool ignoreRandomStatParameters);

std::optional<ItemInfoParameter> GetCategoryParameter(const Configuration::ItemEntry& entry,
                                                      const Rules::ItemInfoVisualEntry& visuals,
                                                      const Rules::ItemCategoryVisualRegistry& categories);
// The set's category when the items are of several.
std::vector<ItemInfoParameter> GetCategoryParameter(const State::ItemList& items,
                                                    const Configuration::ItemRegistry& itemRegistry,
                                                    const Rules::ItemInfoVisualEntry& visuals,
                                                    const Rules::ItemCategoryVisualRegistry& categories);

std::string GetRandomStatEnchantValue(const Rules::ItemStatEnchantEntry& entry, std::uint16_t rank,
                                      const Rules::ItemInfoVisualEntry& visuals,
                                      const Configuration::ILocalizationProvider& localization);

// Without a comparison every row stays EQUAL; compared with nothing worn, each comparable row is BETTER.
std::vector<Battle::ItemInfoAttribute> GetBaseParametersInfoAttributes(
    const State::Item& item, const Configuration::ItemEntry& entry, const Rules::ItemInfoVisualEntry& visuals,
    const UnitParameters::UnitParametersProvider& parameters, const ItemBaseRegistries& registries,
    const Configuration::ILocalizationProvider& localization, bool isComparison,
    const std::optional<State::Item>& equipped = std::nullopt, const Configuration::ItemEntry* equippedEntry = nullptr);

// The base values of a set of items merged into one row per icon; the rows have no labels.
std::vector<Battle::ItemInfoAttribute>
CollectParameters(const State::ItemList& items, const Configuration::ItemRegistry& itemRegistry,
                  const Rules::ItemInfoVisualEntry& visuals, const UnitParameters::UnitParametersProvider& parameters,
                  const ItemBaseRegistries& registries, const Configuration::ILocalizationProvider& localization);

std::vector<Battle::ItemInfoAttribute>
GetAdditionalParametersInfoAttributes(const State::Item& item, const UnitParameters::UnitParametersProvider& parameters,
                                      const Rules::BattleParameters& battleParameters,
                                      const Configuration::ILocalizationProvider& localization,
                                      const Rules::ItemParametersRegistry& itemParameters);
std::vector<Battle::ItemInfoAttribute> GetAdditionalParametersInfoAttributes(
    const State::Item& item, const UnitParameters::UnitParametersProvider& parameters,
    const Rules::BattleParameters& battleParameters, const Configuration::ILocalizationProvider& localization,
    const Rules::ItemParametersRegistry& itemParameters, const std::optional<State::Item>& equipped);

// False, with an error in the log, for a type without a look.
bool TryGetItemParameterInfoAttribute(const UnitParameters::UnitParametersProvider& parameters,
                                      const Configuration::ILocalizationProvider& localization,
                                      Rules::UnitParameterType type, float value, Battle::ItemInfoAttribute& result);

ParameterValues GetParametersValues(const State::Item& item, const Rules::BattleParameters& battleParameters,
                                    const Rules::ItemParametersRegistry& itemParameters);
ParameterValues GetModifiersParametersValues(const State::Item& item, const Rules::BattleParameters& battleParameters,
                                             const Rules::ItemModifierParameterRegistry& modifiers);
ParameterValues GetModifiersMultipleParametersValues(const State::Item& item,
                                                     const Rules::BattleParameters& battleParameters,
                                                     const Rules::ItemModifierParameterMultipleRegistry& modifiers);
float GetParameterValue(const ParameterValues& values, Rules::UnitParameterType type);

// What the worn items add to each parameter.
OrderedMap<Rules::UnitParameterType, float> GetAdditionalParametersFromPreset(
    const State::PlayerInventoryState& inventory, const Rules::BattleParameters& battleParameters,
    const Rules::ItemParametersRegistry& itemParameters, const Rules::ItemModifierParameterRegistry& modifiers,
    const Rules::ItemModifierParameterMultipleRegistry& multipleModifiers);

// One row per stat that the item grants, in the order in which the player's stats are shown; false with no rows for an
// item that grants none. A stat without a look is a fault of the configuration and throws.
bool TryGetStatsInfoAttributes(const State::Item& item, const Rules::StatVisualRegistry& statVisuals,
                               const Rules::ItemStatsRegistry& itemStats,
                               const Rules::ItemStatEnchantRegistry& statEnchants,
                               const Rules::ItemModifierStatRegistry& statModifiers,
                               const Configuration::ILocalizationProvider& localization,
                               std::vector<Battle::ItemInfoAttribute>& attributes);
// The same, each row compared with the level of that stat on the worn item.
bool TryGetStatsInfoAttributes(const State::Item& item, const Rules::StatVisualRegistry& statVisuals,
                               const Rules::ItemStatsRegistry& itemStats,
                               const Rules::ItemStatEnchantRegistry& statEnchants,
                               const Rules::ItemModifierStatRegistry& statModifiers,
                               const Configuration::ILocalizationProvider& localization,
                               std::vector<Battle::ItemInfoAttribute>& attributes,
                               const std::optional<State::Item>& equipped);

// The item's own modifiers, the unique ones apart.
void CollectItemModifierInfoAttributes(const State::Item& item, const IItemModifierVisualInfoProvider& provider,
                                       const Configuration::ILocalizationProvider& localization,
                                       const Battle::ItemModifierVisualRegistry& modifierVisuals,
                                       std::vector<Battle::ItemInfoAttribute>& unique,
                                       std::vector<Battle::ItemInfoAttribute>& other);
// What an item of its kind and rarity rolls.
void CollectRandomItemModifierInfoAttributes(const State::Item& item, const IItemModifierVisualInfoProvider& provider,
                                             const Configuration::ILocalizationProvider& localization,
                                             const Rules::ItemRaritiesRegistry& rarities,
                                             const Rules::ItemModifierGroupRegistry& groups,
                                             std::vector<Battle::ItemInfoAttribute>& unique,
                                             std::vector<Battle::ItemInfoAttribute>& other);

// A weapon's first effect on a hit: its chance, then what it does.
std::vector<Battle::LocalizedParameter>
CollectElementalParameters(const State::Item& item, const Configuration::ItemEntry& entry,
                           const Rules::ItemInfoVisualEntry& visuals, const ItemBaseRegistries& registries,
                           const Configuration::ILocalizationProvider& localization);
// The cleansing effects of a consumable, one per icon.
std::vector<Battle::ItemInfoAttribute> CollectCleansEffectParameters(const State::Item& item,
                                                                     const Configuration::ItemEntry& entry,
                                                                     const ItemBaseRegistries& registries);
std::vector<Battle::ItemInfoAttribute> GetEffectsByType(Core::EffectChainId chainId, Rules::EffectType type,
                                                        const ItemBaseRegistries& registries);
std::vector<Battle::ItemInfoAttribute>
GetAllEffectsInfoAttributes(Core::EffectChainId chainId, const ItemBaseRegistries& registries,
                            const Configuration::ILocalizationProvider& localization);

// The text of the range that holds the value, the last range's above them all; the number itself without ranges.
std::string GetStringValueFromRange(float value, const Rules::UnitParameterVisualEntry& visual,
                                    const Configuration::ILocalizationProvider& localization);

} // namespace ItemParametersUtils

} // namespace Orvane::Client::Tooltips
