/*
 * Declares the online party group service, which pairs request methods with two signals, one for
 * member lists and one for incoming invites. RejoinGroupAsync and OnChangeMembers both go through
 * UpdateGroupMembersAsync, so a rejoin and a reported change reach the member listeners in the
 * same way.
 */
#pragma once

#include "platform/base/signal.h"
#include "services/grpc/cluster_connector.h"
#include "services/party/party_notifications.h"
#include "services/party/party_services.h"

namespace Orvane::Services {

// Keeps no copy of the party: it asks for the members whenever the backend says that they changed.
class CustomPartyGroupServiceGrpcImpl final : public ICustomPartyGroupService {
public:
    CustomPartyGroupServiceGrpcImpl(Ref<ClusterConnector> clusterConnector,
                                    Model::INotificationService& notificationService,
                                    CancellationToken cancellationToken);

    void AddIncomeInviteToGroupListener(IncomeInviteToGroupListener listener) override {
        incomeInviteEvent.Subscribe(std::move(listener));
    }
    void AddChangeMembersListener(ChangeMembersListener listener) override {
        changeMemberEvent.Subscribe(std::move(listener));
    }
    Task<SendInviteStatusGrpc> SendInviteToGroupAsync(Core::UserId targetUserId,
                                                      Model::CustomPartyServiceGroupAttachment attachment) override;
    Task<AcceptInviteStatusGrpc> AcceptInviteToGroupAsync(Model::InviteToGroupGuid inviteGuid) override;
    // Sends no request of its own kind: it fetches the members, and the result arrives through the
    // change listeners, not through the returned task.
    Task<> RejoinGroupAsync() override { return UpdateGroupMembersAsync(); }
    Task<> LeaveGroupAsync() override;

private:
    Task<> UpdateGroupMembersAsync();
    // The notification's content is not used, it only triggers the request. The task is not
    // awaited, so two changes in quick succession start two requests.
    void OnChangeMembers(const CustomGroupChangeMembersNotification&) { UpdateGroupMembersAsync(); }
    void OnNewInviteToGroupIncome(const CustomGroupNewInviteToGroupNotification& notification);

    Ref<ClusterConnector> clusterConnector;
    // Passed to the backend calls other than LeaveGroup.
    CancellationToken cancellationToken;
    Signal<const std::vector<Core::UserId>&> changeMemberEvent;
    Signal<const Model::Invite&> incomeInviteEvent;
};

} // namespace Orvane::Services
