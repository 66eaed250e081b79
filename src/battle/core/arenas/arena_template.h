/*
 * Holds the ids under which an arena and its completion event travel, shared by the sending and
 * the receiving systems so that both ends agree.
 */
#pragma once

#include <cstdint>

#include "battle/core/replication/templates.h"
#include "core/network/network_event.h"

namespace Orvane::Battle {

struct ArenaTemplate {
    static constexpr std::uint16_t Id = Template::Ids::Arena;
    static constexpr Relay::FieldId::Long ArenaId{1100};
    static constexpr Relay::FieldId::Structure ArenaState{1101};

    struct Events {
        static constexpr Relay::FieldId::Event ArenaCompleted{Core::NetworkEventIdBases::ArenaEvents + 1};
    };
};

// The index is that of ArenaInfo::ArenaIndex, not the ArenaId of the template.
struct ArenaCompletedNetworkEvent {
    static constexpr Relay::FieldId::Event EventId = ArenaTemplate::Events::ArenaCompleted;
    int ArenaIndex = 0;
};

} // namespace Orvane::Battle
