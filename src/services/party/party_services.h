#pragma once

#include "core/ids/user_id.h"
#include "model/connection/connection_params.h"
#include "model/party/invitations.h"
#include "platform/base/async/task.h"
#include "platform/base/callback.h"

namespace Orvane::Services {

// The backend's refusals are statuses, handed on as they came: one may hold a number that is not listed here.
enum class SendInviteStatusGrpc { Sent = 0, UserAlreadyAttached = 1, GroupIsFull = 3 };
enum class AcceptInviteStatusGrpc { Accepted, NotFound, AlreadyAttached, GroupAlreadyFull };
enum class SendInvitesToGroupStatusGrpc { OK, AlreadySend, LocationIsNotAllowed };
enum class JoinMatchStatusGrpc { Ok, LocationIsLocked, MatchNotFound, MatchIsFull, JoinLimitReached };

// Forms a party by invitation.
class ICustomPartyGroupService : public virtual Object {
public:
    using IncomeInviteToGroupListener = Callback<void(const Model::Invite&)>;
    // Always the whole party, which may include the local player.
    using ChangeMembersListener = Callback<void(const std::vector<Core::UserId>&)>;

    virtual void AddIncomeInviteToGroupListener(IncomeInviteToGroupListener listener) = 0;
    virtual void AddChangeMembersListener(ChangeMembersListener listener) = 0;
    virtual Task<SendInviteStatusGrpc> SendInviteToGroupAsync(Core::UserId targetUserId,
                                                              Model::CustomPartyServiceGroupAttachment attachment) = 0;
    virtual Task<AcceptInviteStatusGrpc> AcceptInviteToGroupAsync(Model::InviteToGroupGuid inviteGuid) = 0;
    // Tells the listeners who is in the party, as after a restart.
    virtual Task<> RejoinGroupAsync() = 0;
    virtual Task<> LeaveGroupAsync() = 0;
};

struct SendInvitesToGroupResponse {
    SendInvitesToGroupStatusGrpc Status = SendInvitesToGroupStatusGrpc::OK;
    // The members who may not enter the location.
    std::vector<Core::UserId> InvalidUserGuids;
    // Of the request that is already running.
    double TimeLeftSeconds = 0;
};

// Brings a party into a location. A request reaches every member as an invitation, its sender too; unless somebody
// declines in time, each member's service then joins the match by itself.
class ICustomPartyMatchService : public virtual Object {
public:
    using DeclineAttachment = Model::CustomPartyServiceMatchDeclinedInviteAttachment;
    using IncomeInviteToMatchListener = Callback<void(const Model::InviteToMatch&)>;
    using MatchStartResultListener =
        Callback<void(const Model::ConnectionParams&, Core::LocationId, std::uint8_t tier, std::uint16_t rank)>;
    using OnMatchDeclineListener = Callback<void(const DeclineAttachment&)>;
    // Nobody declined the invitation, but this client did not get into the match.
    using JoinFailedListener = Callback<void(const Model::InviteToMatchGuid&)>;

    virtual Task<SendInvitesToGroupResponse> SendInviteAsync(Core::LocationId locationId, std::uint8_t locationTier,
                                                             std::uint16_t locationRank,
                                                             Model::CustomPartyServiceMatchAttachment attachment) = 0;
    virtual Task<> DeclineInviteAsync(Model::InviteToMatchGuid inviteGuid, DeclineAttachment declineAttachment) = 0;
    virtual void AddIncomeInviteListener(IncomeInviteToMatchListener listener) = 0;
    virtual void AddMatchStartResultListener(MatchStartResultListener listener) = 0;
    virtual void AddDeclineMatchListener(OnMatchDeclineListener listener) = 0;
    virtual void AddJoinFailedListener(JoinFailedListener listener) = 0;
    // Follows a member who is already in a match.
    virtual Task<JoinMatchStatusGrpc> JoinMatchAsync() = 0;
};

struct GetChatChannelResponse {
    std::optional<Model::ConnectionParams> Connection;
    bool IsGroupNotFound = false;

    bool IsError() const { return !Connection; }
};

// Finds this player's seat in the party's chat room.
class ICustomPartyChatService : public virtual Object {
public:
    virtual Task<GetChatChannelResponse> GetChatChannelAsync() = 0;
};

} // namespace Orvane::Services
