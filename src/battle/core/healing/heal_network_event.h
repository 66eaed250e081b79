#pragma once

#include "battle/core/life/health_change.h"
#include "core/network/network_event.h"

namespace Orvane::Battle {

// A finished heal, sent on the object of the healed unit by the member that simulates it.
struct HealNetworkEvent {
    static constexpr Relay::FieldId::Event EventId{Core::NetworkEventIdBases::PlayerEvents + 3};

    Relay::NetworkObjectId Source;
    float Value = 0;
    Battle::HealthChangeType HealthChangeType{};
    bool InterruptAction = false;

    bool operator==(const HealNetworkEvent&) const = default;
};

} // namespace Orvane::Battle
