/*
 * Creates channels on demand and applies bans and deletions to their message lists. A ban goes
 * through every channel, takes out the user's lines and, where it found some, appends a notice.
 * Deletions start at the front of the list.
 */
#include "model/chat/chat_state.h"

#include <algorithm>

#include "platform/base/text/format.h"

namespace Orvane::Model {

ChatChannelState& ChatState::Channel(Core::ChatChannelId channelId) {
    if (ChatChannelState* channel = Channels.Find(channelId)) {
        return *channel;
    }
    return Channels.Add(channelId, {});
}

std::optional<std::string> ChatChannelState::RemoveMessages(const ChatUserBanEvent& ban) {
    std::optional<std::string> userName;
    std::erase_if(Messages, [&](const IChatMessage& message) {
        const auto* line = std::get_if<ChatPlayerMessage>(&message);
        // Notices are kept: get_if gives null for them.
        if (!line || line->UserId != ban.UserId) {
            return false;
        }
        // Taken before the line is erased; if nothing matches, the result stays empty and ApplyTo
        // adds no notice.
        userName = line->UserName;
        return true;
    });
    return userName;
}

void ChatChannelState::AddBanNotification(std::string_view userName, std::string_view notification,
                                          Core::ChatMessageStyleId notificationStyle) {
    Messages.push_back(MakeRef<const ChatNotificationMessage>(FormatText(notification, userName), notificationStyle));
}

void ChatUserBanEvent::ApplyTo(ChatState& state) const {
    for (auto& [channelId, channel] : state.Channels) {
        ++channel.Revision;
        if (const auto userName = channel.RemoveMessages(*this)) {
            channel.AddBanNotification(*userName, Notification, NotificationStyle);
        }
    }
}

void ChatMessagesDeletedEvent::ApplyToChannel(ChatChannelState& channel) const {
    // With 5 messages, a Count of -1 deletes none and 9 deletes all 5. The negative must go before
    // the cast, which would make it huge.
    const auto count = std::min(static_cast<std::size_t>(std::max(Count, 0)), channel.Messages.size());
    channel.Messages.erase(channel.Messages.begin(), channel.Messages.begin() + static_cast<std::ptrdiff_t>(count));
}

} // namespace Orvane::Model
