#pragma once

#include "battle/core/replication/templates.h"

namespace Orvane::Battle {

// The relay object of a terminal or a mine. The two templates share their fields.
struct InteractableObjectTemplate {
    static constexpr std::uint16_t TerminalId = Template::Ids::Terminal;
    static constexpr std::uint16_t ContainerId = Template::Ids::Container;

    // The id of its configuration.
    static constexpr Relay::FieldId::Long ObjectId{400};
    // Above 0 is active. A terminal is created with its lock here.
    static constexpr Relay::FieldId::Long State{401};
    // Its number within the location.
    static constexpr Relay::FieldId::Long InstanceId{402};
    static constexpr Relay::FieldId::Structure Transform{403};
    // An ExecuteOwnerEvent.
    static constexpr Relay::FieldId::Structure Owner{404};
    // Later changes of a terminal's lock.
    static constexpr Relay::FieldId::Long IsLocked{405};
    // The units that are working a mine.
    static constexpr Relay::FieldId::Structure Users{406};
};

} // namespace Orvane::Battle
