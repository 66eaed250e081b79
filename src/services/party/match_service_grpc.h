/*
 * Declares the match service that works through a cluster connector and turns backend
 * notifications into signals. Listeners subscribe to one of four signals, while the two handlers
 * take the incoming invitation and decline notifications. The set of declined ids is state of the
 * service itself, so it outlasts a single invitation's coroutine.
 */
#pragma once

#include <unordered_set>

#include "platform/base/signal.h"
#include "services/grpc/cluster_connector.h"
#include "services/party/party_notifications.h"
#include "services/party/party_services.h"

namespace Orvane::Services {

class CustomPartyMatchServiceGrpcImpl final : public ICustomPartyMatchService {
public:
    // `matchStartDelay` is how many seconds an invitation waits for declines.
    CustomPartyMatchServiceGrpcImpl(Ref<ClusterConnector> clusterConnector,
                                    Model::INotificationService& notificationService, float matchStartDelay,
                                    CancellationToken cancellationToken);

    Task<SendInvitesToGroupResponse> SendInviteAsync(Core::LocationId locationId, std::uint8_t locationTier,
                                                     std::uint16_t locationRank,
                                                     Model::CustomPartyServiceMatchAttachment attachment) override;
    Task<> DeclineInviteAsync(Model::InviteToMatchGuid inviteGuid, DeclineAttachment declineAttachment) override;
    void AddIncomeInviteListener(IncomeInviteToMatchListener listener) override {
        invited.Subscribe(std::move(listener));
    }
    void AddMatchStartResultListener(MatchStartResultListener listener) override {
        started.Subscribe(std::move(listener));
    }
    void AddDeclineMatchListener(OnMatchDeclineListener listener) override { declined.Subscribe(std::move(listener)); }
    void AddJoinFailedListener(JoinFailedListener listener) override { joinFailed.Subscribe(std::move(listener)); }
    Task<JoinMatchStatusGrpc> JoinMatchAsync() override;

private:
    void OnIncomeInviteToMatch(const CustomGroupInviteToMatchNotification& notification);
    void OnDeclineMatch(const CustomGroupDeclineMatchNotification& notification);
    // Takes the invitation by value, because a coroutine's frame keeps its own copy of a value
    // parameter; a reference could dangle once the caller has gone on.
    Task<> JoinUnlessDeclinedAsync(Model::InviteToMatch invite);

    float waitDeclineMatchDelay;
    Ref<ClusterConnector> clusterConnector;
    CancellationToken cancellationToken;
    // Holds bare Guids, so an InviteToMatchGuid is unwrapped through its Guid member for a lookup.
    std::unordered_set<Guid> declinedMatch;
    Signal<const Model::InviteToMatch&> invited;
    // The order follows MatchStartResultListener: tier before rank. Both are plain integers, so
    // swapped arguments would still compile.
    Signal<const Model::ConnectionParams&, Core::LocationId, std::uint8_t, std::uint16_t> started;
    Signal<const DeclineAttachment&> declined;
    Signal<const Model::InviteToMatchGuid&> joinFailed;
};

} // namespace Orvane::Services
