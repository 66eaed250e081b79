#pragma once

#include "battle/core/life/health_change.h"
#include "core/ids/ids.h"
#include "platform/ecs/component.h"

// The components of a heal: an entity that lives through one update of the heal group.
namespace Orvane::Battle {

struct HealRequest {
    static constexpr auto Traits = Ecs::Enableable;

    float Delta = 0;
    Battle::HealthChangeType HealthChangeType{};
    bool InterruptAction = false;
    Ecs::Entity Target;
    Ecs::Entity Source;
    bool ForceApply = false;
    // 0 unless a skill heals.
    Core::SkillId SkillId;

    bool operator==(const HealRequest&) const = default;
};

// The heal as the steps have made it so far.
struct HealResultData {
    float Value = 0;
};

// The heal is the attacker's fixed life gain on a hit.
struct HealOnHitTag {};

} // namespace Orvane::Battle
