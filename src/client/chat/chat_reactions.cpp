/*
 * Reacts to chat events without altering a line. Viewed marks and unit bubbles go back to the
 * store as events, while sounds are played directly. An added message need not be a player's line,
 * so the handlers for added messages test its type before they read a sender.
 */
#include "client/chat/chat_reactions.h"

#include "battle/render/hud/chat/unit_chat_bubbles.h"
#include "client/chat/chat_utils.h"

namespace Orvane::Client::Chat {

// The viewed event raises the revision and marks it viewed at once, so the change it makes asks for nothing more.
void ChatNotifiersController::OnChatStateChanged(const StateChanged<Model::ChatState>& stateChanged) {
    const Model::ChatState& chat = *stateChanged.State;
    if (!chat.IsExpanded) {
        return;
    }
    const Model::ChatChannelState* channel = chat.FindChannel(chat.ActiveChannelId);
    if (channel && !Model::IsViewed(*channel)) {
        SetChannelViewed(chat.ActiveChannelId);
    }
}

void ChatNotifiersController::OnChatExpanded(const Model::ChatExpandedChangedEvent& expanded) {
    // Collapsing marks nothing; opening marks the selected channel without asking whether it was
    // viewed already.
    if (expanded.Expanded) {
        SetChannelViewed(store->Get<Model::ChatState>()->ActiveChannelId);
    }
}

void ChatNotifiersController::SetChannelViewed(Core::ChatChannelId chatChannelId) {
    Model::ChatChannelViewedEvent viewed;
    viewed.ChannelId = chatChannelId;
    store->Dispatch(viewed);
}

void NewChatMessagesController::OnMessageReceived(const Model::ChatMessageAddedEvent& added) {
    const auto* line = std::get_if<Model::ChatPlayerMessage>(&added.Message);
    // The line names both a unit and a user, and the bubble appears only if that unit is known and
    // belongs to that user. The lookup fills unitState, so the owner can be compared only after
    // it.
    if (!line || !unitStates->TryGetValue(line->UserInBattleNetworkObjectId, unitState) ||
        unitState.UserId != line->UserId) {
        return;
    }
    store->Dispatch(Battle::UnitLastChatMessageChangedEvent{
        .Id = line->UserInBattleNetworkObjectId, .Message = {.Text = line->Message, .Time = timeProvider->Current()}});
}

// Notices count as lines of others.
void ChatSoundController::OnNewMessage(const Model::ChatMessageAddedEvent& added) {
    const auto* line = std::get_if<Model::ChatPlayerMessage>(&added.Message);
    // Tested before the setting, so the player's own line sounds in the global channel even when
    // that channel's sound is off.
    if (line && IsSenderLocalUser(*line, *provider)) {
        Play(sendMessageRef);
        return;
    }
    if (added.ChannelId == globalChatId && !settingsState->IsGlobalChatSoundAcitve) {
        return;
    }
    Play(newMessageRef);
}

} // namespace Orvane::Client::Chat
