#pragma once

#include "battle/core/life/health_change.h"
#include "core/container/data.h"
#include "platform/base/math/vector.h"

namespace Orvane::Battle {

// A unit that the screens follow has lost health.
struct DamagedEvent : Event {
    float Delta = 0;
    // Where the source stands, or the unit itself when the source has no place.
    Vector3 Source;
    Battle::HealthChangeType HealthChangeType = HealthChangeType::Damage;
    bool IsDamageFromCurrentPlayer = false;
    bool IsDamageFromAlly = false;
    bool IsLastHit = false;
    Relay::NetworkObjectId SourceObjectId;
};

namespace HealthChangeUtils {

constexpr bool IsDamage(HealthChangeType type) {
    using enum HealthChangeType;
    return type == Damage || type == CriticalDamage || type == DamageOverTime;
}

} // namespace HealthChangeUtils

} // namespace Orvane::Battle
