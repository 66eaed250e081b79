/*
 * Turns the sending and the refusal of a party invitation into pop-ups at the top of the screen.
 * Init copies the four refusal texts from the instance's fields into a table held by ProcessState,
 * and the error handler looks them up there, so Init has to run before the first error arrives.
 * The text for a sent invitation is read straight from the field.
 */
#include "client/party/custom_party_invitation_notifications.h"

#include "model/popups/popup_state.h"
#include "platform/base/process_state.h"
#include "platform/base/text/format.h"
#include "platform/canvas/text/rich_text.h"

namespace Orvane::Client::Party {
namespace {

// A struct of its own gives ProcessState::Get a distinct type to ask for, apart from other maps
// with the same key and value types.
struct InvitationMessages {
    OrderedMap<Model::InvitationError, Core::UILocalizationId> Table;
};

} // namespace

const OrderedMap<Model::InvitationError, Core::UILocalizationId>&
CustomPartyInvitationNotificationsController::Messages() {
    return ProcessState::Get<InvitationMessages>().Table;
}

void CustomPartyInvitationNotificationsController::Init() {
    auto& table = ProcessState::Get<InvitationMessages>().Table;
    table.Set(Model::InvitationError::InGroup, inGroup);
    table.Set(Model::InvitationError::GroupIsFull, groupIsFull);
    table.Set(Model::InvitationError::GroupNotFound, groupNotFound);
    table.Set(Model::InvitationError::InviteNotFound, inviteNotFound);
}

// Shown when the invitation is asked for, before the backend has answered. The name is the other player's own.
void CustomPartyInvitationNotificationsController::OnInvitationSent(const Model::SendCustomPartyInvitation& sent) {
    ShowPopup(FormatText(localizationProvider->GetLocalizedString(invitationSent), Canvas::Literal(sent.Name)));
}

void CustomPartyInvitationNotificationsController::OnErrorReceived(const Model::CustomPartyInvitationError& error) {
    // Only the errors set in Init have an entry, so a new InvitationError value needs a Set there
    // too.
    ShowPopup(localizationProvider->GetLocalizedString(Messages().At(error.Error)));
}

void CustomPartyInvitationNotificationsController::ShowPopup(std::string text) {
    store->Dispatch(Model::PopupMessageAddedEvent{
        .Message = {.Position = Model::MessagePopupPosition::Top, .Message = std::move(text)}});
}

} // namespace Orvane::Client::Party
