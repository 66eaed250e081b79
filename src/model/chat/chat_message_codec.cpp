#include "model/chat/chat_message_codec.h"

#include "model/chat/chat_message.h"
#include "relay/codecs/record_codec.h"

namespace Orvane::Model {

// The sender's id as its GUID's text, name and text as relay strings of at most 2048 bytes, the unit, the premium.
using ChatPlayerMessageCodec = Relay::RecordCodec<ChatPlayerMessage>;

void RegisterChatCodecs() {
    Relay::RegisterCodecs<ChatPlayerMessageCodec>();
}

} // namespace Orvane::Model
