#pragma once

#include "relay/embedded_server.h"
#include "relay/network_client.h"

namespace Orvane::Testing {

// A real relay server with one room, on a free loopback port.
//
// Delivery takes real threads and sockets, but a test never sleeps or polls: after `Settle` everything that was sent
// has arrived, so it can also assert that something did not.
class LoopbackRelay {
public:
    static constexpr std::uint64_t AllGroups = ~std::uint64_t{0};

    // Register the test's codecs first.
    explicit LoopbackRelay(Ref<Relay::CodecRegistry> codecs = Relay::CodecRegistryBuilder::Build());
    LoopbackRelay(const LoopbackRelay&) = delete;
    LoopbackRelay& operator=(const LoopbackRelay&) = delete;
    ~LoopbackRelay();

    // The room that exists from the start, and any further one.
    std::uint16_t FirstRoom() const { return firstRoom; }
    std::uint16_t AddRoom();
    void DeleteRoom(std::uint16_t room);

    // A seat, as a backend would hand it out.
    Relay::ConnectionParameters AddMember(std::uint64_t accessGroups = AllGroups);
    Relay::ConnectionParameters AddMemberTo(std::uint16_t room, std::uint64_t accessGroups = AllGroups);
    void DeleteMember(const Relay::ConnectionParameters& seat);

    // A client that has only begun to connect.
    Ref<Relay::NetworkClient> Connect(const Relay::ConnectionParameters& seat) const;

    // A client that has attached and updated once: its reader holds the replay of the room.
    Ref<Relay::NetworkClient> Join(const Relay::ConnectionParameters& seat) const;
    Ref<Relay::NetworkClient> Join() { return Join(AddMember()); }

    // Stops the first room's clock at this time; later calls move it forwards. Clients know it after `Settle`.
    void SetClock(std::uint64_t milliseconds);

    // Returns when all that any client of the process sent is ready to be received, or its connection has ended.
    static void Settle();

    // Settles and updates the client.
    static const Relay::Reader& Receive(Relay::NetworkClient& client);

private:
    std::uint64_t ServerId() const { return server.Description().Id; }

    Ref<Relay::CodecRegistry> codecs;
    Relay::EmbeddedServer server{"127.0.0.1"};
    std::uint16_t firstRoom = AddRoom();
};

} // namespace Orvane::Testing
