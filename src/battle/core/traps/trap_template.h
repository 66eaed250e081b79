#pragma once

#include <cstdint>

#include "battle/core/replication/templates.h"
#include "core/network/network_event.h"

namespace Orvane::Battle {

// The relay object of a trap's unit.
struct TrapTemplate {
    static constexpr std::uint16_t Id = Template::Ids::Trap;
    // Of these only the health is used.
    using Base = UnitBaseFields;
    static constexpr Relay::FieldId::Long TrapId{700};
    static constexpr Relay::FieldId::Long State{701};
    static constexpr Relay::FieldId::Structure Transform{702};
};

// A member's unit has set the trap off by hand.
struct ActivateTrapNetworkEvent {
    static constexpr Relay::FieldId::Event EventId{Core::NetworkEventIdBases::TrapEvents + 1};
};

} // namespace Orvane::Battle
