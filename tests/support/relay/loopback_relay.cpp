/*
 * Runs an embedded relay server and hands out seats and clients for it. Server calls that report
 * success as a bool go through Require, so a wrong room or member stops the test at the call.
 * Traffic between clients is made predictable by Settle, which Join and Receive call before they
 * update a client.
 */
#include "support/relay/loopback_relay.h"

#include "platform/relay/client/ostrel_client.h"
#include "relay/result_checker.h"

namespace Orvane::Testing {
namespace {

// Only a test that is failing anyway waits this long.
constexpr std::uint64_t PatienceInMs = 120'000;

void Require(bool succeeded) {
    if (!succeeded) {
        throw InvalidOperationException("The relay does not know that room or member");
    }
}

} // namespace

// The first room is created by a member initialiser that calls AddRoom, so the server must stay
// declared before it.
LoopbackRelay::LoopbackRelay(Ref<Relay::CodecRegistry> codecs) : codecs(std::move(codecs)) {}

// Clients that are still taking their leave would otherwise wait for a server that is gone.
LoopbackRelay::~LoopbackRelay() {
    // Each step has its own guard, so that trouble while settling does not keep the server from
    // being destroyed.
    Log::Guarded(&Settle);
    Log::Guarded([this] { server.Destroy(); });
}

std::uint16_t LoopbackRelay::AddRoom() {
    std::uint64_t room = 0;
    Require(Relay::create_room(ServerId(), &room));
    return static_cast<std::uint16_t>(room);
}

void LoopbackRelay::DeleteRoom(std::uint16_t room) {
    Require(Relay::delete_room(ServerId(), room));
}

Relay::ConnectionParameters LoopbackRelay::AddMember(std::uint64_t accessGroups) {
    return AddMemberTo(firstRoom, accessGroups);
}

Relay::ConnectionParameters LoopbackRelay::AddMemberTo(std::uint16_t room, std::uint64_t accessGroups) {
    std::uint64_t member = 0;
    Relay::NetworkBuffer key;
    Require(Relay::create_member(ServerId(), room, accessGroups, &member, &key));
    // The port is read from the running server because it differs between runs. Every seat has
    // connection id 1.
    return {
        .ConnectionId = 1,
        .ServerUdpHost = "127.0.0.1",
        .ServerUdpPort = server.Description().GamePort,
        .MemberId = member,
        .RoomId = room,
        .PrivateUserKey = {key.Bytes().begin(), key.Bytes().end()},
    };
}

void LoopbackRelay::DeleteMember(const Relay::ConnectionParameters& seat) {
    Require(Relay::delete_member(ServerId(), seat.RoomId, seat.MemberId));
}

Ref<Relay::NetworkClient> LoopbackRelay::Connect(const Relay::ConnectionParameters& seat) const {
    return MakeRef<Relay::NetworkClient>(seat, codecs);
}

// Settles twice: once before connecting, and again in Receive after attaching, so that the single
// update finds the replay already delivered.
Ref<Relay::NetworkClient> LoopbackRelay::Join(const Relay::ConnectionParameters& seat) const {
    Settle();
    const auto client = Connect(seat);
    client->AttachToRoom();
    Receive(*client);
    return client;
}

void LoopbackRelay::SetClock(std::uint64_t milliseconds) {
    Require(Relay::hold_room_clock(ServerId(), firstRoom, milliseconds));
}

void LoopbackRelay::Settle() {
    Relay::ResultChecker::Check(Relay::flush_clients(PatienceInMs));
}

const Relay::Reader& LoopbackRelay::Receive(Relay::NetworkClient& client) {
    Settle();
    client.Update();
    return client.Reader;
}

} // namespace Orvane::Testing
