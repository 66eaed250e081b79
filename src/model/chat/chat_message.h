#pragma once

#include <string>
#include <variant>

#include "core/container/data.h"
#include "core/ids/ids.h"
#include "core/ids/user_id.h"
#include "platform/base/object.h"
#include "platform/relay/records/network_object_id.h"

namespace Orvane::Model {

// One line that a player wrote. It travels as it is, in field order; in the chat state its name and text are what the
// receiving client's filters left of them.
struct ChatPlayerMessage {
    Core::UserId UserId;
    // Of the sender, as the sender's client wrote it: shown only after the filters, and as literal text.
    std::string UserName;
    std::string Message;
    // The sender's own unit in the current battle; empty without one.
    Relay::NetworkObjectId UserInBattleNetworkObjectId;
    bool IsClassExperiencePremiumActive = false;

    bool operator==(const ChatPlayerMessage&) const = default;
};

// A line that the client itself puts into a channel, already localized: a ban, a party member who came or went.
struct ChatNotificationMessage final : Object {
    ChatNotificationMessage(std::string message, Core::ChatMessageStyleId styleId)
        : Message(std::move(message)), StyleId(styleId) {}

    const std::string Message;
    const Core::ChatMessageStyleId StyleId;
};

// Whatever a channel holds. A notice is the same line only when it is the same object.
using IChatMessage = std::variant<ChatPlayerMessage, Ref<const ChatNotificationMessage>>;

// Asks the controller of the selected channel to send a line. The screen fills the name, the text and the premium
// mark; the controller adds the sender's id and unit.
struct SendChatMessageEvent : SingletonEvent<SendChatMessageEvent> {
    ChatPlayerMessage PlayerMessage;
};

} // namespace Orvane::Model
