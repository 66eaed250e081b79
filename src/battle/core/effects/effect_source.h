#pragma once

#include <cstdint>

#include "core/ids/ids.h"
#include "platform/base/math/vector.h"
#include "platform/ecs/component.h"
#include "rules/battle/weapon_type.h"

// Effects and chains both carry these, and keep them after their destruction until they have been undone.
namespace Orvane::Battle {

// Who caused it, as things stood at that moment.
struct EffectSource {
    static constexpr auto Traits = Ecs::Cleanup;

    Ecs::Entity Entity;
    Vector3 Position;
    std::int64_t TeamId = 0;
    bool PvPMode = false;
    // The weapon damage that effects scale by.
    float DamageMultiplier = 0;
    Core::SkillId SkillId;
    Rules::WeaponType WeaponType{};
};

struct EffectTarget {
    static constexpr auto Traits = Ecs::Cleanup;

    // There is no target entity.
    bool UsePosition = false;
    Ecs::Entity Entity;
    Vector3 Position;
};

// In seconds.
struct EffectLifeTime {
    static constexpr auto Traits = Ecs::Cleanup;

    int TickLeft = 0;
    float TickPeriod = 0;
    float Duration = 0;
    float TimeLeft = 0;
    float TickTimeLeft = 0;
    // On the world's clock; both are 0 on a chain.
    double StartEffect = 0;
    double EndEffect = 0;
};

} // namespace Orvane::Battle
