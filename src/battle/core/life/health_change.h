#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "core/ids/ids.h"
#include "platform/ecs/component.h"
#include "platform/relay/records/network_object_id.h"

namespace Orvane::Battle {

// A delta is always a magnitude; the type says whether it is added or taken away. The numbers travel on the relay.
enum class HealthChangeType : std::uint8_t {
    Heal = 0,
    Damage = 1,
    CriticalDamage = 2,
    ChangeMaxHealth = 3,
    ChangeHealth = 4,
    DamageOverTime = 5,
    ResurrectHeal = 7,
    Evasion = 8,
};

// A change of health that waits for its turn. A unit takes one in each fixed step: the oldest that is due.
struct HealthChangeRequestElement {
    static constexpr auto Traits = Ecs::BufferOf(8);

    float Delta = 0;
    // On the clock of the fixed step; 0 is at once.
    double EndTickTime = 0;
    Battle::HealthChangeType HealthChangeType = HealthChangeType::Heal;
    bool InterruptAction = false;
    bool IgnoreEnergyShield = false;
    Core::HealthChangeIndicatorId CustomIndicatorId;
    Ecs::Entity Source;
};

// The change of this fixed step. It is on from HealthChangeBufferUpdateSystem until HealthUpdateSystem.
struct HealthChangeRequest {
    static constexpr auto Traits = Ecs::Enableable;

    float Delta = 0;
    Battle::HealthChangeType HealthChangeType = HealthChangeType::Heal;
    bool InterruptAction = false;
    bool IgnoreEnergyShield = false;
    Ecs::Entity Source;
    Core::HealthChangeIndicatorId CustomIndicatorId;
    // Who the source was when the change was released; it may be gone by the time somebody asks.
    Relay::NetworkObjectId SourceObjectId;
    int SourceTeamId = 0;
    double TimeStamp = 0;

    // A NaN equals a NaN.
    bool operator==(const HealthChangeRequest& other) const;
    std::size_t GetHashCode() const;
};

} // namespace Orvane::Battle

template <>
struct std::hash<Orvane::Battle::HealthChangeRequest> {
    std::size_t operator()(const Orvane::Battle::HealthChangeRequest& request) const { return request.GetHashCode(); }
};
