#pragma once

#include <cstdint>
#include <string>

#include "rules/battle/match_type.h"

namespace Orvane::Model {

// Describes the battle that the player is in. The match flow defines it before the location is loaded.
struct BattleTicket {
    bool IsLocalSolo = false;
    std::uint64_t MemberId = 0; // this client's, in the relay room
    std::uint64_t MatchId = 0;
    std::string LocationName;
    std::uint8_t LocationTier = 0;
    std::uint16_t LocationRank = 0;
    Rules::MatchType MatchType{};
    Rules::MatchMakingSearchType MatchMakingSearchType{};

    bool operator==(const BattleTicket&) const = default;
};

} // namespace Orvane::Model
