/*
 * Drives the lobby by direct calls and records its answers as parsed messages.
 */
#include "support/relay/offline_lobby.h"

namespace Orvane::Testing {

void OfflineLobby::Seat(Ostrel::PeerId peer) {
    const Ostrel::Bytes key{1, 2, 3};
    const std::uint64_t memberId = Lobby.FindRoom(roomId)->AddMember(key, ~std::uint64_t{0});
    Lobby.OnConnected(peer);
    // OnConnected has already answered through Send, so the challenge is this peer's latest
    // message. Its nonce must go into the proof before Hello can be delivered.
    const Ostrel::Digest nonce = std::get<Ostrel::Challenge>(Sent[peer].back()).Nonce;
    Deliver(peer, Ostrel::Hello{roomId, memberId, 1, 30, Ostrel::ProveKey(nonce, key)});
    Deliver(peer, Ostrel::Attach());
}

void OfflineLobby::Deliver(Ostrel::PeerId peer, const Ostrel::Message& message) {
    Lobby.OnPacket(peer, Ostrel::Lane::Reliable, Ostrel::Serialize(message));
}

void OfflineLobby::Send(Ostrel::PeerId peer, Ostrel::Lane, Ostrel::ByteView packet) {
    Sent[peer].push_back(Ostrel::Parse(packet).value());
}

} // namespace Orvane::Testing
