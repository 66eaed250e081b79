/*
 * Holds what configuration says about each trap, keyed by trap id: its flags, its tier, its size
 * as an obstacle, its effect chain and its battle parameters. The numbers and flags shown here
 * start at 0 and false.
 */
#pragma once

#include <cstdint>

#include "configuration/registry/config_registry.h"
#include "core/ids/ids.h"
#include "platform/base/types/described_once.h"
#include "rules/battle/battle_parameters.h"
#include "rules/battle/effect_chain_chance_config.h"

namespace Orvane::Rules {

struct TrapEntry {
    Core::InteractionId InteractionId;
    EffectChainChanceConfig Effect;
    Core::DamageTypeId DamageType;
    std::uint8_t Tier = 0;
    float ObstacleRadius = 0;
    bool CanInteract = false;
    bool CanDamage = false; // whether it takes damage
    bool CanTarget = false;
    // The qualified type keeps the name's meaning unchanged inside the struct, where the member
    // hides it.
    Rules::BattleParameters BattleParameters;

    ORVANE_FIELDS(InteractionId, Effect, DamageType, Tier, ObstacleRadius, CanInteract, CanDamage, CanTarget,
                  BattleParameters)
};

struct TrapRegistry final : Configuration::ConfigRegistry<Core::TrapId, TrapEntry> {};

} // namespace Orvane::Rules

ORVANE_DESCRIBED_ONCE(Orvane::Rules::TrapRegistry::Entry)
