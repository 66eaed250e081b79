#pragma once

#include <optional>

#include "services/grpc/rpc_exception.h"
#include "services/party/party_services.h"

namespace Orvane::Testing {

// Stands in for the party's match service: answers each join with the status the test sets, or fails the call on its
// way to the backend when there is none, counts the joins, and keeps the listener of match starts, so that the test
// plays the service's report. Invitations and declines go nowhere.
class ScriptedMatchService final : public Services::ICustomPartyMatchService {
public:
    Task<Services::SendInvitesToGroupResponse> SendInviteAsync(Core::LocationId, std::uint8_t, std::uint16_t,
                                                               Model::CustomPartyServiceMatchAttachment) override {
        co_return {};
    }
    Task<> DeclineInviteAsync(Model::InviteToMatchGuid, DeclineAttachment) override { return {}; }
    void AddIncomeInviteListener(IncomeInviteToMatchListener) override {}
    void AddMatchStartResultListener(MatchStartResultListener listener) override { Started = std::move(listener); }
    void AddDeclineMatchListener(OnMatchDeclineListener) override {}
    void AddJoinFailedListener(JoinFailedListener) override {}
    Task<Services::JoinMatchStatusGrpc> JoinMatchAsync() override {
        ++Joins;
        if (!Status) {
            throw Services::RpcException(Services::StatusCode::Unavailable, "no route to the backend");
        }
        co_return *Status;
    }

    std::optional<Services::JoinMatchStatusGrpc> Status = Services::JoinMatchStatusGrpc::Ok;
    int Joins = 0;
    MatchStartResultListener Started;
};

} // namespace Orvane::Testing
