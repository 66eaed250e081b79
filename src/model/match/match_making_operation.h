#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <string>

#include "core/ids/ids.h"
#include "model/connection/connection_params.h"
#include "platform/base/async/task.h"
#include "platform/base/exception.h"
#include "relay/network_client.h"
#include "rules/battle/match_type.h"

namespace Orvane::Model {

// How a search for a match ended.
struct MatchMakingResult {
    MatchMakingResult() = default;
    MatchMakingResult(std::uint64_t matchId, Ref<Relay::NetworkClient> networkClient,
                      std::optional<ConnectionParams> connectionParams, bool isSuccess, Core::LocationId locationId,
                      std::uint8_t locationTier, std::uint16_t locationRank)
        : MatchId(matchId),
          NetworkClient(std::move(networkClient)),
          ConnectionParams(std::move(connectionParams)),
          IsSuccess(isSuccess),
          LocationId(locationId),
          LocationTier(locationTier),
          LocationRank(locationRank) {}
    // A failure that tells its error's message.
    explicit MatchMakingResult(const std::exception_ptr& error) : Exception(MessageOf(error)) {}

    std::uint64_t MatchId = 0; // of the relay room; 0 without one
    Ref<Relay::NetworkClient> NetworkClient;
    std::optional<Model::ConnectionParams> ConnectionParams;
    bool IsSuccess = false;
    Core::LocationId LocationId;
    std::uint8_t LocationTier = 0;
    std::uint16_t LocationRank = 0;
    std::string Exception; // empty unless an error ended the search
};

// One search for a match, run once.
class IMatchMakingOperation : public virtual Object {
public:
    virtual Rules::MatchMakingSearchType MatchMakingSearchType() const = 0;
    virtual Rules::MatchType MatchType() const = 0;
    virtual Task<MatchMakingResult> FindMatchAsync() = 0;
};

// Defined in the static group while it runs: the entrance of one location.
class ILocationConnectionMatchMakingOperation : public virtual Object {};
// Defined in the static group while it runs: a search for a group.
class ILocationPartySearchMatchMakingOperation : public virtual Object {};

} // namespace Orvane::Model
