/*
 * Declares three party popups, each with the snapshots it reads from the store and the state it
 * works out for itself. OnStateChanges derives the internal state from the current one, and
 * OnRender puts it on screen. The invitation and location request popups also override OnLateFrame
 * because they end by the clock; the leave popup ends only when the party state says so.
 */
#pragma once

#include "configuration/localization/localization_provider.h"
#include "core/time/time_provider_interface.h"
#include "model/party/custom_party_events.h"
#include "model/party/custom_party_states.h"
#include "model/reputation/restrictions_provider_interface.h"
#include "platform/canvas/button.h"
#include "platform/canvas/text.h"
#include "rules/client_core/location_visual_registries.h"
#include "rules/global_map/global_map_provider.h"
#include "rules/global_map/node_registry.h"
#include "rules/locations/location_registry.h"
#include "rules/party/custom_party_config_registry.h"
#include "state/diaries/diaries_state.h"
#include "state/player/player_state.h"
#include "state/tutorial/tutorial_state.h"
#include "ui/core/root_ui_component.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::UI {
// A declaration is enough, as this header names the timer only as the argument of a Handle; code
// that updates the timer needs the full type.
class ProgressTimerUIComponent;
}

namespace Orvane::Client::Party {

// An empty InvitationsState or TutorialState keeps a new invitation from opening, while an empty
// PartyState counts as being in no party.
struct CustomPartyInvitePopupCurrentState {
    Snapshot<Model::CustomPartyInvitationsState> InvitationsState;
    Snapshot<Model::CustomPartyState> PartyState;
    Snapshot<State::TutorialState> TutorialState;
    Snapshot<State::PlayerState> PlayerState;
};

// IsActive alone does not tell whether the invitation is still running: it stays true past the end
// time until OnLateFrame notices.
struct CustomPartyInvitePopupInternalState {
    bool IsActive = false;
    // Taken out of the queue while it is shown.
    Model::CustomPartyInvitation Invitation;
    // The default value means that no invitation is running; an answer sets it back to that.
    DateTime InvitationEndTime;
    // Copied from the registry in OnDefined. InvitationPopupTime is the number of seconds that an
    // invitation stays up.
    Rules::CustomPartyConfigEntry Config;
};

// Another player's invitation, with its countdown: shown to a player in no party once the tutorial is over, one
// invitation after the other.
class CustomPartyInvitePopupRootUIComponent final
    : public UI::RootUIComponent<CustomPartyInvitePopupCurrentState, CustomPartyInvitePopupInternalState> {
public:
    void OnAcceptClick() { OnInvitationResult(Model::InvitationResult::Accepted); }
    // Declining is reported as Cancelled and, like accepting, ends the invitation at once so that
    // the next one can follow.
    void OnDeclineClick() { OnInvitationResult(Model::InvitationResult::Cancelled); }
    // Depends on the end time alone, not on IsActive, so an invitation hidden by a party still
    // counts until its end. The end is excluded: one that ends at 12:00:30 is over at 12:00:30.
    bool IsInvitationActive() const { return timeProvider->Current() < internalState.InvitationEndTime; }

private:
    void OnCreate() override;
    void OnDefined() override;
    void OnStateChanges() override;
    void OnRender() override;
    void OnLateFrame() override;
    void OnInvitationResult(Model::InvitationResult result);

    Need<Core::ITimeProvider> timeProvider;
    Need<Rules::CustomPartyConfigRegistry> customPartyConfigRegistry;
    Need<Configuration::ILocalizationProvider> localizationProvider;

    Handle<UI::ViewToggler> toggler;
    Handle<UI::ProgressTimerUIComponent> timerUIComponent;
    Handle<Canvas::Text> text;
    Handle<Canvas::Button> acceptButton;
    Handle<Canvas::Button> declineButton;
    // Format with one argument, the name from the invitation.
    Core::UILocalizationId invitationTextId;

    ORVANE_FIELDS(timeProvider, customPartyConfigRegistry, localizationProvider, toggler, timerUIComponent, text,
                  acceptButton, declineButton, invitationTextId)
    ORVANE_METHODS(OnAcceptClick, OnDeclineClick)
};

// A missing party, or one without members, counts as not leaving.
struct CustomPartyLeavePopupCurrentState {
    Snapshot<Model::CustomPartyState> PartyState;
    Snapshot<State::PlayerState> PlayerState;
};

struct CustomPartyLeavePopupInternalState {
    bool IsActive = false;
    // LeavePartyTime gives the start of the countdown; its end comes from the party state.
    Rules::CustomPartyConfigEntry Config;
};

// The countdown of a delayed leave, which the player may still cancel.
class CustomPartyLeavePopupRootUIComponent final
    : public UI::RootUIComponent<CustomPartyLeavePopupCurrentState, CustomPartyLeavePopupInternalState> {
public:
    void OnCancelClick();

private:
    void OnCreate() override;
    void OnDefined() override;
    void OnStateChanges() override;
    void OnRender() override;

    Need<Rules::CustomPartyConfigRegistry> customPartyConfigRegistry;
    Need<Core::ITimeProvider> timeProvider;

    Handle<UI::ViewToggler> toggler;
    Handle<UI::ProgressTimerUIComponent> timerUIComponent;
    Handle<Canvas::Button> cancelButton;

    ORVANE_FIELDS(customPartyConfigRegistry, timeProvider, toggler, timerUIComponent, cancelButton)
    ORVANE_METHODS(OnCancelClick)
};

// The popup needs both a party with members and an active request; when either is missing it
// hides.
struct CustomPartyLocationRequestPopupCurrentState {
    Snapshot<Model::CustomPartyState> PartyState;
    Snapshot<Model::CustomPartyLocationIncomingRequestState> LocationRequestState;
    Snapshot<State::PlayerState> PlayerState;
};

struct CustomPartyLocationRequestPopupInternalState {
    bool IsActive = false;
    // Not owned: points at an entry of the node registry. Null until a request is first shown, and
    // left as it was when the popup hides.
    const Rules::GlobalMapNodeEntry* GlobalMapNodeEntry = nullptr;
    const Rules::GlobalMapNodeVisualEntry* GlobalMapNodeVisualEntry = nullptr;
    // Start of the request plus Model::LocationRequestTime in seconds, kept so that OnLateFrame
    // can check the clock without working through the request again.
    DateTime EndTime;
};

// A member asks the party into a location: where, who, and the seconds left to decline.
class CustomPartyLocationRequestPopupRootUIComponent final
    : public UI::RootUIComponent<CustomPartyLocationRequestPopupCurrentState,
                                 CustomPartyLocationRequestPopupInternalState> {
public:
    void OnCancelClick();

private:
    void OnCreate() override;
    void OnDefined() override;
    void OnStateChanges() override;
    void OnRender() override;
    void OnLateFrame() override;

    Need<Core::ITimeProvider> timeProvider;
    Need<Rules::LocationRegistry> locationRegistry;
    Need<Rules::GlobalMapNodeRegistry> globalMapNodeRegistry;
    Need<Rules::GlobalMapNodeVisualRegistry> globalMapNodeVisualRegistry;
    // Finds the node for the requested location, which may not exist, and is also passed to the
    // tier lookup.
    Need<Rules::GlobalMapProvider> globalMapProvider;
    Need<Model::IReputationRestrictionsProvider> restrictionsProvider;
    Need<State::DiariesState> diariesState;
    Need<Configuration::ILocalizationProvider> localizationProvider;

    Handle<UI::ViewToggler> toggler;
    Handle<UI::ProgressTimerUIComponent> timerUIComponent;
    Handle<Canvas::Text> text;
    Handle<Canvas::Button> cancelButton;
    // Format with two arguments: {0} is the member's name, {1} the place with its tier.
    Core::UILocalizationId textId;

    ORVANE_FIELDS(timeProvider, locationRegistry, globalMapNodeRegistry, globalMapNodeVisualRegistry, globalMapProvider,
                  restrictionsProvider, diariesState, localizationProvider, toggler, timerUIComponent, text,
                  cancelButton, textId)
    ORVANE_METHODS(OnCancelClick)
};

} // namespace Orvane::Client::Party
