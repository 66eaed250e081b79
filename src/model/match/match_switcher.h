#pragma once

#include "core/ids/ids.h"
#include "platform/base/async/task.h"
#include "relay/network_client.h"
#include "rules/battle/match_type.h"

namespace Orvane::Model {

// A match to be played.
struct GoToMatch {
    Core::LocationId LocationId;
    std::uint8_t LocationTier = 0;
    std::uint16_t LocationRank = 0;
    Ref<Relay::NetworkClient> NetworkClient; // none in local solo play
    std::uint64_t MatchId = 0;               // of the relay room; 0 without one
    Rules::MatchType MatchType{};
    Rules::MatchMakingSearchType MatchMakingSearchType{};
};

// The one switch between the meta-game and a battle.
class IMatchSwitcher : public virtual Object {
public:
    // Ends when the queue that the request joined is worked off, or at once when the entrance cannot be paid.
    virtual Task<> GoToMatchAsync(GoToMatch request) = 0;
    virtual Task<> GoToGlobalMapAsync() = 0;
    virtual Task<> SwitchStageAsync(Core::LocationId locationId) = 0;
};

} // namespace Orvane::Model
