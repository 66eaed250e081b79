/*
 * Drives three popups around the party: an incoming invitation, a delayed leave and a request to
 * enter a location. Each one turns store snapshots into a small internal state in OnStateChanges
 * and starts its timer view there, and OnRender then puts the result on screen. The invitation and
 * the location request also compare their end time with the clock in OnLateFrame, since the
 * passing of time changes nothing in the store. Buttons answer by sending a message through
 * StaticGroup; the invitation clears its own state at once, while the other two popups wait for
 * the store to change.
 */
#include "client/party/custom_party_popups.h"

#include "core/container/static_group.h"
#include "core/numbers/numbers_utils.h"
#include "model/global_map/global_map_node_utils.h"
#include "platform/base/log.h"
#include "platform/base/text/format.h"
#include "platform/canvas/text/rich_text.h"
#include "ui/progress/cooldown_ui_component.h"

namespace Orvane::Client::Party {

void CustomPartyInvitePopupRootUIComponent::OnCreate() {
    acceptButton->OnClick.Subscribe(this, &CustomPartyInvitePopupRootUIComponent::OnAcceptClick);
    declineButton->OnClick.Subscribe(this, &CustomPartyInvitePopupRootUIComponent::OnDeclineClick);
    // Reads internalState rather than passing a plain false, so a popup made active before this
    // point is not hidden again.
    toggler->ForceSetVisible(internalState.IsActive);
}

void CustomPartyInvitePopupRootUIComponent::OnDefined() {
    // The end time of an invitation is counted from this config, so it has to be in place before
    // OnStateChanges shows the first one.
    UpdateInternalState()->Config = customPartyConfigRegistry->GetSingleton();
    UI::UpdateComponent(timerUIComponent)->TimeProvider = Handle<Core::ITimeProvider>(timeProvider.Lock());
}

void CustomPartyInvitePopupRootUIComponent::OnStateChanges() {
    const bool inParty = currentState.PartyState && Model::HasMembers(*currentState.PartyState);
    const bool showing = IsInvitationActive();
    const std::optional<Model::CustomPartyInvitation> waiting =
        currentState.InvitationsState ? Model::TryGetInvitation(*currentState.InvitationsState) : std::nullopt;
    const bool tutorialDone = currentState.TutorialState && currentState.TutorialState->IsTutorialCompleted;
    // An invitation already on show needs no tutorial check and no queue entry; only a new one
    // does. Being in a party hides it but leaves InvitationEndTime alone, so a later pass without
    // a party shows the same one again if its time is not over.
    const bool isActive = !inParty && (showing || (tutorialDone && waiting));
    // Past this point no invitation is running and the popup may open, which means that waiting
    // holds a value. Returning early for a running one also keeps its end time and timer from
    // starting again on later store changes.
    if (showing || !isActive) {
        UpdateInternalState()->IsActive = isActive;
        return;
    }
    const DateTime now = timeProvider->Current();
    {
        // The invitation and its end time are stored before the removal is dispatched: a pass set
        // off by the removal then finds this one running and does not take the next. With
        // InvitationPopupTime 30, an invitation shown at 12:00:00 ends at 12:00:30.
        const auto edit = UpdateInternalState();
        edit->IsActive = true;
        edit->Invitation = *waiting;
        edit->InvitationEndTime = now.AddSeconds(internalState.Config.InvitationPopupTime);
    }
    UI::UpdateComponent(timerUIComponent, {.IsActive = true,
                                           .StartTime = now,
                                           .EndTime = internalState.InvitationEndTime,
                                           .TimeProvider = Handle<Core::ITimeProvider>(timeProvider.Lock()),
                                           .PlayerState = currentState.PlayerState});
    Log::Info("Party invitation {0} shown", waiting->Id.Guid);
    // The next waiting invitation comes to the head of the queue while this one is shown.
    store->Dispatch(Model::CustomPartyInvitationRemovedEvent{});
}

void CustomPartyInvitePopupRootUIComponent::OnRender() {
    toggler->SetVisible(internalState.IsActive);
    if (!internalState.IsActive) {
        return;
    }
    const std::string& format = localizationProvider->GetLocalizedString(invitationTextId);
    text->SetText(FormatText(format, Canvas::Literal(internalState.Invitation.Name)));
}

// One that runs out unanswered sends nothing: the next waiting one is shown, or the popup hides.
void CustomPartyInvitePopupRootUIComponent::OnLateFrame() {
    if (internalState.IsActive && !IsInvitationActive()) {
        // The end time is back at its default once an invitation has been answered, so only one
        // that really ran out is logged.
        if (internalState.InvitationEndTime != DateTime()) {
            Log::Info("Party invitation {0} ran out unanswered", internalState.Invitation.Id.Guid);
        }
        HandleStateChange();
    }
}

void CustomPartyInvitePopupRootUIComponent::OnInvitationResult(Model::InvitationResult result) {
    // Sent first, since the message carries the invitation that the next lines wipe.
    Send<StaticGroup>(Model::CustomPartyInvitationResult{.Result = result, .Invitation = internalState.Invitation});
    {
        const auto edit = UpdateInternalState();
        edit->Invitation = {};
        // With the old end time left in place IsInvitationActive would stay true, and the answered
        // invitation would remain on show until its time was over.
        edit->InvitationEndTime = {};
    }
    HandleStateChange();
}

void CustomPartyLeavePopupRootUIComponent::OnCreate() {
    cancelButton->OnClick.Subscribe(this, &CustomPartyLeavePopupRootUIComponent::OnCancelClick);
    toggler->ForceSetVisible(internalState.IsActive);
}

void CustomPartyLeavePopupRootUIComponent::OnDefined() {
    UpdateInternalState()->Config = customPartyConfigRegistry->GetSingleton();
    UI::UpdateComponent(timerUIComponent)->TimeProvider = Handle<Core::ITimeProvider>(timeProvider.Lock());
}

void CustomPartyLeavePopupRootUIComponent::OnStateChanges() {
    const Model::CustomPartyState* party = currentState.PartyState ? currentState.PartyState.State.Get() : nullptr;
    const bool leaving = party && Model::HasMembers(*party) && Model::IsLeaving(*party);
    // Only a change of the leaving state goes further, so unrelated party updates do not restart
    // the countdown.
    if (internalState.IsActive == leaving) {
        return;
    }
    UpdateInternalState()->IsActive = leaving;
    if (!leaving) {
        return;
    }
    // LeaveTime is read only once leaving is true. The start is worked back from the end: with
    // LeavePartyTime 10 and an end at 12:00:30 it is 12:00:20, so a popup opened at 12:00:25
    // begins with half of the span gone.
    const DateTime end = *party->LeaveTime;
    UI::UpdateComponent(timerUIComponent, {.IsActive = true,
                                           .StartTime = end.AddSeconds(-internalState.Config.LeavePartyTime),
                                           .EndTime = end,
                                           .TimeProvider = Handle<Core::ITimeProvider>(timeProvider.Lock()),
                                           .PlayerState = currentState.PlayerState});
}

void CustomPartyLeavePopupRootUIComponent::OnRender() {
    toggler->SetVisible(internalState.IsActive);
}

void CustomPartyLeavePopupRootUIComponent::OnCancelClick() {
    // Does not hide the popup; that happens when OnStateChanges no longer finds the party leaving.
    Send<StaticGroup>(Model::CustomPartyLeaveCancel{});
}

void CustomPartyLocationRequestPopupRootUIComponent::OnCreate() {
    cancelButton->OnClick.Subscribe(this, &CustomPartyLocationRequestPopupRootUIComponent::OnCancelClick);
    toggler->ForceSetVisible(internalState.IsActive);
}

void CustomPartyLocationRequestPopupRootUIComponent::OnDefined() {
    UI::UpdateComponent(timerUIComponent)->TimeProvider = Handle<Core::ITimeProvider>(timeProvider.Lock());
}

void CustomPartyLocationRequestPopupRootUIComponent::OnStateChanges() {
    const Model::CustomPartyLocationIncomingRequestState* request =
        currentState.LocationRequestState ? currentState.LocationRequestState.State.Get() : nullptr;
    const bool inParty = currentState.PartyState && Model::HasMembers(*currentState.PartyState);
    const DateTime end = request ? request->StartTime.AddSeconds(Model::LocationRequestTime) : DateTime();
    // The end itself no longer counts as pending, which matches the >= in OnLateFrame: a request
    // that ends at 12:00:30 is over in both at exactly that time.
    const bool pending = inParty && request && Model::HasActiveRequest(*request) && end > timeProvider->Current();
    const std::optional<Core::GlobalMapNodeId> node =
        pending ? globalMapProvider->TryGetGlobalMapNodeByLocationId(request->LocationId) : std::nullopt;
    // A location without a node on the global map hides the popup even while the request runs, as
    // there is no entry to take the place name from.
    if (!pending || !node) {
        UpdateInternalState()->IsActive = false;
        return;
    }
    {
        const auto edit = UpdateInternalState();
        edit->IsActive = true;
        edit->EndTime = end;
        // Pointers into the registries, not copies. They are kept when the popup hides, so
        // IsActive has to be tested before they are used.
        edit->GlobalMapNodeEntry = &globalMapNodeRegistry->Get(*node);
        edit->GlobalMapNodeVisualEntry = &globalMapNodeVisualRegistry->Get(*node);
    }
    UI::UpdateComponent(timerUIComponent, {.IsActive = true,
                                           .StartTime = request->StartTime,
                                           .EndTime = end,
                                           .TimeProvider = Handle<Core::ITimeProvider>(timeProvider.Lock()),
                                           .PlayerState = currentState.PlayerState});
}

// "Ayla asks the party into Ember Crypt II": the member's name goes in as text, never as part of the format.
void CustomPartyLocationRequestPopupRootUIComponent::OnRender() {
    toggler->SetVisible(internalState.IsActive);
    if (!internalState.IsActive) {
        return;
    }
    // The dereference relies on IsActive, which OnStateChanges sets only with a request at hand.
    const Model::CustomPartyLocationIncomingRequestState& request = *currentState.LocationRequestState;
    const int tier =
        Model::GlobalMapNodeUtils::GetNodeTier(*globalMapProvider, request.LocationId, *restrictionsProvider);
    const std::string place =
        FormatText("{0} {1}", localizationProvider->GetLocalizedString(internalState.GlobalMapNodeVisualEntry->NameId),
                   Core::NumbersUtils::ToRoman(tier));
    text->SetText(FormatText(localizationProvider->GetLocalizedString(textId), Canvas::Literal(request.Name),
                             Canvas::Literal(place)));
}

// Hides after its seconds even when nothing in the store changes.
void CustomPartyLocationRequestPopupRootUIComponent::OnLateFrame() {
    if (internalState.IsActive && timeProvider->Current() >= internalState.EndTime) {
        // This pass finds the end no longer ahead and clears IsActive, which stops the check from
        // firing on later frames; the render then updates the toggler.
        HandleStateChange();
        ScheduleRender();
    }
}

void CustomPartyLocationRequestPopupRootUIComponent::OnCancelClick() {
    Send<StaticGroup>(Model::CancelCustomPartyLocationRequest{});
}

} // namespace Orvane::Client::Party
