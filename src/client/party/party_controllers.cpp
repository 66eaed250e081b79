/*
 * Carries the party between the two backend services and the store. Reports from the services come
 * in through listeners added in Init and become store events; the player's wishes come in as
 * handled events and become service calls. The store, not the controllers, keeps the members, the
 * leave time and the pending location request, so each decision is taken from the state at that
 * moment. Errors that the player should learn of are sent as events once a call has been answered.
 */
#include "client/party/party_controllers.h"

#include "platform/base/collections/ordered_set.h"
#include "platform/base/exception.h"
#include "platform/base/log.h"

namespace Orvane::Client::Party {
namespace {

using Model::InvitationError;

// A status without a case of its own gives nullopt, on which InviteAsync sends nothing.
std::optional<InvitationError> ErrorOf(Services::SendInviteStatusGrpc status) {
    switch (status) {
    case Services::SendInviteStatusGrpc::UserAlreadyAttached:
        return InvitationError::InGroup;
    case Services::SendInviteStatusGrpc::GroupIsFull:
        return InvitationError::GroupIsFull;
    default:
        return std::nullopt;
    }
}

std::optional<InvitationError> ErrorOf(Services::AcceptInviteStatusGrpc status) {
    switch (status) {
    case Services::AcceptInviteStatusGrpc::NotFound:
        return InvitationError::GroupNotFound;
    case Services::AcceptInviteStatusGrpc::AlreadyAttached:
        return InvitationError::InviteNotFound;
    case Services::AcceptInviteStatusGrpc::GroupAlreadyFull:
        return InvitationError::GroupIsFull;
    default:
        return std::nullopt;
    }
}

// What turns one list of members into another: the removals, then the additions.
StoreEvents MemberChanges(const std::vector<Core::UserId>& before, const OrderedSet<Core::UserId>& after) {
    // With 2 and 3 before and 3 and 4 after, the result is the removal of 2, then the addition of
    // 4; member 3 gets no event. Equal lists give no events at all.
    StoreEvents events;
    for (const Core::UserId member : before) {
        if (!after.Contains(member)) {
            events.push_back(Model::CustomPartyMemberRemovedEvent{.UserId = member});
        }
    }
    for (const Core::UserId member : after) {
        if (std::ranges::find(before, member) == before.end()) {
            events.push_back(Model::CustomPartyMemberAddedEvent{.UserId = member});
        }
    }
    return events;
}

} // namespace

void CustomPartyServiceController::Init() {
    service->AddChangeMembersListener({this, &CustomPartyServiceController::OnMembersChanged});
}

// Takes the full list of members, not a difference, and compares it with the store. A report that
// repeats what the store already holds therefore changes nothing, as when the backend confirms a
// leave that LeaveParty has already shown.
void CustomPartyServiceController::OnMembersChanged(const std::vector<Core::UserId>& members) {
    OrderedSet<Core::UserId> others;
    for (const Core::UserId member : members) {
        // The state holds the other members only, so the player's own id must not get in: a party
        // of one would otherwise look like one with members.
        if (member != userIdProvider->GetUserId()) {
            others.Add(member);
        }
    }
    Log::Info("Members changed {0}", others.size());
    // Without a state yet, the list before counts as empty and everyone reported is an addition.
    store->Dispatch(MemberChanges(partyState ? partyState->Members : std::vector<Core::UserId>(), others));
}

Task<> CustomPartyServiceController::InviteAsync(Core::UserId user) {
    const auto error = ErrorOf(co_await service->SendInviteToGroupAsync(user, {playerState->Name}));
    // The controller may have been destroyed while the answer was awaited, so IsAlive is asked
    // before anything is sent from it.
    if (error && IsAlive()) {
        Send(Model::CustomPartyInvitationError{.Error = *error});
    }
}

void CustomPartyInvitationController::Init() {
    service->AddIncomeInviteToGroupListener({this, &CustomPartyInvitationController::OnInvitationsReceived});
}

// Each invitation's arrival and answer is logged by its id, so that a player's report tells what became of it.
void CustomPartyInvitationController::OnInvitationsReceived(const Model::Invite& invite) {
    // A dropped invitation is only logged: it does not reach the store, and the service gets no
    // answer from here. A missing party state counts as being in no party, so the invitation is
    // then queued.
    if (partyState && HasMembers(*partyState)) {
        Log::Info("Party invitation {0} received in a party: dropped", invite.InviteGuid.Guid);
        return;
    }
    Log::Info("Party invitation {0} received", invite.InviteGuid.Guid);
    store->Dispatch(Model::CustomPartyInvitationAddedEvent{.Invitation{invite.Attachment.Name, invite.InviteGuid}});
}

void CustomPartyInvitationController::OnInvitationResult(const Model::CustomPartyInvitationResult& answer) {
    // One answer gives up all the invitations that still wait.
    store->Dispatch(Model::CustomPartyInvitationsClearedEvent{});
    // Only an acceptance goes on to the service; a refusal ends with the clearing above. Any other
    // result throws, though by then the waiting invitations have been cleared.
    if (answer.Result == Model::InvitationResult::Accepted) {
        Log::Info("Party invitation {0} accepted", answer.Invitation.Id.Guid);
        AcceptAsync(answer.Invitation.Id);
    } else if (answer.Result == Model::InvitationResult::Cancelled) {
        Log::Info("Party invitation {0} declined", answer.Invitation.Id.Guid);
    } else {
        throw ArgumentException("Unknown invitation result {0}", static_cast<int>(answer.Result));
    }
}

Task<> CustomPartyInvitationController::AcceptAsync(Model::InviteToGroupGuid invitation) {
    // Success needs no event from here: the new members arrive through
    // CustomPartyServiceController::OnMembersChanged.
    const Services::AcceptInviteStatusGrpc status = co_await service->AcceptInviteToGroupAsync(invitation);
    Log::Info("Party invitation {0} answered by the backend: {1}", invitation.Guid, static_cast<int>(status));
    const auto error = ErrorOf(status);
    if (error && IsAlive()) {
        Send(Model::CustomPartyInvitationError{.Error = *error});
    }
}

void CustomPartyLeaveController::OnLateFrame() {
    // The time is read only after IsLeaving holds, so IsLeaving must not be true while LeaveTime
    // is empty.
    if (IsLeaving(*partyState) && *partyState->LeaveTime <= timeProvider->Current()) {
        LeaveParty();
    }
}

void CustomPartyLeaveController::OnCustomPartyLeaveRaised(const Model::TryLeaveCustomParty& request) {
    if (request.IsImmediately) {
        LeaveParty();
        return;
    }
    // With a LeavePartyTime of 10, a request at 12:00:00 stores 12:00:10, and the first late frame
    // at or after that moment leaves. Asking again in the meantime dispatches a new time, counted
    // from the later request.
    const DateTime leaveTime = timeProvider->Current().AddSeconds(config.LeavePartyTime);
    store->Dispatch(Model::CustomPartyLeaveTimeChangedEvent{.LeaveTime = leaveTime});
}

void CustomPartyLeaveController::OnCustomPartyLeaveCancelled(const Model::CustomPartyLeaveCancel&) {
    store->Dispatch(Model::CustomPartyLeaveTimeChangedEvent::CancelLeaving());
}

// The party is shown as left at once, whatever the backend will answer.
void CustomPartyLeaveController::LeaveParty() {
    service->LeaveGroupAsync();
    // An empty list after the change turns every current member into a removal.
    store->Dispatch(MemberChanges(partyState->Members, {}));
    // Takes back the leave time as well, also when an immediate leave overtakes a delayed one. A
    // time left in the past could make OnLateFrame leave again on the next frame.
    store->Dispatch(Model::CustomPartyLeaveTimeChangedEvent::CancelLeaving());
}

void CustomPartyLocationRequestController::Init() {
    matchService->AddIncomeInviteListener({this, &CustomPartyLocationRequestController::OnInviteReceived});
    matchService->AddDeclineMatchListener({this, &CustomPartyLocationRequestController::OnMatchDeclined});
    matchService->AddJoinFailedListener({this, &CustomPartyLocationRequestController::OnJoinFailed});
}

// The request is taken by value, so that the coroutine has its own copy and does not depend on the
// event that the handler got by reference.
Task<> CustomPartyLocationRequestController::SendInviteAsync(Model::CustomPartyMatchmakingRequest request) {
    const auto response = co_await matchService->SendInviteAsync(request.LocationId, request.LocationTier,
                                                                 request.LocationRank, {playerState->Name});
    if (!IsAlive()) {
        co_return;
    }
    // Only these two refusals are passed on: the first with the seconds still to wait, the second
    // with the users who may not enter. Other statuses end here without an event.
    if (response.Status == Services::SendInvitesToGroupStatusGrpc::AlreadySend) {
        Send(Model::CustomPartyMatchIsPendingResponse{.SecondsLeft = response.TimeLeftSeconds});
    } else if (response.Status == Services::SendInvitesToGroupStatusGrpc::LocationIsNotAllowed) {
        Send(Model::CustomPartyLocationIsNotAllowedToEnter{.InvalidUserGuids = response.InvalidUserGuids});
    }
}

void CustomPartyLocationRequestController::OnInviteReceived(const Model::InviteToMatch& invite) {
    Log::Info("Match invite received {0} - {1} - {2} - {3}", invite.Attachment.Name, invite.Location.Value,
              invite.LocationTier, invite.LocationRank);
    // StartTime is the moment of arrival by this client's time provider, not a time taken from the
    // invitation. Id is kept so that a refusal or a failed join can be matched to this request.
    store->Dispatch(Model::CustomPartyLocationIncomingRequestAddedEvent{.LocationId = invite.Location,
                                                                        .LocationTier = invite.LocationTier,
                                                                        .LocationRank = invite.LocationRank,
                                                                        .Name = invite.Attachment.Name,
                                                                        .StartTime = timeProvider->Current(),
                                                                        .Id = invite.InviteGuid});
}

void CustomPartyLocationRequestController::OnLocationRequestDeclined(const Model::CancelCustomPartyLocationRequest&) {
    if (IsRequestPending()) {
        // The id is read from the state before ClearRequest empties the request; in the other
        // order the refusal could go out without it.
        matchService->DeclineInviteAsync(locationRequestState->Id, {playerState->Name});
        ClearRequest();
    }
}

void CustomPartyLocationRequestController::OnMatchDeclined(
    const Model::CustomPartyServiceMatchDeclinedInviteAttachment& attachment) {
    Log::Info("Match declined");
    // The attachment is used only for a name and no invitation id comes with it, so the request is
    // cleared without a comparison, unlike in OnJoinFailed.
    ClearRequest();
    Send(Model::CustomPartyMatchDeclined{.Name = attachment.Name});
}

// A pending request blocks the exits of the location, so it must not outlive its invitation.
void CustomPartyLocationRequestController::OnJoinFailed(const Model::InviteToMatchGuid& invitation) {
    // The id must match, so that a late failure of an earlier invitation does not clear a newer
    // request.
    if (IsRequestPending() && locationRequestState->Id == invitation) {
        ClearRequest();
    }
}

void CustomPartyLocationRequestController::OnCustomPartyChange(const StateChanged<Model::CustomPartyState>& change) {
    // A request makes no sense once the last other member is gone. The test is on the stored id
    // rather than on IsRequestPending, so a request with an id is cleared even if HasActiveRequest
    // no longer counts it.
    if (!HasMembers(*change.State) && locationRequestState && !locationRequestState->Id.Guid.IsEmpty()) {
        ClearRequest();
    }
}

} // namespace Orvane::Client::Party
