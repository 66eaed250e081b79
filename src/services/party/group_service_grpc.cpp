/*
 * Links the party's backend calls and notifications to the listeners of this service. The
 * constructor hooks two notifications: a change of members leads to a new GetGroupMembers request
 * whose result is emitted, and an incoming invite is decoded and emitted directly. User and invite
 * ids travel as GUID bytes, and the attachment of an outgoing invite as serialized text.
 */
#include "services/party/group_service_grpc.h"

#include "services/contracts/matches.customparty.group.pb.h"
#include "services/party/attachment_serializer.h"

namespace Orvane::Services {

namespace wire = matches::customparty::group;

CustomPartyGroupServiceGrpcImpl::CustomPartyGroupServiceGrpcImpl(Ref<ClusterConnector> clusterConnector,
                                                                 Model::INotificationService& notificationService,
                                                                 CancellationToken cancellationToken)
    : clusterConnector(std::move(clusterConnector)), cancellationToken(std::move(cancellationToken)) {
    notificationService.AddNotificationListener<CustomGroupChangeMembersNotification>(
        {this, &CustomPartyGroupServiceGrpcImpl::OnChangeMembers});
    notificationService.AddNotificationListener<CustomGroupNewInviteToGroupNotification>(
        {this, &CustomPartyGroupServiceGrpcImpl::OnNewInviteToGroupIncome});
}

Task<SendInviteStatusGrpc>
CustomPartyGroupServiceGrpcImpl::SendInviteToGroupAsync(Core::UserId targetUserId,
                                                        Model::CustomPartyServiceGroupAttachment attachment) {
    wire::SendInviteRequest request;
    request.mutable_target()->set_user(targetUserId.Guid.ToByteString());
    request.mutable_attachment()->set_body(CustomPartyAttachmentSerializer::Serialize(attachment));
    const auto response =
        co_await clusterConnector->Call(wire::CustomPartyGroupService::SendInvite, request, cancellationToken);
    // The cast relies on SendInviteStatusGrpc having the same numbers as the wire enum, so the two
    // must change together. The same holds for the status of an accepted invite.
    co_return static_cast<SendInviteStatusGrpc>(response.status());
}

Task<AcceptInviteStatusGrpc>
CustomPartyGroupServiceGrpcImpl::AcceptInviteToGroupAsync(Model::InviteToGroupGuid inviteGuid) {
    wire::AcceptInviteRequest request;
    request.mutable_inviteguid()->set_guid(inviteGuid.Guid.ToByteString());
    const auto response =
        co_await clusterConnector->Call(wire::CustomPartyGroupService::AcceptInvite, request, cancellationToken);
    // Only the status comes back: accepting does not itself request the members or emit them.
    co_return static_cast<AcceptInviteStatusGrpc>(response.status());
}

// Not under the token, so that a player who leaves and quits has still left.
Task<> CustomPartyGroupServiceGrpcImpl::LeaveGroupAsync() {
    co_await clusterConnector->Call(wire::CustomPartyGroupService::LeaveGroup);
}

Task<> CustomPartyGroupServiceGrpcImpl::UpdateGroupMembersAsync() {
    const auto response =
        co_await clusterConnector->Call(wire::CustomPartyGroupService::GetGroupMembers, {}, cancellationToken);
    // Without a result there is no list to report, so nothing is emitted and the listeners keep
    // what they last received. A players result with no members is different: it goes on and is
    // emitted as an empty list.
    if (response.result_case() == wire::GetGroupMembersResponse::RESULT_NOT_SET) {
        co_return;
    }
    std::vector<Core::UserId> members;
    for (const auto& member : response.players().members()) {
        members.push_back({Guid::FromBytes(member.user())});
    }
    // The full list is emitted each time, not the difference from the last one, so a listener can
    // replace what it holds.
    changeMemberEvent.Emit(members);
}

void CustomPartyGroupServiceGrpcImpl::OnNewInviteToGroupIncome(
    const CustomGroupNewInviteToGroupNotification& notification) {
    // Decoded before the emit: if the JSON is bad, the exception leaves here and the listeners do
    // not see the invite.
    const auto attachment =
        CustomPartyAttachmentSerializer::Deserialize<Model::CustomPartyServiceGroupAttachment>(notification.Attachment);
    incomeInviteEvent.Emit({notification.Invite, attachment});
}

} // namespace Orvane::Services
