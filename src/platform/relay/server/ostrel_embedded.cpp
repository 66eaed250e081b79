/*
 * Offers the relay server as plain C functions that find their target by number in one table for
 * the process. A call locks the table, then ChangeLobby enters the server through Administer, and
 * ChangeRoom goes one step further to a room. An unknown number ends the call with 0 before the
 * change runs, so output arguments are then left untouched.
 */
#include "platform/relay/server/ostrel_embedded.h"

#include <map>
#include <mutex>

#include "platform/relay/server/relay_server.h"

namespace Orvane::Relay {
namespace {

using Ostrel::Lobby;
using Ostrel::Room;

// The mutex guards both the map and the last number given out.
struct ServerTable {
    std::mutex Mutex;
    std::map<std::uint64_t, Ostrel::RelayServer> Running;
    std::uint64_t LastId = 0;
};

ServerTable& Servers() {
    static ServerTable table;
    return table;
}

template <typename Change>
bool ChangeLobby(std::uint64_t serverId, Change change) {
    // Held until the change is done, so the server cannot be destroyed meanwhile. The table's
    // mutex is taken before the server's own.
    const std::scoped_lock lock(Servers().Mutex);
    const auto server = Servers().Running.find(serverId);
    return server != Servers().Running.end() && server->second.Administer(change);
}

template <typename Change>
bool ChangeRoom(std::uint64_t serverId, std::uint64_t roomId, Change change) {
    return ChangeLobby(serverId, [&](Lobby& lobby) {
        Room* room = lobby.FindRoom(roomId);
        return room && change(*room);
    });
}

} // namespace

std::int32_t run_server(const char* host, std::uint16_t port, Server::Description* description,
                        NetworkBuffer* error) noexcept {
    try {
        // Resolved before locking, since a slow name server would otherwise hold up the calls for
        // all servers.
        const auto requested = Ostrel::Endpoint::Resolve(host, port);
        const std::scoped_lock lock(Servers().Mutex);
        // Built in place, because a server holds a mutex and cannot be moved. A failed start still
        // uses up its number.
        const auto& [id, server] = *Servers().Running.try_emplace(++Servers().LastId, requested).first;
        *description = {.Id = id, .GameIp = server.Address().Ip, .GamePort = server.Address().Port};
        return true;
    } catch (const std::exception& failure) {
        // Cuts a long message to fit; a throw from here would end the process, as the function is
        // noexcept.
        error->AssignText(failure.what());
        return false;
    }
}

std::int32_t destroy_server(std::uint64_t serverId) noexcept {
    const std::scoped_lock lock(Servers().Mutex);
    // Erasing runs the server's destructor, which waits for its thread while the table stays
    // locked.
    return Servers().Running.erase(serverId) > 0;
}

std::int32_t create_room(std::uint64_t serverId, std::uint64_t* roomId) noexcept {
    return ChangeLobby(serverId, [&](Lobby& lobby) {
        *roomId = lobby.CreateRoom();
        return true;
    });
}

std::int32_t delete_room(std::uint64_t serverId, std::uint64_t roomId) noexcept {
    return ChangeLobby(serverId, [&](Lobby& lobby) { return lobby.DeleteRoom(roomId); });
}

std::int32_t create_member(std::uint64_t serverId, std::uint64_t roomId, std::uint64_t accessGroups,
                           std::uint64_t* memberId, NetworkBuffer* privateKey) noexcept {
    return ChangeRoom(serverId, roomId, [&](Room& room) {
        // The room keeps one copy of the key to check proofs against, and the caller gets the
        // other.
        const Ostrel::Digest key = Ostrel::RandomDigest();
        *memberId = room.AddMember({key.begin(), key.end()}, accessGroups);
        privateKey->Assign(key);
        return true;
    });
}

std::int32_t delete_member(std::uint64_t serverId, std::uint64_t roomId, std::uint64_t memberId) noexcept {
    return ChangeRoom(serverId, roomId, [&](Room& room) { return room.RemoveMember(memberId); });
}

std::int32_t hold_room_clock(std::uint64_t serverId, std::uint64_t roomId, std::uint64_t milliseconds) noexcept {
    return ChangeRoom(serverId, roomId, [&](Room& room) {
        room.HoldClock(milliseconds);
        return true;
    });
}

} // namespace Orvane::Relay
