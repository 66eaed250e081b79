#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "core/store/event_source.h"
#include "model/chat/chat_message.h"
#include "platform/base/collections/ordered_map.h"

namespace Orvane::Model {

struct ChatUserBanEvent;

// One channel: its lines, oldest first, whether it can be used, and the two counters of its unread mark.
class ChatChannelState {
public:
    std::deque<IChatMessage> Messages;
    bool IsActive = false;
    // Raised by every event that reaches the channel, before the event's own change.
    std::uint32_t Revision = 0;
    // The revision at which the player last saw the channel; 0 when never, or since a clear.
    std::uint32_t ViewedRevision = 0;

    bool operator==(const ChatChannelState& other) const { return Revision == other.Revision; }

    // Takes out every line of the banned user, and gives the name of the last one taken; nothing when none.
    std::optional<std::string> RemoveMessages(const ChatUserBanEvent& ban);
    void AddBanNotification(std::string_view userName, std::string_view notification,
                            Core::ChatMessageStyleId notificationStyle);
};

// Every chat that the client shows, and what the chat panel has chosen. It lives as long as the process.
struct ChatState final : IMutableState {
    OrderedMap<Core::ChatChannelId, ChatChannelState> Channels;
    Core::ChatChannelId ActiveChannelId;
    bool IsRecentPlayersTabActive = false;
    bool IsExpanded = false;

    // The channel, made when no event has named it before.
    ChatChannelState& Channel(Core::ChatChannelId channelId);
    const ChatChannelState* FindChannel(Core::ChatChannelId channelId) const { return Channels.Find(channelId); }
};

// Seen, or never seen since it was last emptied: either way it shows no red dot.
inline bool IsViewed(const ChatChannelState& channel) {
    return channel.ViewedRevision == 0 || channel.ViewedRevision == channel.Revision;
}

struct ChatActiveChannelChangedEvent : EventSource<ChatState> {
    Core::ChatChannelId ChannelId;

    void ApplyTo(ChatState& state) const { state.ActiveChannelId = ChannelId; }
};

struct ChatExpandedChangedEvent : EventSource<ChatState> {
    bool Expanded = false;

    void ApplyTo(ChatState& state) const { state.IsExpanded = Expanded; }
};

struct ChatIsRecentPlayersChangedEvent : EventSource<ChatState> {
    bool IsActive = false;

    void ApplyTo(ChatState& state) const { state.IsRecentPlayersTabActive = IsActive; }
};

// A user banned from the chat: their lines leave every channel, and a notice takes their place where there were any.
struct ChatUserBanEvent : EventSource<ChatState> {
    // A format with {0} for the banned user's name.
    std::string Notification;
    Core::ChatMessageStyleId NotificationStyle;
    Core::UserId UserId;

    void ApplyTo(ChatState& state) const;
};

// An event of one channel: it makes the channel when absent and raises its revision before its own change.
template <class Derived>
struct ChatChannelEvent : EventSource<ChatState> {
    Core::ChatChannelId ChannelId;

    void ApplyTo(ChatState& state) const {
        ChatChannelState& channel = state.Channel(ChannelId);
        ++channel.Revision;
        static_cast<const Derived&>(*this).ApplyToChannel(channel);
    }
};

struct ChatMessageAddedEvent : ChatChannelEvent<ChatMessageAddedEvent> {
    IChatMessage Message;

    void ApplyToChannel(ChatChannelState& channel) const { channel.Messages.push_back(Message); }
};

// Drops up to Count of the oldest lines.
struct ChatMessagesDeletedEvent : ChatChannelEvent<ChatMessagesDeletedEvent> {
    int Count = 0;

    void ApplyToChannel(ChatChannelState& channel) const;
};

struct ChatChannelClearedEvent : ChatChannelEvent<ChatChannelClearedEvent> {
    void ApplyToChannel(ChatChannelState& channel) const {
        channel.Messages.clear();
        channel.ViewedRevision = 0;
    }
};

struct ChatChannelViewedEvent : ChatChannelEvent<ChatChannelViewedEvent> {
    void ApplyToChannel(ChatChannelState& channel) const { channel.ViewedRevision = channel.Revision; }
};

struct ChatChannelActiveChangedEvent : ChatChannelEvent<ChatChannelActiveChangedEvent> {
    bool IsActive = false;

    void ApplyToChannel(ChatChannelState& channel) const { channel.IsActive = IsActive; }
};

} // namespace Orvane::Model
