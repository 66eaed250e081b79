/*
 * Declares the controllers that stand between the party services, the store and the player's
 * actions. Methods named in ORVANE_HANDLERS answer events, while the remaining listeners are added
 * to the services in Init. The controllers do not call one another: they meet in the store, where
 * one writes the members and the others read them to drop an invitation, end a party or clear a
 * request.
 */
#pragma once

#include "core/container/object_component.h"
#include "core/store/store.h"
#include "core/time/time_provider_interface.h"
#include "model/party/custom_party_events.h"
#include "model/user/user_storage.h"
#include "rules/party/custom_party_config_registry.h"
#include "services/party/party_services.h"
#include "state/player/player_state.h"

namespace Orvane::Client::Party {

// Keeps the party's members in the store, and sends the player's invitations.
class CustomPartyServiceController final : public ObjectComponent {
    void Init() override;
    void OnMembersChanged(const std::vector<Core::UserId>& members);
    // Does not wait for the answer; a refusal comes back later as a CustomPartyInvitationError.
    void OnSendInvitation(const Model::SendCustomPartyInvitation& invitation) { InviteAsync(invitation.UserId); }
    Task<> InviteAsync(Core::UserId user);

    Need<IStore> store;
    Need<Services::ICustomPartyGroupService> service;
    Need<State::PlayerState> playerState;
    Need<Model::IUserIdProvider> userIdProvider;
    // May be missing; OnMembersChanged then starts from an empty list.
    Optional<Model::CustomPartyState> partyState;

    ORVANE_FIELDS(store, service, playerState, userIdProvider, partyState)
    ORVANE_HANDLERS(OnSendInvitation)
};

// Queues the invitations of other players, and passes on the answer.
class CustomPartyInvitationController final : public ObjectComponent {
    void Init() override;
    void OnInvitationsReceived(const Model::Invite& invite);
    void OnInvitationResult(const Model::CustomPartyInvitationResult& answer);
    Task<> AcceptAsync(Model::InviteToGroupGuid invitation);

    Need<IStore> store;
    Need<Services::ICustomPartyGroupService> service;
    Optional<Model::CustomPartyState> partyState;

    ORVANE_FIELDS(store, service, partyState)
    ORVANE_HANDLERS(OnInvitationResult)
};

// Leaves the party, at once or after a delay in which the player may change their mind.
class CustomPartyLeaveController final : public ObjectComponent {
public:
    // Runs the delay by comparing times each frame, so there is no timer to stop: cancelling only
    // has to change the leave time in the store.
    void OnLateFrame() override;

private:
    // The configuration is read once, so a delay already counted and those to come use the values
    // found at this point.
    void Init() override { config = registry->GetSingleton(); }
    void OnCustomPartyLeaveRaised(const Model::TryLeaveCustomParty& request);
    void OnCustomPartyLeaveCancelled(const Model::CustomPartyLeaveCancel&);
    void LeaveParty();

    Need<IStore> store;
    Need<Rules::CustomPartyConfigRegistry> registry;
    Need<Model::CustomPartyState> partyState;
    Need<Services::ICustomPartyGroupService> service;
    Need<Core::ITimeProvider> timeProvider;
    // Filled by Init rather than through ORVANE_FIELDS, so it holds no loaded values before that.
    Rules::CustomPartyConfigEntry config;

    ORVANE_FIELDS(store, registry, partyState, service, timeProvider)
    ORVANE_HANDLERS(OnCustomPartyLeaveRaised, OnCustomPartyLeaveCancelled)
};

// Asks the party into a location, and keeps the pending request of any member in the store.
class CustomPartyLocationRequestController final : public ObjectComponent {
    void Init() override;
    // The outcome is not awaited here; SendInviteAsync reports refusals by events.
    void OnLocationRequestCreated(const Model::CustomPartyMatchmakingRequest& request) { SendInviteAsync(request); }
    Task<> SendInviteAsync(Model::CustomPartyMatchmakingRequest request);
    void OnInviteReceived(const Model::InviteToMatch& invite);
    void OnLocationRequestDeclined(const Model::CancelCustomPartyLocationRequest&);
    void OnMatchDeclined(const Model::CustomPartyServiceMatchDeclinedInviteAttachment& attachment);
    void OnJoinFailed(const Model::InviteToMatchGuid& invitation);
    void OnCustomPartyChange(const StateChanged<Model::CustomPartyState>& change);
    // False when there is no request state, so callers may read the state once this holds.
    bool IsRequestPending() const { return locationRequestState && HasActiveRequest(*locationRequestState); }
    // Changes only the store. Telling the others of a refusal is a separate step, which
    // OnLocationRequestDeclined takes first.
    void ClearRequest() { store->Dispatch(Model::CustomPartyLocationIncomingRequestClearedEvent{}); }

    Need<IStore> store;
    Need<Model::CustomPartyState> partyState;
    Need<Core::ITimeProvider> timeProvider;
    Need<State::PlayerState> playerState;
    Need<Services::ICustomPartyMatchService> matchService;
    // Optional, so it is checked before each use, either by IsRequestPending or directly.
    Optional<Model::CustomPartyLocationIncomingRequestState> locationRequestState;

    ORVANE_FIELDS(store, partyState, timeProvider, playerState, matchService, locationRequestState)
    ORVANE_HANDLERS(OnLocationRequestCreated, OnLocationRequestDeclined, OnCustomPartyChange)
};

} // namespace Orvane::Client::Party
