#pragma once

#include <deque>
#include <map>
#include <optional>
#include <utility>

#include "platform/base/collections/ordered_map.h"
#include "platform/relay/protocol/outlet.h"

namespace Orvane::Ostrel {

// The members and objects of one room, and who is told what.
//
// A member may see, change and delete its own objects and those whose access group shares a bit with its groups. It
// hears of changes only while it is attached, and never of its own.
class Room {
public:
    // How many items of a field are kept for those who attach later.
    static constexpr std::size_t KeptItems = 100;

    explicit Room(Outlet& outlet);

    std::uint64_t AddMember(Bytes key, std::uint64_t accessGroups);
    bool RemoveMember(std::uint64_t memberId);

    // Seats the peer if it proved the member's key. An older connection of the member is closed; its objects stay.
    bool Admit(PeerId peer, const Hello& hello, const Digest& nonce);

    // Whether the member is still connected through this peer.
    bool IsSeated(std::uint64_t memberId, PeerId peer) const;

    // Both are for seated members. One that was lost keeps its objects, to find them again when it is back.
    void Handle(std::uint64_t memberId, Lane lane, Message message);
    void OnConnectionLost(std::uint64_t memberId);

    void CloseConnections(ConnectionStatus reason);

    void BroadcastClock(Lane lane);

    // From the first call on the clock stands still. Later calls move it forwards.
    void HoldClock(std::uint64_t milliseconds);

private:
    struct Item {
        std::uint64_t Serial;
        std::uint64_t Author;
        Bytes Value;
    };

    struct SharedObject {
        CreateObject Header;
        std::map<std::uint16_t, std::int64_t> Longs;
        std::map<std::uint16_t, double> Doubles;
        std::map<std::uint16_t, Bytes> Structures;
        std::map<std::uint16_t, std::deque<Item>> Items;
    };

    struct Seat {
        PeerId Peer;
        std::uint16_t ConnectionId;
        bool IsAttached = false;
        std::uint64_t LastItemSeen = 0;                   // as of its last detach, so that a replay repeats no item
        OrderedMap<NetworkObjectId, SharedObject> Drafts; // begun, and unknown to the others until they are complete
    };

    struct Member {
        std::uint64_t Id;
        Bytes Key;
        std::uint64_t AccessGroups;
        std::optional<Seat> Connection;

        bool IsAttached() const { return Connection && Connection->IsAttached; }
        bool MayAccess(const SharedObject& object) const;
    };

    void On(Member& sender, Lane lane, Echo echo);
    void On(Member& sender, Lane lane, Attach);
    void On(Member& sender, Lane lane, Detach);
    void On(Member& sender, Lane lane, Leave);
    void On(Member& sender, Lane lane, CreateObject create);
    void On(Member& sender, Lane lane, CreatedObject created);
    void On(Member& sender, Lane lane, DeleteObject deletion);
    template <Relay::FieldType Kind, typename Value>
    void On(Member& sender, Lane lane, FieldWrite<Kind, Value> write);

    void Store(SharedObject& object, const Member& author, SetLong write);
    void Store(SharedObject& object, const Member& author, SetDouble write);
    void Store(SharedObject& object, const Member& author, SetStructure write);
    void Store(SharedObject& object, const Member& author, AddItem write);

    void Unseat(Member& member);
    void Dismiss(Member& member, ConnectionStatus reason);
    void Delete(NetworkObjectId id, const Member& cause);

    void Replay(const SharedObject& object, const Member& receiver);
    void Forward(const SharedObject& object, const Member& sender, Lane lane, const Message& message);
    void Announce(Relay::CommandType type, const Member& subject);
    void Send(const Member& receiver, const Message& message, Lane lane = Lane::Reliable);
    RoomClock ReadClock() const;

    Outlet& outlet;
    SteadyClock::time_point opened = SteadyClock::now();
    std::optional<std::uint64_t> heldClock;
    OrderedMap<std::uint64_t, Member> members;
    OrderedMap<NetworkObjectId, SharedObject> objects; // replayed in this order, as later ones may name earlier ones
    std::uint64_t lastMemberId = 0;
    std::uint32_t lastRoomObjectId = 1;
    std::uint64_t lastItemSerial = 0;
};

} // namespace Orvane::Ostrel
