#pragma once

#include "configuration/registry/config_registry.h"
#include "platform/base/types/described_once.h"
#include "rules/battle/effect_batch_tag.h"
#include "rules/battle/effect_kind.h"
#include "rules/battle/effect_relation.h"
#include "rules/battle/effect_targeting.h"
#include "rules/battle/effect_type.h"

namespace Orvane::Rules {

struct EffectConfigEntry {
    EffectType Type{};
    EffectBatchTag BatchTag{};
    EffectKind Kind{};
    std::uint8_t Level = 0;      // its strength, for stacking and relations
    std::uint8_t StackLimit = 0; // how many of one id or batch a target keeps; 0 for any number
    // Value is a multiple of the source's weapon damage.
    bool IsAttackParameterUsed = false;
    // What these two mean is up to the type.
    float Value = 0;
    float Value2 = 0;
    bool IgnoreDamageResist = false;
    bool IgnoreEnergyShield = false;
    bool IgnoreEvasion = false;
    bool EnableLifegain = false;
    bool EnableWarpThroughWalls = false;
    float Duration = 0;
    int TickCount = 0;
    bool IsStartImmediately = false; // else the first tick comes after one period
    bool TickOnTargetSkillCast = false;
    Core::HealthChangeIndicatorId CustomHealthChangeIndicator;
    Core::ElementalId ElementalId;
    bool NotInterruptByDead = false; // it goes on when its source dies
    EffectTargeting Targeting;
    bool StartFromCasterPosition = false;
    EffectRelation Relation;

    ORVANE_FIELDS(Type, BatchTag, Kind, Level, StackLimit, IsAttackParameterUsed, Value, Value2, IgnoreDamageResist,
                  IgnoreEnergyShield, IgnoreEvasion, EnableLifegain, EnableWarpThroughWalls, Duration, TickCount,
                  IsStartImmediately, TickOnTargetSkillCast, CustomHealthChangeIndicator, ElementalId,
                  NotInterruptByDead, Targeting, StartFromCasterPosition, Relation)
};

struct EffectConfigRegistry final : Configuration::ConfigRegistry<Core::EffectId, EffectConfigEntry> {};

} // namespace Orvane::Rules

ORVANE_DESCRIBED_ONCE(Orvane::Rules::EffectConfigEntry)
