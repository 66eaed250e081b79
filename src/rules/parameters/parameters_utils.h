#pragma once

#include <span>

#include "platform/base/collections/ordered_map.h"
#include "rules/battle/equipment_presets.h"
#include "rules/battle/unit_parameter_registry.h"
#include "rules/battle/weapon_preset.h"
#include "rules/battle/weapon_registry.h"
#include "rules/classes/class_config_registry.h"
#include "rules/classes/class_talent_config_registry.h"
#include "rules/items/item_modifier_registries.h"
#include "rules/items/item_parameters_registry.h"

namespace Orvane::Rules {

namespace ParametersUtils {

// In ascending order.
std::span<const UnitParameterType> AllParameterTypes();

// The start value of every parameter.
OrderedMap<UnitParameterType, float> ConvertToUnitParameters(const BattleParameters& parameters);

} // namespace ParametersUtils

// The share that each source has in one base value of a player. `base` holds the start values of the player's class,
// of which PERCENT bonuses are fractions.
namespace ParametersUtilsJobs {

using CapMap = OrderedMap<UnitParameterType, float>;

struct TalentRegistries {
    const WeaponRegistry& Weapons;
    const ClassTalentConfigRegistry& Talents;
};

struct ItemRegistries {
    const ItemParametersRegistry& Items;
    const ItemModifierParameterRegistry& Modifiers;
    const ItemModifierParameterMultipleRegistry& MultipleModifiers;
};

// An entry caps its parameter whether or not it says IsLimited.
CapMap GetParametersCapNativeHashMap(const UnitParameterRegistry& registry);
// The largest float for a type without a cap.
float GetUpperBound(UnitParameterType type, const CapMap& caps);
// PERCENT bonuses are fractions of the cap here.
float GetParameterCapValue(std::span<const UnitParameterBonus> capBonuses, UnitParameterType type, const CapMap& caps);

float GetParameterValue(std::span<const UnitParameterBonus> bonuses, UnitParameterType type,
                        const BattleParameters& base);
float GetParameterValue(std::span<const RankedRarityUnitParameterBonus> bonuses, UnitParameterType type,
                        std::uint16_t rank, std::uint16_t rarity, const BattleParameters& base);
float GetParameterValue(const State::Modifiers& modifiers, UnitParameterType type, const ItemRegistries& registries,
                        const BattleParameters& base);

// The bonuses of all ranks up to this one.
float CalculateAddedByClassRankValue(const ClassEntry& classEntry, int rank, UnitParameterType type);

// Every preset counts as Unarmed, whatever it holds besides.
bool IsClassTalentActive(const WeaponPreset& weapons, WeaponType required, const WeaponRegistry& registry);
float CalculateAddedByClassTalentValue(const WeaponPreset& weapons, const ClassEntry& classEntry,
                                       UnitParameterType type, const TalentRegistries& registries);
float CalculateUpperBoundDeltaByClassTalentValue(const WeaponPreset& weapons, const ClassEntry& classEntry,
                                                 UnitParameterType type, const TalentRegistries& registries,
                                                 const CapMap& caps);

float GetItemParameterValue(const ItemSlot& item, UnitParameterType type, const ItemRegistries& registries,
                            const BattleParameters& base);
float CalculateAddedByWeaponValue(const WeaponPreset& preset, UnitParameterType type, const ItemRegistries& registries,
                                  const BattleParameters& base);
float CalculateAddedByBackpackValue(const BackpackPreset& preset, UnitParameterType type,
                                    const ItemRegistries& registries, const BattleParameters& base);
float CalculateAddedByArmorPresetValue(const ArmorPreset& preset, UnitParameterType type,
                                       const ItemRegistries& registries, const BattleParameters& base);
float CalculateAddedByAccessoryPresetValue(const AccessoryPreset& preset, UnitParameterType type,
                                           const ItemRegistries& registries, const BattleParameters& base);

} // namespace ParametersUtilsJobs

} // namespace Orvane::Rules
