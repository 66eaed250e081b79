/*
 * Plays the party backend locally: requests are answered from chance or with a fixed status, and
 * the public helpers raise the events that other players would cause. The group stub keeps the
 * member list, and AddMember and RemoveMember pass it to the listener after changing it. The match
 * stub keeps no match state and turns a request straight into an invitation. A listener that is
 * not set is skipped, so events raised before it is added are lost.
 */
#include "services/party/party_service_stubs.h"

#include "platform/base/async/waits.h"
#include "platform/base/random/random.h"

namespace Orvane::Services {
namespace {

constexpr float GroupAnswerSeconds = 0.25f;
constexpr float MatchAnswerSeconds = 0.1f;
constexpr float SureSuccessChance = 0.33f;

// The first status is the success, and also takes part in the even draw among all of them.
template <class Status>
Status GetRandomResult(std::initializer_list<Status> statuses) {
    Random& random = Random::Shared();
    const bool isSure = SureSuccessChance > random.NextFloat();
    // The list must not be empty. Since the sure share adds to the even draw, three statuses give
    // the first about 0.33 + 0.67 / 3 = 0.55, and four give it about 0.50.
    return statuses.begin()[isSure ? 0 : random.Next(static_cast<int>(statuses.size()))];
}

} // namespace

Task<SendInviteStatusGrpc>
CustomPartyGroupServiceStub::SendInviteToGroupAsync(Core::UserId targetUserId,
                                                    Model::CustomPartyServiceGroupAttachment) {
    using enum SendInviteStatusGrpc;
    co_await DelayRealTime(GroupAnswerSeconds);
    const SendInviteStatusGrpc status = GetRandomResult({Sent, UserAlreadyAttached, GroupIsFull});
    // Only a sent invitation changes the party; the two refusals leave the members as they were.
    if (status == Sent) {
        AddMember(targetUserId);
    }
    co_return status;
}

// Answers without a delay and leaves the member list alone, even when the answer is Accepted.
Task<AcceptInviteStatusGrpc> CustomPartyGroupServiceStub::AcceptInviteToGroupAsync(Model::InviteToGroupGuid) {
    using enum AcceptInviteStatusGrpc;
    co_return GetRandomResult({Accepted, NotFound, AlreadyAttached, GroupAlreadyFull});
}

Task<> CustomPartyGroupServiceStub::LeaveGroupAsync() {
    // Empties the list without telling the listener, unlike RemoveMember.
    members.clear();
    return {};
}

void CustomPartyGroupServiceStub::CreateInvitation(
    const Model::CustomPartyServiceGroupAttachment& groupAttachment) const {
    if (incomeInviteEvent) {
        incomeInviteEvent({{Guid::New()}, groupAttachment});
    }
}

void CustomPartyGroupServiceStub::AddMember(Core::UserId userId) {
    // Keeps each user in the list once; adding a present member neither changes the list nor tells
    // the listener.
    if (std::ranges::find(members, userId) == members.end()) {
        members.push_back(userId);
        TellOfMembers();
    }
}

void CustomPartyGroupServiceStub::RemoveMember(Core::UserId userId) {
    // Erasing an absent user does nothing, yet the listener is still told.
    std::erase(members, userId);
    TellOfMembers();
}

void CustomPartyGroupServiceStub::TellOfMembers() const {
    if (changeMemberEvent) {
        // A copy, because the listener may leave the party.
        changeMemberEvent(std::vector(members));
    }
}

Task<SendInvitesToGroupResponse>
CustomPartyMatchServiceStub::SendInviteAsync(Core::LocationId locationId, std::uint8_t locationTier,
                                             std::uint16_t locationRank,
                                             Model::CustomPartyServiceMatchAttachment attachment) {
    co_await DelayRealTime(MatchAnswerSeconds);
    // Runs before the response is returned, so the listener has the invitation before the sender
    // sees OK.
    CreateMatchInvitation(locationId, locationTier, locationRank, attachment);
    co_return SendInvitesToGroupResponse{.Status = SendInvitesToGroupStatusGrpc::OK};
}

void CustomPartyMatchServiceStub::CreateMatchInvitation(
    Core::LocationId locationId, std::uint8_t locationTier, std::uint16_t locationRank,
    const Model::CustomPartyServiceMatchAttachment& attachment) const {
    if (incomeInviteListener) {
        incomeInviteListener({locationId, locationTier, locationRank, {Guid::New()}, attachment});
    }
}

void CustomPartyMatchServiceStub::DeclineMatch(const DeclineAttachment& attachment) const {
    if (matchDeclineListener) {
        matchDeclineListener(attachment);
    }
}

} // namespace Orvane::Services
