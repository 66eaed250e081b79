#pragma once

#include <cstdint>

#include "battle/core/replication/templates.h"
#include "core/network/network_event.h"

namespace Orvane::Battle {

// The relay object of the match. Only the member that computes the world writes it, and it outlasts the stages.
struct MatchTemplate {
    static constexpr std::uint16_t Id = Template::Ids::Match;

    // The location being played. When it changes, every member moves there.
    static constexpr Relay::FieldId::Long StageId{100};
    static constexpr Relay::FieldId::Structure StageSwitchState{101};

    // No member reads these.
    static constexpr Relay::FieldId::Long NeedBots{102};
    static constexpr Relay::FieldId::Long StageIndex{103};
    static constexpr Relay::FieldId::Long LocationTier{104};
    static constexpr Relay::FieldId::Long LocationRank{105};
};

// Sent on the member's own player: proposes a move to the location, or accepts the vote on it.
struct SwitchStageNetworkEvent {
    static constexpr Relay::FieldId::Event EventId{Core::NetworkEventIdBases::MatchEvents + 1};
    int TargetLocationId = 0;
};

// Reserved by the protocol; no member sends it.
struct SwitchStageToNextNetworkEvent {
    static constexpr Relay::FieldId::Event EventId{Core::NetworkEventIdBases::MatchEvents + 2};
};

} // namespace Orvane::Battle
