/*
 * Maintains the stored chat by dispatching events, without touching the state directly. One
 * controller creates the state and trims a channel when a line is added, the other turns a ban
 * from the moderation service into a localized notice. Both take their settings from a registry's
 * single entry.
 */
#include "client/chat/chat_messages_controller.h"

#include "platform/base/exception.h"
#include "platform/base/log.h"

namespace Orvane::Client::Chat {

void ChatMessagesController::Init() {
    chatVisual = &chatVisualRegistry->GetSingleton();
    // A state that already exists keeps its lines.
    if (!chatState) {
        store->Dispatch(InitializeState::Of<Model::ChatState>());
    }
}

// Runs before the line is appended, so a channel holds at most one line more than the limit.
void ChatMessagesController::OnChatStateChanged(const Model::ChatMessageAddedEvent& added) {
    const Ref<Model::ChatState> state = store->Get<Model::ChatState>();
    const Model::ChatChannelState* channel = state ? state->FindChannel(added.ChannelId) : nullptr;
    const int count = channel ? static_cast<int>(channel->Messages.size()) : 0;
    // With a limit of 50, a channel of 49 lines is left alone, one of 50 gives a count of 0, and
    // one of 51 gives a count of 1.
    if (!channel || count < chatVisual->MaxMessagesQueue) {
        return;
    }
    Model::ChatMessagesDeletedEvent deleted;
    deleted.ChannelId = added.ChannelId;
    deleted.Count = count - chatVisual->MaxMessagesQueue;
    store->Dispatch(deleted);
}

void ChatBanNotificationController::OnBanNotification(const Services::ChatUserBanNotification& notification) {
    Log::Info("OnBanNotificationEvent: {0}", notification.ToString());
    const ChatBanNotificationEntry& entry = registry->GetSingleton();
    // A level of 0 or below throws here, after the log entry and before the dispatch, so no ban
    // event goes out for it.
    const Core::UILocalizationId textId = GetMessage(entry, notification.BanLevel);
    Model::ChatUserBanEvent ban;
    ban.UserId = notification.User;
    ban.Notification = localizationProvider->GetLocalizedString(textId);
    ban.NotificationStyle = entry.StyleId;
    store->Dispatch(ban);
}

Core::UILocalizationId ChatBanNotificationController::GetMessage(const ChatBanNotificationEntry& entry,
                                                                 int notificationBanLevel) {
    // Levels 4 and 5 share the fourth text, and everything from 6 up takes the fifth.
    switch (notificationBanLevel) {
    case 1:
        return entry.Level1Id;
    case 2:
        return entry.Level2Id;
    case 3:
        return entry.Level3Id;
    case 4:
    case 5:
        return entry.Level4Id;
    default:
        if (notificationBanLevel >= 6) {
            return entry.Level5Id;
        }
        throw ArgumentOutOfRangeException("There is no chat ban notice for level {0}", notificationBanLevel);
    }
}

} // namespace Orvane::Client::Chat
