/*
 * Builds the three groups of parameters shown for a unit in battle: general, show case and battle.
 * CollectParameters fetches the battle config once and passes it to the groups that need it. Most
 * rows go from a type through GetParameterByType to the state's own record and then to the display
 * code; rows with no such record, such as the gear score, are built from an icon, a label and a
 * text. Armour and its multiplier are worked out from the unit's current health, so their rows can
 * change during a fight while the state's parameters stay the same.
 */
#include "client/unit_parameters/unit_parameter_groups.h"

#include "battle/core/parameters/unit_parameters.h"
#include "battle/render/hud/config/hud_visual_registries.h"
#include "battle/render/hud/lookup/player/player_states.h"
#include "battle/render/hud/lookup/units/unit_states.h"
#include "battle/render/hud/unit_ui/unit_ui_utils.h"
#include "battle/render/units/config/visual_registries.h"
#include "configuration/localization/localization_provider.h"
#include "platform/base/exception.h"
#include "platform/base/types/scalars.h"
#include "rules/battle/battle_config_registry.h"
#include "rules/battle/weapon_preset.h"
#include "rules/battle/weapon_registry.h"
#include "rules/classes/class_config_registry.h"
#include "rules/client_core/item_visual_registry.h"

namespace Orvane::Client::UnitParameters::UnitParametersInfoUtils {

using Rules::UnitParameterType;

namespace {

// A record with a text and no numbers, as the general group has them.
UnitInfoParameter Named(const AssetReference& icon, std::string label, const std::string& value) {
    // Both texts get the same string, so a screen can show either one. The numbers stay 0 and the
    // type keeps its default, so neither can tell such rows apart.
    return {.Icon = icon, .Label = std::move(label), .ValueText = value, .FullValueText = value};
}

// The number survives only in the text; the record's Value stays 0.
UnitInfoParameter Whole(const AssetReference& icon, std::string label, float value) {
    return Named(icon, std::move(label), GetMaskedValue(value, Core::NumberFormatType::IntOnly));
}

// The record of a parameter that the state carries; asking for one that it does not is a fault of the list.
UnitInfoParameter Carried(UnitParameterType type, const Battle::UnitBattleParametersState& parameters,
                          const ParameterGroupSources& sources) {
    // The pointer leads into the state passed in and is used at once, so nothing outlives the
    // call.
    const Battle::ParameterReflection* parameter = GetParameterByType(type, parameters);
    if (!parameter) {
        throw ArgumentException("The battle parameters carry no {0}", EnumToString(type));
    }
    // These rows have no upgrade to show, so the next value is 0. It is passed with false because
    // the multiplier conversion would turn that 0 into -1.
    return GetParameter(type, sources.Provider, sources.Texts, *parameter, 0, false);
}

const Rules::BattleConfigEntry& BattleConfigOf(const ParameterGroupSources& sources) {
    // The config is the one source held by a pointer that is checked here, so a screen that shows
    // only the general group can do without it.
    if (!sources.BattleConfig) {
        throw ArgumentNullException("battleConfigRegistry");
    }
    return sources.BattleConfig->GetSingleton();
}

} // namespace

UnitInfoParameter GetParameter(UnitParameterType type, const UnitParametersProvider& provider,
                               const Configuration::ILocalizationProvider& localization,
                               const Battle::ParameterReflection& parameter, float nextValue,
                               bool useCurrenFormatForNextValue) {
    const Rules::UnitParameterLimit limit = provider.GetLimitOrDefault(type);
    // The other overload adds this delta to the configured bound, so the row ends up with the
    // bound that the state carries: 0.5 configured and 0.6 in the state give a delta of 0.1 and a
    // bound of 0.6. For a type without a limit the state's bound is ignored.
    const float limitDelta = limit.IsLimited ? parameter.UpperBoundValue - limit.UpperBound : 0;
    // The state's full value is passed beside its current one, so the row can show both.
    return GetParameter(type, provider, localization, parameter.Value, parameter.FullValue, nextValue,
                        useCurrenFormatForNextValue, limitDelta);
}

const Battle::ParameterReflection* GetParameterByType(UnitParameterType type,
                                                      const Battle::UnitBattleParametersState& parameters) {
    // There is no default case, so a compiler that checks switches over enums can point out a new
    // type that is not listed. The returned pointer is valid only as long as the state it leads
    // into.
    switch (type) {
    case UnitParameterType::MAX_HEALTH:
        return &parameters.MaxHealthParameter;
    case UnitParameterType::ATTACK_SPEED:
        return &parameters.AttackSpeedParameter;
    case UnitParameterType::CLASS_WEAPON_DAMAGE:
        return &parameters.ClassWeaponDamageParameter;
    case UnitParameterType::MOVE_SPEED:
        return &parameters.MoveSpeedParameter;
    case UnitParameterType::ARMOR:
        // Plain armour, before the health-based multiplier that the show case group applies to it.
        return &parameters.ArmorParameter;
    case UnitParameterType::ATTACK_DAMAGE_MULTIPLIER:
        return &parameters.AttackDamageMultiplierParameter;
    case UnitParameterType::DAMAGE_RESIST:
        return &parameters.DamageResistParameter;
    case UnitParameterType::INCOMING_HEAL_MULTIPLIER:
        return &parameters.IncomingHealMultiplierParameter;
    case UnitParameterType::FRONT_RESIST:
        return &parameters.FrontResistParameter;
    case UnitParameterType::MELEE_DAMAGE_MULTIPLIER:
        return &parameters.MeleeDamageMultiplierParameter;
    case UnitParameterType::RANGE_DAMAGE_MULTIPLIER:
        return &parameters.RangeDamageMultiplierParameter;
    case UnitParameterType::OUTGOING_HEAL_MULTIPLIER:
        return &parameters.OutgoingHealMultiplierParameter;
    case UnitParameterType::CRITICAL_CHANCE:
        return &parameters.CriticalChanceParameter;
    case UnitParameterType::CRITICAL_CHANCE_REDUCTION:
        return &parameters.CriticalChanceReductionParameter;
    case UnitParameterType::CRITICAL_DAMAGE_ADDITIONAL_MULTIPLIER:
        return &parameters.CriticalDamageAdditionalMultiplierParameter;
    case UnitParameterType::COOLDOWN_MULTIPLIER:
        return &parameters.CooldownMultiplierParameter;
    case UnitParameterType::BUFF_TIME_MULTIPLIER:
        return &parameters.BuffTimeMultiplierParameter;
    case UnitParameterType::DEBUFF_RESIST:
        return &parameters.DebuffResistParameter;
    case UnitParameterType::SKILL_POWER_MULTIPLIER:
        return &parameters.SkillPowerMultiplierParameter;
    case UnitParameterType::DAMAGE_FROM_MISSING_HEALTH_MULTIPLIER:
        return &parameters.DamageFromMissingHealthMultiplierParameter;
    case UnitParameterType::FIXED_LIFEGAIN:
        return &parameters.FixedLifegainOnHitParameter;
    case UnitParameterType::ENERGY_DAMAGE_MULTIPLIER:
        return &parameters.EnergyDamageMultiplierParameter;
    case UnitParameterType::EVASION:
        return &parameters.EvasionParameter;
    case UnitParameterType::ARMOR_MULTIPLIER:
        return &parameters.ArmorMultiplierParameter;
    case UnitParameterType::ENERGY_SHIELD_POWER:
        return &parameters.EnergyShieldPowerParameter;
    case UnitParameterType::ATTACK_EXPLOSION_CHANCE:
        return &parameters.AttackExplosionChanceParameter;
    // A type listed here has no record to return, so passing it to Carried throws. A list of rows
    // must leave such a type out or handle it in a branch of its own.
    case UnitParameterType::VISIBILITY_MULTIPLIER:
    case UnitParameterType::HEARING_MULTIPLIER:
    case UnitParameterType::ROTATION_SPEED:
    case UnitParameterType::ASTRAL_DEBUFF_RESIST:
        return nullptr;
    }
    // Reached only by a value that matches none of the cases, such as a number cast to the enum.
    return nullptr;
}

std::vector<UnitInfoParametersGroup> CollectParameters(const Battle::UnitState& unitState,
                                                       const Battle::UnitBattleParametersState& unitParameters,
                                                       const Rules::WeaponPreset& weaponPreset,
                                                       const ParameterGroupSources& sources) {
    // Fetched before any group is built, so a missing config throws at once and no work is wasted.
    const Rules::BattleConfigEntry& battleConfig = BattleConfigOf(sources);
    // The groups appear in this order.
    return {CollectGeneralGroup(unitState, sources),
            CollectShowCaseGroup(unitState, unitParameters, weaponPreset, battleConfig, sources),
            CollectBattleGroup(unitState, unitParameters, battleConfig, sources)};
}

// The fraction and the role of the unit's class, named with their icons.
UnitInfoParametersGroup CollectGeneralGroup(const Battle::UnitState& unitState, const ParameterGroupSources& sources) {
    const Rules::ItemInfoVisualEntry& texts = sources.ItemInfoVisuals.GetSingleton();
    // The fraction and role come from the class's configuration, found by the id in the unit's
    // state, so this group does not depend on health, weapons or parameters.
    const Rules::ClassUnitParameters& kind = sources.Classes.Get(unitState.ClassData.Id).UnitParameters;
    const Battle::FractionVisualEntry& fraction = sources.FractionVisuals.Get(kind.Fraction);
    const Battle::RoleVisualEntry& role = sources.RoleVisuals.Get(kind.Role);
    const Configuration::ILocalizationProvider& localization = sources.Texts;
    // Labels and values are both localized here, so the records hold finished text and must be
    // built again after a change of language.
    return {.Label = localization.GetLocalizedString(texts.GeneralParametersId),
            .Parameters = std::vector{Named(fraction.IconReference, localization.GetLocalizedString(texts.FractionId),
                                            localization.GetLocalizedString(fraction.NameKeyId)),
                                      Named(role.MiniIconReference, localization.GetLocalizedString(texts.RoleId),
                                            localization.GetLocalizedString(role.NameKeyId))}};
}

// What a glance says of the unit: its gear score, its first weapon's damage per second, its armour as its health makes
// it, and its speed.
UnitInfoParametersGroup CollectShowCaseGroup(const Battle::UnitState& unitState,
                                             const Battle::UnitBattleParametersState& unitParameters,
                                             const Rules::WeaponPreset& weaponPreset,
                                             const Rules::BattleConfigEntry& battleConfig,
                                             const ParameterGroupSources& sources) {
    const Rules::ItemInfoVisualEntry& texts = sources.ItemInfoVisuals.GetSingleton();
    const Configuration::ILocalizationProvider& localization = sources.Texts;
    const Rules::WeaponSlot& weapon = weaponPreset.Weapon1;
    // Takes only the first weapon's id, rank and rarity; the other weapons of the preset and the
    // unit's own damage parameters are not passed in.
    const float damagePerSecond =
        Rules::WeaponUtils::CalculateDamagePerSecond(sources.Weapons.Get(weapon.Id), weapon.Rank, weapon.Rarity);
    const Rules::DamageParameters& damage = battleConfig.DamageParameters;
    // The current health, not the maximum, feeds the armour formulas below, so the caller has to
    // collect the group again when health changes to keep the row right.
    const float health = unitState.HealthState.CurrentHealth;
    const float maxHealth = unitParameters.MaxHealthParameter.Value;
    const Battle::ParameterReflection& armor = unitParameters.ArmorParameter;
    const Battle::ParameterReflection& multiplier = unitParameters.ArmorMultiplierParameter;
    // The multiplier is a share added on top of the armour: 200 armour with a multiplier of 0.25
    // at this health gives 250. The state's upper bound goes into the call along with the value.
    const float armorValue =
        armor.Value * (1 + Rules::GetArmorMultiplierByHealth(damage, health, maxHealth, multiplier.Value,
                                                             multiplier.UpperBoundValue));
    // The full armour uses the full multiplier, scaled by the low-health factor, and no upper
    // bound is passed: 200 full armour, a factor of 0.5 and a full multiplier of 0.6 give 200 * (1
    // + 0.3) = 260.
    const float armorFull =
        armor.FullValue * (1 + Rules::GetArmorLowHealthMultiplier(damage, health, maxHealth) * multiplier.FullValue);
    // Armour cannot go through Carried, which would show the plain value from the state, so its
    // computed numbers go straight to GetParameter. The limit delta of 0 leaves its configured
    // bound as it is. Gear score and damage per second are not parameter types, so they are rows
    // of text alone, while speed is read from the state.
    return {.Label = localization.GetLocalizedString(texts.ShowCaseParametersId),
            .Parameters =
                std::vector{Whole(texts.GearScoreIcon, localization.GetLocalizedString(texts.GearScoreId),
                                  Battle::UnitUIUtils::CalculateGearScore(unitParameters)),
                            Whole(texts.DamagePerSecondIcon, localization.GetLocalizedString(texts.DamagePerSecondId),
                                  damagePerSecond),
                            UnitParametersInfoUtils::GetParameter(UnitParameterType::ARMOR, sources.Provider,
                                                                  localization, armorValue, armorFull, 0, false, 0),
                            Carried(UnitParameterType::MOVE_SPEED, unitParameters, sources)}};
}

// Every parameter that a fight turns on, in a fixed order whatever the values.
UnitInfoParametersGroup CollectBattleGroup(const Battle::UnitState& unitState,
                                           const Battle::UnitBattleParametersState& unitParameters,
                                           const Rules::BattleConfigEntry& battleConfig,
                                           const ParameterGroupSources& sources) {
    // Each type here needs either a record in GetParameterByType or a branch of its own in the
    // loop below; otherwise Carried throws and the whole group is lost. The order of the list is
    // the order of the rows, and a parameter at zero still gets its row.
    static constexpr UnitParameterType order[] = {UnitParameterType::CRITICAL_CHANCE,
                                                  UnitParameterType::CRITICAL_DAMAGE_ADDITIONAL_MULTIPLIER,
                                                  UnitParameterType::CRITICAL_CHANCE_REDUCTION,
                                                  UnitParameterType::ATTACK_EXPLOSION_CHANCE,
                                                  UnitParameterType::MELEE_DAMAGE_MULTIPLIER,
                                                  UnitParameterType::RANGE_DAMAGE_MULTIPLIER,
                                                  UnitParameterType::ENERGY_DAMAGE_MULTIPLIER,
                                                  UnitParameterType::SKILL_POWER_MULTIPLIER,
                                                  UnitParameterType::ATTACK_SPEED,
                                                  UnitParameterType::EVASION,
                                                  UnitParameterType::ARMOR_MULTIPLIER,
                                                  UnitParameterType::INCOMING_HEAL_MULTIPLIER,
                                                  UnitParameterType::DAMAGE_RESIST,
                                                  UnitParameterType::FRONT_RESIST,
                                                  UnitParameterType::DEBUFF_RESIST,
                                                  UnitParameterType::COOLDOWN_MULTIPLIER,
                                                  UnitParameterType::BUFF_TIME_MULTIPLIER,
                                                  UnitParameterType::DAMAGE_FROM_MISSING_HEALTH_MULTIPLIER,
                                                  UnitParameterType::FIXED_LIFEGAIN,
                                                  UnitParameterType::ENERGY_SHIELD_POWER,
                                                  UnitParameterType::ASTRAL_DEBUFF_RESIST,
                                                  UnitParameterType::ATTACK_DAMAGE_MULTIPLIER};
    const Configuration::ILocalizationProvider& localization = sources.Texts;
    const Rules::ItemInfoVisualEntry& texts = sources.ItemInfoVisuals.GetSingleton();
    const Rules::DamageParameters& damage = battleConfig.DamageParameters;
    const float health = unitState.HealthState.CurrentHealth;
    // The maximum comes from the unit's parameters and the current health from its state, so both
    // must describe the same unit at the same moment.
    const float maxHealth = unitParameters.MaxHealthParameter.Value;
    const Battle::ParameterReflection& multiplier = unitParameters.ArmorMultiplierParameter;
    std::vector<UnitInfoParameter> parameters;
    for (const UnitParameterType type : order) {
        // The state holds only the raw multiplier, while the row shows what it comes to at the
        // present health. The formulas are those of the show case group, so this row matches the
        // armour shown there and a change to one has to be made in both.
        if (type == UnitParameterType::ARMOR_MULTIPLIER) {
            const float value = Rules::GetArmorMultiplierByHealth(damage, health, maxHealth, multiplier.Value,
                                                                  multiplier.UpperBoundValue);
            // A share and not an amount of armour: a factor of 0.5 and a full multiplier of 0.6
            // give 0.3, the same 0.3 that raises the full armour in the show case.
            const float full = Rules::GetArmorLowHealthMultiplier(damage, health, maxHealth) * multiplier.FullValue;
            parameters.push_back(
                UnitParametersInfoUtils::GetParameter(type, sources.Provider, localization, value, full, 0, false, 0));
            continue;
        }
        // Without this branch the type would reach Carried, get null from the lookup and throw.
        // The overload called here takes the state's record, so the row still gets the state's own
        // upper bound.
        if (type == UnitParameterType::ASTRAL_DEBUFF_RESIST) {
            // Carried by the state although the lookup by type leaves it out.
            parameters.push_back(GetParameter(type, sources.Provider, localization,
                                              unitParameters.AstralDebuffResistParameter, 0, false));
            continue;
        }
        // The remaining types are shown just as the state carries them, with no correction for
        // health.
        parameters.push_back(Carried(type, unitParameters, sources));
    }
    // The finished vector is moved into the group, so its records are not copied one by one.
    return {.Label = localization.GetLocalizedString(texts.BattleParametersId), .Parameters = std::move(parameters)};
}

} // namespace Orvane::Client::UnitParameters::UnitParametersInfoUtils
