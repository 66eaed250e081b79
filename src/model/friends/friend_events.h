#pragma once

#include <string>

#include "core/container/data.h"
#include "core/ids/user_id.h"

// What the screens ask of the friend list, sent into the static group; its controller carries them out and tells the
// player of a refusal.
namespace Orvane::Model {

struct SendFriendInvitationEvent : SingletonEvent<SendFriendInvitationEvent> {
    Core::UserId UserId;
    std::string Name; // for the messages

    static SendFriendInvitationEvent WithArgs(Core::UserId userId, std::string name) {
        SendFriendInvitationEvent event = Instance();
        event.UserId = userId;
        event.Name = std::move(name);
        return event;
    }
};

struct RemoveFriendEvent : SingletonEvent<RemoveFriendEvent> {
    Core::UserId UserId;

    static RemoveFriendEvent WithArgs(Core::UserId userId) {
        RemoveFriendEvent event = Instance();
        event.UserId = userId;
        return event;
    }
};

// An invite button was pressed, from where the source says; sent beside SendFriendInvitationEvent.
struct FriendRequestSentEvent : SingletonEvent<FriendRequestSentEvent> {
    std::string Source;

    static FriendRequestSentEvent WithValue(std::string source) {
        FriendRequestSentEvent event = Instance();
        event.Source = std::move(source);
        return event;
    }
};

} // namespace Orvane::Model
