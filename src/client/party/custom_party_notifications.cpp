/*
 * Tells the player what happens in the party, as chat notices, a dialog or a pop-up at the bottom
 * of the screen. Handlers take member names from the entries or from the event, put them into
 * configured texts and dispatch the result to the store. Init must come first, since it fills the
 * configuration that the handlers read and records whether a party already exists. The location
 * handler relies on the entry still holding the values from before the change.
 */
#include "client/party/custom_party_notifications.h"

#include "core/numbers/numbers_utils.h"
#include "model/chat/chat_state.h"
#include "model/dialogs/yes_no_notification.h"
#include "model/popups/popup_state.h"
#include "platform/base/log.h"
#include "platform/base/math/scalar.h"
#include "platform/base/text/format.h"
#include "platform/canvas/text/rich_text.h"

namespace Orvane::Client::Party {

void CustomPartyNotificationsController::Init() {
    config = notificationsRegistry->GetSingleton();
    // Starting from the present state keeps the first party change from being compared with a
    // value that was never true.
    inGroup = Model::HasMembers(*customPartyState);
}

bool CustomPartyNotificationsController::IsPartyMember(Core::UserId userId) const {
    return std::ranges::find(customPartyState->Members, userId) != customPartyState->Members.end();
}

// Null means either that there is no members state or that the user has no entry. The pointer
// leads into the map, so it must not be kept beyond the entry's life.
const CustomPartyMemberState* CustomPartyNotificationsController::TryGetMemberState(Core::UserId userId) const {
    return membersState ? membersState->MemberStates.Find(userId) : nullptr;
}

// The chat shows a notice as literal text, so a member's name goes in as it is.
template <class... Arguments>
void CustomPartyNotificationsController::SendChatMessage(const Rules::CustomPartyNotificationConfig& notification,
                                                         const Arguments&... arguments) {
    std::string text = FormatText(Text(notification.TextFormatId), arguments...);
    store->Dispatch(
        Model::ChatMessageAddedEvent{{.ChannelId = config.ChannelId},
                                     Ref<const Model::ChatNotificationMessage>(MakeRef<Model::ChatNotificationMessage>(
                                         std::move(text), notification.StyleId))});
}

void CustomPartyNotificationsController::OnMemberAdded(const CustomPartyMemberStateAddedEvent& added) {
    // Entries can also be added for the battle party; those users are not in the custom party's
    // list and get no notice.
    if (IsPartyMember(added.UserId)) {
        SendChatMessage(config.MemberJoined, added.MemberState.Name);
    }
}

void CustomPartyNotificationsController::OnMemberRemoved(const Model::CustomPartyMemberRemovedEvent& removed) {
    // The name comes from the entry, so a member whose entry is already gone, or was never loaded,
    // leaves without a notice. The entry itself is removed by a separate event,
    // CustomPartyMemberStateRemovedEvent.
    if (const CustomPartyMemberState* member = TryGetMemberState(removed.UserId)) {
        SendChatMessage(config.MemberLeft, member->Name);
    }
}

// A member who only went to the map keeps the location it left, and is told of once.
void CustomPartyNotificationsController::OnMemberLocationChanged(const CustomPartyMemberLocationChangedEvent& changed) {
    const CustomPartyMemberState* member = TryGetMemberState(changed.UserId);
    if (!IsPartyMember(changed.UserId) || !member) {
        return;
    }
    // This is a reference into the entry, not a copy. Were the change applied before this point,
    // both sides would be equal and the method would return below without a notice.
    const CustomPartyMemberLocationState& before = member->LocationState;
    if (before.LocationId == changed.LocationId && before.OnGlobalMap == changed.OnGlobalMap) {
        return;
    }
    // The member must have gone to the map from the group location where the player still is. If
    // both are in location 12 and the member's change is 12 with OnGlobalMap true, this notice is
    // sent and the equal ids then end the method.
    if (changed.OnGlobalMap && !playerLocationState->IsGlobalMapActive &&
        before.LocationId == playerLocationState->CurrentLocationId) {
        const Rules::LocationEntry* location = locationRegistry->TryGet(before.LocationId);
        if (location && Rules::IsGroupLocation(*location)) {
            SendChatMessage(config.MemberLeftLocation, member->Name);
        }
    }
    // Coming back from the map to the same location also ends here, without a notice.
    if (changed.LocationId == before.LocationId) {
        return;
    }
    // A location that belongs to no node on the global map has no place name or tier to tell, so
    // it is passed over.
    const std::optional<Core::GlobalMapNodeId> node =
        globalMapProvider->TryGetGlobalMapNodeByLocationId(changed.LocationId);
    if (!node) {
        return;
    }
    const std::string& place = Text(nodeVisualRegistry->Get(*node).NameId);
    // The tier is written as a Roman numeral: 4 appears as IV.
    SendChatMessage(config.MemberLocationChanged, member->Name, place,
                    Core::NumbersUtils::ToRoman(restrictionsProvider->GetNodeTier(*node)));
}

// The name travels in the event, so no member entry is needed.
void CustomPartyNotificationsController::OnMatchDeclined(const Model::CustomPartyMatchDeclined& declined) {
    SendChatMessage(config.MemberCancelLocationRequest, declined.Name);
}

// Only the party becoming empty is told.
void CustomPartyNotificationsController::OnGroupStateChanged(const StateChanged<Model::CustomPartyState>& changed) {
    const bool hasMembers = Model::HasMembers(*changed.State);
    // A change that leaves the answer of HasMembers as it was, such as one member replacing
    // another, ends here. The stored flag is what limits the disbanded notice to one for each time
    // the party empties.
    if (hasMembers == inGroup) {
        return;
    }
    inGroup = hasMembers;
    if (!hasMembers) {
        SendChatMessage(config.GroupDisbanded);
    }
}

bool CustomPartyNotificationsController::TryGetExistingMemberName(const std::vector<Core::UserId>& users,
                                                                  std::string& name) const {
    // The first listed user with an entry gives the name; when none has one, name is left as the
    // caller set it.
    for (const Core::UserId user : users) {
        if (const CustomPartyMemberState* member = TryGetMemberState(user)) {
            name = member->Name;
            return true;
        }
    }
    return false;
}

// The dialog's text is the configuration's markup, and the member's name goes into it as literal text.
void CustomPartyNotificationsController::OnLocationIsNotAllowedToEnter(
    const Model::CustomPartyLocationIsNotAllowedToEnter& refused) {
    if (!membersState) {
        return;
    }
    const Rules::LocationIsNotAvailableConfig& texts = config.LocationIsNotAvailable;
    std::string name;
    Core::UILocalizationId body = texts.BodyFormatId;
    if (!TryGetExistingMemberName(refused.InvalidUserGuids, name)) {
        // The name stays empty in this case, so a different body text is chosen.
        body = texts.UnknownUserBodyFormatId;
        Log::Warning("Custom member name is not found");
    }
    // The dialog's buttons carry swapped roles: the apply button shows the cancel text and has no
    // handler set here, while the cancel button shows the leave text and runs LeaveParty.
    // Exchanging the texts alone would make the wrong button leave the party.
    store->Dispatch(Model::YesNoNotificationParametersChangedEvent{
        .Parameters = {.HeaderValue = Text(texts.HeaderId),
                       .DescriptionValue = FormatText(Text(body), Canvas::Literal(name)),
                       .ApplyButtonText = Text(texts.CancelButtonId),
                       .CancelButtonText = Text(texts.LeavePartyButtonId),
                       .OnCancelClick = {this, &CustomPartyNotificationsController::LeaveParty},
                       .IsApplyButtonEnable = true,
                       .IsCancelButtonEnable = true,
                       .IsCloseButtonEnable = true,
                       .IsBackButtonEnable = true}});
}

void CustomPartyNotificationsController::LeaveParty() {
    Send(Model::TryLeaveCustomParty{.IsImmediately = true});
}

// The seconds are the backend's: a value that is no number, or out of range, must not reach a plain cast.
void CustomPartyNotificationsController::ShowPendingMatchNotification(
    const Model::CustomPartyMatchIsPendingResponse& pending) {
    ShowPopup(FormatText(Text(config.MatchIsPending), TruncateToInt(pending.SecondsLeft)));
}

void CustomPartyNotificationsController::ShowPopup(std::string text) {
    store->Dispatch(Model::PopupMessageAddedEvent{
        .Message = {.Position = Model::MessagePopupPosition::Bot, .Message = std::move(text)}});
}

} // namespace Orvane::Client::Party
