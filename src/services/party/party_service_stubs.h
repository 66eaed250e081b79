#pragma once

#include "services/party/party_services.h"

namespace Orvane::Services {

// The party of local play, where chance stands in for the backend and the other players. Each kind of listener has
// one place, so a new one replaces the old.
class CustomPartyGroupServiceStub final : public ICustomPartyGroupService {
public:
    void AddIncomeInviteToGroupListener(IncomeInviteToGroupListener listener) override {
        incomeInviteEvent = std::move(listener);
    }
    void AddChangeMembersListener(ChangeMembersListener listener) override { changeMemberEvent = std::move(listener); }
    // A player whom the invitation reaches joins at once.
    Task<SendInviteStatusGrpc> SendInviteToGroupAsync(Core::UserId targetUserId,
                                                      Model::CustomPartyServiceGroupAttachment attachment) override;
    Task<AcceptInviteStatusGrpc> AcceptInviteToGroupAsync(Model::InviteToGroupGuid inviteGuid) override;
    Task<> RejoinGroupAsync() override { return {}; }
    Task<> LeaveGroupAsync() override;

    // These play the other side.
    void CreateInvitation(const Model::CustomPartyServiceGroupAttachment& groupAttachment) const;
    void AddMember(Core::UserId userId);
    void RemoveMember(Core::UserId userId);

private:
    void TellOfMembers() const;

    std::vector<Core::UserId> members;
    ChangeMembersListener changeMemberEvent;
    IncomeInviteToGroupListener incomeInviteEvent;
};

// A location request comes back as an invitation, and no match is ever joined: the local entrance takes it from there.
class CustomPartyMatchServiceStub final : public ICustomPartyMatchService {
public:
    Task<SendInvitesToGroupResponse> SendInviteAsync(Core::LocationId locationId, std::uint8_t locationTier,
                                                     std::uint16_t locationRank,
                                                     Model::CustomPartyServiceMatchAttachment attachment) override;
    Task<> DeclineInviteAsync(Model::InviteToMatchGuid, DeclineAttachment) override { return {}; }
    void AddIncomeInviteListener(IncomeInviteToMatchListener listener) override {
        incomeInviteListener = std::move(listener);
    }
    void AddMatchStartResultListener(MatchStartResultListener) override {}
    void AddDeclineMatchListener(OnMatchDeclineListener listener) override {
        matchDeclineListener = std::move(listener);
    }
    void AddJoinFailedListener(JoinFailedListener) override {}
    Task<JoinMatchStatusGrpc> JoinMatchAsync() override { co_return JoinMatchStatusGrpc::MatchNotFound; }

    // These play the other side.
    void CreateMatchInvitation(Core::LocationId locationId, std::uint8_t locationTier, std::uint16_t locationRank,
                               const Model::CustomPartyServiceMatchAttachment& attachment) const;
    void DeclineMatch(const DeclineAttachment& attachment) const;

private:
    OnMatchDeclineListener matchDeclineListener;
    IncomeInviteToMatchListener incomeInviteListener;
};

} // namespace Orvane::Services
