/*
 * Takes a peer from connection to seat: OnConnected sends a random nonce and files the peer as a
 * visitor, a matching Hello makes it a guest, and its later packets go to its room. The guest
 * entry is only a hint, checked against the room each time, because rooms and seats can vanish
 * without the lobby updating it.
 */
#include "platform/relay/server/lobby.h"

namespace Orvane::Ostrel {
namespace {

constexpr std::chrono::seconds TimeToAnswerChallenge{30};

} // namespace

std::uint64_t Lobby::CreateRoom() {
    rooms.try_emplace(++lastRoomId, outlet);
    return lastRoomId;
}

bool Lobby::DeleteRoom(std::uint64_t roomId) {
    if (Room* room = FindRoom(roomId)) {
        // Erasing the room would not tell its peers, so they are closed first. Their guest entries
        // remain until they disconnect; room numbers are not reused, so these match no later room.
        room->CloseConnections(ConnectionStatus::DisconnectedByRoomDeleted);
    }
    return rooms.erase(roomId) > 0;
}

Room* Lobby::FindRoom(std::uint64_t roomId) {
    const auto found = rooms.find(roomId);
    return found == rooms.end() ? nullptr : &found->second;
}

void Lobby::OnConnected(PeerId peer) {
    // Clears whatever an earlier connection left under the same peer number.
    OnDisconnected(peer);
    const Digest nonce = RandomDigest();
    visitors[peer] = {nonce, SteadyClock::now() + TimeToAnswerChallenge};
    outlet.Send(peer, Lane::Reliable, Serialize(Challenge{nonce}));
}

void Lobby::OnPacket(PeerId peer, Lane lane, ByteView packet) {
    std::optional<Message> message = Parse(packet);
    if (!message) {
        return;
    }
    if (Room* room = RoomOf(peer)) {
        room->Handle(guests.at(peer).MemberId, lane, std::move(*message));
    } else if (const auto* hello = std::get_if<Hello>(&*message)) {
        OnHello(peer, *hello);
    }
}

void Lobby::OnDisconnected(PeerId peer) {
    // A peer whose seat was taken by a newer connection gets null here, so its late disconnection
    // does not unseat the newcomer.
    if (Room* room = RoomOf(peer)) {
        room->OnConnectionLost(guests.at(peer).MemberId);
    }
    guests.erase(peer);
    visitors.erase(peer);
}

void Lobby::Tick() {
    for (auto& [id, room] : rooms) {
        room.BroadcastClock(Lane::Unordered);
    }
    const auto now = SteadyClock::now();
    std::erase_if(visitors, [&](const auto& entry) {
        const bool isLate = entry.second.Deadline < now;
        if (isLate) {
            outlet.Close(entry.first, ConnectionStatus::DisconnectedByTimeout);
        }
        return isLate;
    });
}

// A challenge is good for one answer.
void Lobby::OnHello(PeerId peer, const Hello& hello) {
    // Taking the entry out uses up the nonce and also stops Tick from closing this peer as late.
    const auto visitor = visitors.extract(peer);
    if (!visitor) {
        return;
    }
    Room* room = FindRoom(hello.RoomId);
    if (!room || !room->Admit(peer, hello, visitor.mapped().Nonce)) {
        outlet.Close(peer, ConnectionStatus::DisconnectedByAccessDenied);
        return;
    }
    guests[peer] = {hello.RoomId, hello.MemberId};
    outlet.SetTimeout(peer, std::chrono::seconds(hello.DisconnectSeconds));
}

Room* Lobby::RoomOf(PeerId peer) {
    const auto guest = guests.find(peer);
    Room* room = guest == guests.end() ? nullptr : FindRoom(guest->second.RoomId);
    return room && room->IsSeated(guest->second.MemberId, peer) ? room : nullptr;
}

} // namespace Orvane::Ostrel
