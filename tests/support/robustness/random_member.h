#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "relay/network_client.h"
#include "relay/network_object.h"

namespace Orvane::Testing {

// Bytes that travel as they are, in place of the encoding of a structure, an item or an event.
struct RawBytes {
    std::vector<std::uint8_t> Bytes;
};

// Registers the codec of RawBytes; before the relay's codecs are built.
void RegisterRawBytesCodec();

// A member of a battle's relay room that sends nonsense: objects of every template of the battle with random fields,
// then changes of long, double and structure fields, items and events, each on a random object and field, and
// deletions. Field and event numbers are drawn mostly near those that the templates use, and some anywhere.
class RandomMember {
public:
    // Gives the next 32 random bits: from a seeded generator, or from what a fuzzer made.
    using Draw = std::function<std::uint32_t()>;

    RandomMember(Ref<Relay::NetworkClient> client, Draw draw);

    // Creates one object of each template.
    void CreateOneOfEach();
    // So many random changes, creations and deletions.
    void Send(int changes);

    Relay::NetworkClient& Client() const { return *client; }

private:
    std::uint32_t Below(std::uint32_t bound) { return bound == 0 ? 0 : draw() % bound; }
    std::uint16_t FieldNear(std::uint16_t templateId);
    std::uint16_t AnyField();
    RawBytes Bytes();
    void Create(std::uint16_t templateId);
    void Change();

    Ref<Relay::NetworkClient> client;
    Draw draw;
    std::vector<Relay::NetworkObject> objects;
};

} // namespace Orvane::Testing
