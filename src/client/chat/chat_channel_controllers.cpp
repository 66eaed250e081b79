/*
 * Moves chat lines between the channels' providers and the store. Incoming lines are collected in
 * the late frame, the player's own arrive by an event, and both pass through AddMessage, which
 * filters a copy and dispatches it. The active flag lives in the chat state and follows the
 * connection or, for the party, its members. The chat state must be in the store before the flag
 * or the selected channel is read.
 */
#include "client/chat/chat_channel_controllers.h"

#include "client/chat/chat_utils.h"

namespace Orvane::Client::Chat {

void ChatChannelController::OnLateFrame() {
    // Comes before the connection test, or a lost connection would return early and the channel
    // would never be marked inactive.
    UpdateActivity();
    if (!Provider().IsConnected()) {
        return;
    }
    messages.clear();
    Provider().GetNewMessages(messages);
    for (const Model::ChatPlayerMessage& message : messages) {
        AddMessage(message);
    }
}

void ChatChannelController::OnSendChatMessageEvent(const Model::SendChatMessageEvent& send) {
    // The event names no channel, so the selection in the chat state decides which controller
    // sends it.
    if (store->Get<Model::ChatState>()->ActiveChannelId != channelId) {
        return;
    }
    SendMessage(FillPlayerMessage(send.PlayerMessage, playerInGameState.Get(), *userIdProvider));
}

// What is sent is the text as written; the sender sees it filtered, like everybody else.
void ChatChannelController::SendMessage(const Model::ChatPlayerMessage& playerMessage) {
    if (!Provider().IsConnected()) {
        return;
    }
    Provider().SendMessage(playerMessage);
    AddMessage(playerMessage);
}

// The name is whatever the sender's client wrote, so it is cut and flattened like the text before anybody sees it.
void ChatChannelController::AddMessage(Model::ChatPlayerMessage playerMessage) {
    // Without a filter list the text passes unchanged; the name is filtered in either case.
    if (filters) {
        playerMessage.Message = FilterText(*filters, playerMessage.Message);
    }
    playerMessage.UserName = FilterUserName(playerMessage.UserName);
    Model::ChatMessageAddedEvent added;
    added.ChannelId = channelId;
    added.Message = std::move(playerMessage);
    store->Dispatch(added);
}

void ChatChannelController::SetChannelActive(bool active) {
    Model::ChatChannelActiveChangedEvent changed;
    changed.ChannelId = channelId;
    changed.IsActive = active;
    store->Dispatch(changed);
}

void ChatChannelController::ClearChannel() {
    Model::ChatChannelClearedEvent cleared;
    cleared.ChannelId = channelId;
    store->Dispatch(cleared);
}

bool ChatChannelController::IsChannelActive() const {
    const Model::ChatChannelState* channel = store->Get<Model::ChatState>()->FindChannel(channelId);
    // A channel that the state does not hold counts as inactive.
    return channel && channel->IsActive;
}

void ChatChannelController::FollowConnection() {
    const bool connected = Provider().IsConnected();
    // Acts only on a change; otherwise the channel would be emptied every frame.
    if (IsChannelActive() == connected) {
        return;
    }
    ClearChannel();
    SetChannelActive(connected);
}

void GroupChatChannelController::Init() {
    if (partyState) {
        UpdateChatState(*partyState);
    }
}

void GroupChatChannelController::OnPartyStateChanged(const StateChanged<Model::CustomPartyState>& changed) {
    UpdateChatState(*changed.State);
}

void GroupChatChannelController::UpdateChatState(const Model::CustomPartyState& state) {
    const bool hasMembers = Model::HasMembers(state);
    if (IsChannelActive() == hasMembers) {
        return;
    }
    SetChannelActive(hasMembers);
    // When the members are gone the lines stay in the inactive channel until a party has members
    // again.
    if (hasMembers) {
        ClearChannel();
    }
}

} // namespace Orvane::Client::Chat
