/*
 * Holds the talent configs and the rule that picks the weapons a talent asks for, which needs the
 * config of the class as well as that of the talent.
 */
#pragma once

#include <vector>

#include "platform/base/types/described_once.h"
#include "rules/battle/effect_chain_chance_config.h"
#include "rules/classes/class_config_registry.h"

namespace Orvane::Rules {

struct ClassTalentEntry {
    // Not to be read alone: the class may replace it, which GetRequiredWeaponMask takes into
    // account.
    WeaponType RequiredWeaponType{};
    std::vector<UnitParameterBonus> ParameterBonuses;
    std::vector<UnitParameterBonus> ParameterCaps; // changes of the caps
    EffectChainChanceConfig WeaponEffect;
    Core::EffectChainId PassiveEffect;

    ORVANE_FIELDS(RequiredWeaponType, ParameterBonuses, ParameterCaps, WeaponEffect, PassiveEffect)
};

struct ClassTalentConfigRegistry final : Configuration::ConfigRegistry<Core::ClassTalentId, ClassTalentEntry> {};

inline namespace ClassTalentConfigRegistryExtensions {

inline WeaponType GetRequiredWeaponMask(const ClassTalentEntry& talent, const ClassEntry& classEntry) {
    // One mask or the other is returned whole; they are never combined.
    return classEntry.OverrideRequiredWeapon ? classEntry.WeaponTypeForTalent : talent.RequiredWeaponType;
}

} // namespace ClassTalentConfigRegistryExtensions

} // namespace Orvane::Rules

ORVANE_DESCRIBED_ONCE(Orvane::Rules::ClassTalentConfigRegistry::Entry)
