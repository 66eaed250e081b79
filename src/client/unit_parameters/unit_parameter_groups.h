#pragma once

#include <vector>

#include "battle/declarations.h"
#include "client/unit_parameters/unit_parameter_display.h"
#include "configuration/declarations.h"
#include "rules/declarations.h"

namespace Orvane::Battle {
struct ParameterReflection;
struct UnitBattleParametersState;
struct UnitState;
} // namespace Orvane::Battle

namespace Orvane::Rules {
struct BattleConfigEntry;
struct BattleConfigRegistry;
struct ItemInfoVisualRegistry;
struct WeaponPreset;
} // namespace Orvane::Rules

// The three groups of a unit's parameters that the window of the player's parameters lists.
namespace Orvane::Client::UnitParameters::UnitParametersInfoUtils {

// What the registries and providers of the groups are, handed down as one.
struct ParameterGroupSources {
    const Rules::ItemInfoVisualRegistry& ItemInfoVisuals;
    const UnitParametersProvider& Provider;
    const Battle::FractionVisualRegistry& FractionVisuals;
    const Rules::ClassConfigRegistry& Classes;
    const Battle::RoleVisualRegistry& RoleVisuals;
    const Rules::WeaponRegistry& Weapons;
    // Required: the armour and its multiplier follow the health as the battle counts them.
    const Rules::BattleConfigRegistry* BattleConfig = nullptr;
    const Configuration::ILocalizationProvider& Texts;
};

// A record of a parameter as the unit has it: its value and full value, the next value given, and its cap as the
// unit's upper bound raises or lowers the configured one.
UnitInfoParameter GetParameter(Rules::UnitParameterType type, const UnitParametersProvider& provider,
                               const Configuration::ILocalizationProvider& localization,
                               const Battle::ParameterReflection& parameter, float nextValue,
                               bool useCurrenFormatForNextValue);

// The parameter of the type, or null for those that the state does not carry (visibility, hearing, rotation speed and
// astral debuff resistance).
const Battle::ParameterReflection* GetParameterByType(Rules::UnitParameterType type,
                                                      const Battle::UnitBattleParametersState& parameters);

// General, ShowCase and Battle, in that order.
std::vector<UnitInfoParametersGroup> CollectParameters(const Battle::UnitState& unitState,
                                                       const Battle::UnitBattleParametersState& unitParameters,
                                                       const Rules::WeaponPreset& weaponPreset,
                                                       const ParameterGroupSources& sources);

UnitInfoParametersGroup CollectGeneralGroup(const Battle::UnitState& unitState, const ParameterGroupSources& sources);
UnitInfoParametersGroup CollectShowCaseGroup(const Battle::UnitState& unitState,
                                             const Battle::UnitBattleParametersState& unitParameters,
                                             const Rules::WeaponPreset& weaponPreset,
                                             const Rules::BattleConfigEntry& battleConfig,
                                             const ParameterGroupSources& sources);
UnitInfoParametersGroup CollectBattleGroup(const Battle::UnitState& unitState,
                                           const Battle::UnitBattleParametersState& unitParameters,
                                           const Rules::BattleConfigEntry& battleConfig,
                                           const ParameterGroupSources& sources);

} // namespace Orvane::Client::UnitParameters::UnitParametersInfoUtils
