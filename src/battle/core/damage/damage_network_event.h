#pragma once

#include "battle/core/life/health_change.h"
#include "core/ids/ids.h"
#include "core/network/network_event.h"

namespace Orvane::Battle {

// A finished hit, sent on the object of its target. The fields travel in this order.
struct DamageNetworkEvent {
    static constexpr Relay::FieldId::Event EventId{Core::NetworkEventIdBases::PlayerEvents + 1};

    Relay::NetworkObjectId Target;
    Relay::NetworkObjectId Source;
    float Value = 0;
    float DamageRaw = 0;
    float DamagePure = 0;
    HealthChangeType DamageType{};
    int TickCount = 0;
    float Duration = 0;
    bool InterruptAction = false;
    Core::HealthChangeIndicatorId CustomIndicatorId;
    Core::SkillId SkillId;
    float BlockedByArmourDamage = 0;
    bool IgnoreEnergyShield = false;

    bool operator==(const DamageNetworkEvent&) const = default;
};

} // namespace Orvane::Battle
