// No packets, from members or strangers, make the server throw or send anything malformed.

#include "support/relay/offline_lobby.h"
#include "support/relay/packet_list.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Orvane;

    constexpr Ostrel::PeerId PeerCount = 3;
    Testing::OfflineLobby server;
    server.Seat(0);
    server.Seat(1);
    server.Lobby.OnConnected(2);

    // An empty packet passes the word to the next peer.
    Ostrel::PeerId speaker = 0;
    for (const auto packet : Testing::SplitIntoPackets({data, size})) {
        server.Lobby.OnPacket(speaker, Ostrel::Lane::Reliable, packet);
        speaker = (speaker + packet.empty()) % PeerCount;
    }

    server.Seat(PeerCount);
    server.Lobby.Tick();
    for (Ostrel::PeerId peer = 0; peer <= PeerCount; ++peer) {
        server.Lobby.OnDisconnected(peer);
    }
    return 0;
}
