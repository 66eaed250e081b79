#pragma once

#include <cstdint>

#include "core/ids/ids.h"
#include "platform/base/math/vector.h"
#include "platform/ecs/component.h"
#include "rules/battle/effect_batch_tag.h"
#include "rules/battle/effect_type.h"

// What an effect carries besides its Core::EffectId, its tag and what it shares with chains (effect_source.h).
namespace Orvane::Battle {

// What the two values mean is up to the effect's type.
struct EffectData {
    float Value = 0;
    float Value2 = 0;
    Core::HealthChangeIndicatorId CustomIndicatorId;
    Core::ElementalId ElementalId;
    bool NotInterruptByDead = false;
    bool IgnoreDamageResist = false;
    bool IgnoreEnergyShield = false;
    bool IsCrit = false;
    bool EnableLifegain = false;
    bool IgnoreEvasion = false;
    bool EnableWarpThroughWalls = false;
};

// How the effect stacks with others on its target.
struct EffectBatch {
    Rules::EffectBatchTag BatchTag{};
    Rules::EffectType Type{};
    std::uint8_t Level = 0;
    // 0 is no limit.
    std::uint8_t StackLimit = 0;
};

struct EffectAim {
    float MaxDistance = 0;
    float AngleWidth = 0;
    Vector3 Direction;
    Vector3 StartPosition;
};

// Enabled for the one run of EffectTickGroup that applies a tick.
struct EffectTickTag {
    static constexpr auto Traits = Ecs::Enableable;
};

// Enabled once the effect is listed among the active effects of its target.
struct EffectInBufferTag {
    static constexpr auto Traits = Ecs::Enableable;
};

// The chain that created the effect, and that waits for its end.
struct ParentEffectChain {
    static constexpr auto Traits = Ecs::Cleanup;
    Ecs::Entity Entity;
};

// The effect was created on a position.
struct NonTargetEffectTag {};

// The effect ticks whenever its target casts a skill, and never on time.
struct EffectTickBySkillCastTag {};

} // namespace Orvane::Battle
