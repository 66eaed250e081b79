/*
 * Runs a party's invites to a match: it sends and declines them, and joins the match after a wait
 * in which a decline can still stop it. An incoming invite is decoded and emitted, then
 * JoinUnlessDeclinedAsync waits and looks for its GUID in declinedMatch. The player's own declines
 * and the decline notifications both fill that set. The delayed join ends in started or
 * joinFailed, but a declined invite gives neither. JoinMatchAsync joins at once, without the wait
 * or the check.
 */
#include "services/party/match_service_grpc.h"

#include "platform/base/async/waits.h"
#include "platform/base/exception.h"
#include "platform/base/log.h"
#include "services/contracts/matches.customparty.match.pb.h"
#include "services/party/attachment_serializer.h"
#include "services/rooms/connection_wire.h"

namespace Orvane::Services {
namespace {

namespace wire = matches::customparty::match;

// An Ok status must come with connection parameters, and the throw keeps started from being
// emitted without them. In the delayed join this ends as joinFailed; from JoinMatchAsync it
// reaches the caller.
Model::ConnectionParams SeatOf(const wire::JoinMatchResponse& response) {
    if (!response.has_connection()) {
        throw NullReferenceException("The party's match was joined without connection parameters");
    }
    return FromWire(response.connection());
}

} // namespace

// matchStartDelay is handed to DelayRealTime, so it is in seconds. It sets how long a decline can
// still prevent the automatic join.
CustomPartyMatchServiceGrpcImpl::CustomPartyMatchServiceGrpcImpl(Ref<ClusterConnector> clusterConnector,
                                                                 Model::INotificationService& notificationService,
                                                                 float matchStartDelay,
                                                                 CancellationToken cancellationToken)
    : waitDeclineMatchDelay(matchStartDelay),
      clusterConnector(std::move(clusterConnector)),
      cancellationToken(std::move(cancellationToken)) {
    notificationService.AddNotificationListener<CustomGroupInviteToMatchNotification>(
        {this, &CustomPartyMatchServiceGrpcImpl::OnIncomeInviteToMatch});
    notificationService.AddNotificationListener<CustomGroupDeclineMatchNotification>(
        {this, &CustomPartyMatchServiceGrpcImpl::OnDeclineMatch});
}

Task<SendInvitesToGroupResponse>
CustomPartyMatchServiceGrpcImpl::SendInviteAsync(Core::LocationId locationId, std::uint8_t locationTier,
                                                 std::uint16_t locationRank,
                                                 Model::CustomPartyServiceMatchAttachment attachment) {
    wire::SendInvitesToGroupRequest request;
    request.mutable_location()->set_id(locationId.Value);
    request.set_locationtier(locationTier);
    request.set_locationrank(locationRank);
    request.set_attachment(CustomPartyAttachmentSerializer::Serialize(attachment));
    const auto response =
        co_await clusterConnector->Call(wire::CustomPartyMatchService::SendInvitesToGroup, request, cancellationToken);

    SendInvitesToGroupResponse result{.Status = static_cast<SendInvitesToGroupStatusGrpc>(response.status()),
                                      .TimeLeftSeconds = response.timeleftseconds()};
    // Filled whatever the status is; the list stays empty when the backend names no users.
    for (const auto& user : response.invaliduserguids()) {
        result.InvalidUserGuids.push_back({Guid::FromBytes(user.guid())});
    }
    co_return result;
}

Task<> CustomPartyMatchServiceGrpcImpl::DeclineInviteAsync(Model::InviteToMatchGuid inviteGuid,
                                                           DeclineAttachment declineAttachment) {
    // The player stays out even if the call fails, or its notice comes back too late.
    declinedMatch.insert(inviteGuid.Guid);

    wire::DeclineMatchInviteRequest request;
    request.mutable_inviteguid()->set_guid(inviteGuid.Guid.ToByteString());
    request.set_declineattachment(CustomPartyAttachmentSerializer::Serialize(declineAttachment));
    co_await clusterConnector->Call(wire::CustomPartyMatchService::DeclineMatchInvite, request, cancellationToken);
}

Task<JoinMatchStatusGrpc> CustomPartyMatchServiceGrpcImpl::JoinMatchAsync() {
    const auto response =
        co_await clusterConnector->Call(wire::CustomPartyMatchService::JoinMatch, {}, cancellationToken);
    // There is no invite at hand here, so the location, tier and rank come from the response. The
    // tier has to fit in 0 to 255 and the rank in 0 to 65535, since the casts keep only the low
    // bits.
    if (response.status() == wire::Ok) {
        started.Emit(SeatOf(response), Core::LocationId(response.locationid()),
                     static_cast<std::uint8_t>(response.locationtier()),
                     static_cast<std::uint16_t>(response.locationrank()));
    }
    // A status other than Ok is reported by this return value alone; joinFailed belongs to the
    // delayed join.
    co_return static_cast<JoinMatchStatusGrpc>(response.status());
}

void CustomPartyMatchServiceGrpcImpl::OnIncomeInviteToMatch(const CustomGroupInviteToMatchNotification& notification) {
    // An attachment that does not decode throws inside the guard before the emit, so such an
    // invite is neither announced nor joined.
    Log::Guarded([&] {
        const auto attachment = CustomPartyAttachmentSerializer::Deserialize<Model::CustomPartyServiceMatchAttachment>(
            notification.BinaryAttachment);
        const Model::InviteToMatch invite{notification.Location, notification.LocationTier, notification.LocationRank,
                                          notification.InviteGuid, attachment};
        invited.Emit(invite);
        // Comes after the emit, so a listener that declines right away has its GUID in the set
        // before the check. It is not awaited, and the handler returns while the delay runs.
        JoinUnlessDeclinedAsync(invite);
    });
}

void CustomPartyMatchServiceGrpcImpl::OnDeclineMatch(const CustomGroupDeclineMatchNotification& notification) {
    Log::Guarded([&] {
        const auto attachment =
            CustomPartyAttachmentSerializer::Deserialize<DeclineAttachment>(notification.DeclineAttachment);
        // For an invite that this player declined, the GUID is already in the set and the insert
        // changes nothing, but declined is still emitted.
        declinedMatch.insert(notification.InviteGuid.Guid);
        declined.Emit(attachment);
    });
}

// Takes the invite by value because the coroutine outlives the handler's local variable, which is
// gone once the handler returns during the delay.
Task<> CustomPartyMatchServiceGrpcImpl::JoinUnlessDeclinedAsync(Model::InviteToMatch invite) {
    co_await DelayRealTime(waitDeclineMatchDelay, cancellationToken);
    // Checked once, when the delay is over. With a delay of 5 seconds, a decline at second 4 ends
    // the join here, while one at second 6 finds the JoinMatch call already started and does not
    // stop it.
    if (declinedMatch.contains(invite.InviteGuid.Guid)) {
        co_return;
    }
    try {
        const auto response =
            co_await clusterConnector->Call(wire::CustomPartyMatchService::JoinMatch, {}, cancellationToken);
        if (response.status() == wire::Ok) {
            // Uses the location, tier and rank of the invite, not those of the response as
            // JoinMatchAsync does.
            started.Emit(SeatOf(response), invite.Location, invite.LocationTier, invite.LocationRank);
            co_return;
        }
    } catch (const OperationCanceledException&) {
        // Cancellation is not a failed join, so it is passed on without joinFailed.
        throw;
    } catch (...) {
        Log::CurrentException();
    }
    // Reached after a status other than Ok and after a logged exception; a successful join has
    // returned above.
    joinFailed.Emit(invite.InviteGuid);
}

} // namespace Orvane::Services
