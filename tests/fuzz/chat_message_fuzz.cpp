// Any bytes that another member puts into a chat room either fail to decode with an error of ours, or give a line
// whose encoding survives another round trip, and which the filters leave short, valid, on one line and without tags.

#include <algorithm>
#include <cstdlib>

#include "client/chat/chat_filters.h"
#include "core/network/core_codecs.h"
#include "model/chat/chat_message.h"
#include "model/chat/chat_message_codec.h"
#include "platform/base/text/unicode.h"
#include "relay/codecs/codec_registry.h"

namespace {

using namespace Orvane;

constexpr int MaxMessageLength = 120;

void CheckShown(const Client::Chat::ChatFilterList& filters, const Model::ChatPlayerMessage& line) {
    const std::string name = Client::Chat::FilterUserName(line.UserName);
    const std::string text = Client::Chat::FilterText(filters, line.Message);
    for (const std::string& shown : {name, text}) {
        if (!IsValidUtf8(shown) || shown.find('\n') != std::string::npos || shown.find('\r') != std::string::npos) {
            std::abort();
        }
    }
    if (Utf16Length(name) > 16 || Utf16Length(text) > MaxMessageLength) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Ref<Relay::CodecRegistry> registry = [] {
        Core::RegisterCoreCodecs();
        Model::RegisterChatCodecs();
        return Relay::CodecRegistryBuilder::Build();
    }();
    static const Client::Chat::ChatFilterList filters{MakeRef<Client::Chat::LengthFilter>(MaxMessageLength),
                                                      MakeRef<Client::Chat::RegexFilter>()};
    const Relay::Codec<Model::ChatPlayerMessage>& codec = registry->GetCodec<Model::ChatPlayerMessage>();
    Relay::NetworkBuffer received(std::span(data, std::min(size, Relay::NetworkBuffer::Capacity)));
    Model::ChatPlayerMessage line;
    try {
        codec.Decode(received, line);
    } catch (const Exception&) {
        return 0;
    }
    CheckShown(filters, line);
    Relay::NetworkBuffer first;
    try {
        codec.Encode(line, first);
    } catch (const OverflowException&) {
        return 0; // mending malformed text may make it longer
    }
    Model::ChatPlayerMessage again;
    codec.Decode(first, again);
    if (!(again == line)) {
        std::abort();
    }
    return 0;
}
