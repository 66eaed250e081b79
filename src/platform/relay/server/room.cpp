/*
 * Keeps the members and objects of one room and passes changes on to the attached members who may
 * access the object. A new object grows as a draft on its creator's connection until CreatedObject
 * moves it among the shared ones; from then on writes are forwarded and, except for events,
 * stored, so that Replay can rebuild the object for a later arrival. The handlers use the sender's
 * connection unchecked, so Handle needs a seated member.
 */
#include "platform/relay/server/room.h"

#include <algorithm>

namespace Orvane::Ostrel {
namespace {

using Relay::CommandType;

// Every room has it from the start, open to all groups, as a place for what belongs to no other object.
constexpr NetworkObjectId RootObjectId = NetworkObjectId::CreateRoomObjectId(1);

bool IsOwnedBy(const NetworkObjectId& id, std::uint64_t memberId) {
    return !id.IsRoomOwner() && id.MemberId() == memberId;
}

} // namespace

// One common group bit is enough: a member with groups 6 reaches an object with group 4 but not
// one with group 8. Owners reach their own objects whatever the groups.
bool Room::Member::MayAccess(const SharedObject& object) const {
    return (object.Header.AccessGroup & AccessGroups) != 0 || IsOwnedBy(object.Header.Id, Id);
}

Room::Room(Outlet& outlet) : outlet(outlet) {
    objects.Add(RootObjectId, {.Header = {.Id = RootObjectId, .Template = 0, .AccessGroup = ~std::uint64_t{0}}});
}

std::uint64_t Room::AddMember(Bytes key, std::uint64_t accessGroups) {
    const std::uint64_t id = ++lastMemberId;
    members.Add(id, {id, std::move(key), accessGroups});
    return id;
}

bool Room::RemoveMember(std::uint64_t memberId) {
    Member* member = members.Find(memberId);
    if (!member) {
        return false;
    }
    // Done while the member is still in the table, since the deletions and notices refer to it.
    Dismiss(*member, ConnectionStatus::DisconnectedByMemberDeleted);
    return members.Remove(memberId);
}

bool Room::Admit(PeerId peer, const Hello& hello, const Digest& nonce) {
    Member* member = members.Find(hello.MemberId);
    // The proof is worked out again from this connection's nonce and the stored key. An unknown
    // member and a wrong proof get the same answer.
    if (!member || !IsSameProof(hello.Proof, ProveKey(nonce, member->Key))) {
        return false;
    }
    // A member has one seat, and the newcomer takes it. The old connection's drafts are lost, but
    // the member's shared objects stay.
    if (member->Connection) {
        outlet.Close(member->Connection->Peer, ConnectionStatus::DisconnectedByClientStopped);
        Unseat(*member);
    }
    member->Connection.emplace(peer, hello.ConnectionId);
    Send(*member, ReadClock());
    Send(*member, Welcome());
    Announce(CommandType::MemberConnected, *member);
    return true;
}

bool Room::IsSeated(std::uint64_t memberId, PeerId peer) const {
    const Member* member = members.Find(memberId);
    return member && member->Connection && member->Connection->Peer == peer;
}

void Room::Handle(std::uint64_t memberId, Lane lane, Message message) {
    Member& sender = members.At(memberId);
    std::visit(
        [&](auto& body) {
            // The other kinds are the server's to send.
            if constexpr (requires { On(sender, lane, std::move(body)); }) {
                On(sender, lane, std::move(body));
            }
        },
        message);
}

void Room::OnConnectionLost(std::uint64_t memberId) {
    Unseat(members.At(memberId));
}

// Sends no notices, unlike Unseat, because those who would hear them are being closed as well.
void Room::CloseConnections(ConnectionStatus reason) {
    for (auto& [id, member] : members) {
        if (member.Connection) {
            outlet.Close(member.Connection->Peer, reason);
            member.Connection.reset();
        }
    }
}

void Room::BroadcastClock(Lane lane) {
    for (const auto& [id, member] : members) {
        if (member.Connection) {
            Send(member, ReadClock(), lane);
        }
    }
}

void Room::HoldClock(std::uint64_t milliseconds) {
    // The held time starts at 1 or more and does not go back: 0 gives 1, then 500 gives 500, and
    // 300 after that leaves it at 500.
    heldClock = std::max(milliseconds, heldClock.value_or(1));
    BroadcastClock(Lane::Reliable);
}

// Counted from 1, because clients take 0 for a clock that is not known yet.
RoomClock Room::ReadClock() const {
    const auto uptime = std::chrono::duration_cast<std::chrono::milliseconds>(SteadyClock::now() - opened);
    return {heldClock.value_or(uptime.count() + 1), heldClock.has_value()};
}

void Room::On(Member& sender, Lane, Echo echo) {
    Send(sender, echo);
}

void Room::On(Member& sender, Lane, Attach) {
    Seat& seat = *sender.Connection;
    // A member that attaches again while attached has had the items live, so they are skipped; the
    // rest of each object is sent afresh.
    if (seat.IsAttached) {
        seat.LastItemSeen = lastItemSerial;
    }
    for (const auto& [id, object] : objects) {
        if (sender.MayAccess(object)) {
            Replay(object, sender);
        }
    }
    // Set before the announcement, so the member also hears of its own attachment.
    seat.IsAttached = true;
    Announce(CommandType::MemberAttached, sender);
}

void Room::On(Member& sender, Lane, Detach) {
    if (sender.IsAttached()) {
        // Announced while the member still counts as attached, so it gets the notice too.
        Announce(CommandType::MemberDetached, sender);
        sender.Connection->IsAttached = false;
        // Marks where live delivery ended: after detaching at serial 7, the next Attach replays
        // items from 8 on.
        sender.Connection->LastItemSeen = lastItemSerial;
    }
}

void Room::On(Member& sender, Lane, Leave) {
    Dismiss(sender, ConnectionStatus::DisconnectedByClientStopped);
}

void Room::On(Member& sender, Lane, CreateObject create) {
    // Members may only create under their own member id and the id of their current connection.
    if (IsOwnedBy(create.Id, sender.Id) && create.Id.ConnectionId() == sender.Connection->ConnectionId) {
        sender.Connection->Drafts.Set(create.Id, {.Header = create});
    }
}

void Room::On(Member& sender, Lane, CreatedObject created) {
    SharedObject* draft = sender.Connection->Drafts.Find(created.Id);
    if (!draft) {
        return;
    }
    // An object given to the room gets a fresh room number; otherwise it keeps the id of its
    // draft.
    const NetworkObjectId id =
        created.GiveToRoom ? NetworkObjectId::CreateRoomObjectId(++lastRoomObjectId) : created.Id;
    // A member that came back under its old connection id numbers its objects from the start again.
    if (objects.Contains(id)) {
        Delete(id, sender);
    }
    SharedObject& object = objects.Add(id, std::move(*draft));
    // The header still carries the draft's id, and Replay sends whatever id stands there.
    object.Header.Id = id;
    sender.Connection->Drafts.Remove(created.Id);

    // The creator of a room object has no other way to learn its id.
    for (const auto& [memberId, member] : members) {
        // The creator already knows its object under the draft's id, so it is included only if
        // that id was replaced.
        if (member.IsAttached() && member.MayAccess(object) && (&member != &sender || created.GiveToRoom)) {
            Replay(object, member);
        }
    }
}

void Room::On(Member& sender, Lane, DeleteObject deletion) {
    sender.Connection->Drafts.Remove(deletion.Id);
    const SharedObject* object = objects.Find(deletion.Id);
    if (object && deletion.Id != RootObjectId && sender.MayAccess(*object)) {
        Delete(deletion.Id, sender);
    }
}

// A write to an unknown object is dropped without a word: it may simply have crossed the deletion on its way.
template <Relay::FieldType Kind, typename Value>
void Room::On(Member& sender, Lane lane, FieldWrite<Kind, Value> write) {
    // Drafts come first: a write to one is stored without being forwarded, as the others have not
    // been told of the object yet.
    SharedObject* object = sender.Connection->Drafts.Find(write.Id);
    if (!object) {
        object = objects.Find(write.Id);
        if (!object || !sender.MayAccess(*object)) {
            return;
        }
        // Forwarded before storing, because Store is given the value by move.
        Forward(*object, sender, lane, write);
    }
    // Events are not kept, so a later arrival does not get them, and one sent to a draft goes
    // nowhere.
    if constexpr (Kind != Relay::FieldType::Event) {
        Store(*object, sender, std::move(write));
    }
}

void Room::Store(SharedObject& object, const Member&, SetLong write) {
    object.Longs[write.Field] = write.Value;
}

void Room::Store(SharedObject& object, const Member&, SetDouble write) {
    object.Doubles[write.Field] = write.Value;
}

void Room::Store(SharedObject& object, const Member&, SetStructure write) {
    object.Structures[write.Field] = std::move(write.Value);
}

void Room::Store(SharedObject& object, const Member& author, AddItem write) {
    std::deque<Item>& items = object.Items[write.Field];
    // Serials run through the whole room, across objects and fields, so a single LastItemSeen per
    // seat is enough to tell old items from new.
    items.push_back({++lastItemSerial, author.Id, std::move(write.Value)});
    if (items.size() > KeptItems) {
        items.pop_front();
    }
}

// Empties the seat but leaves the member and its objects in the room. Whether it was attached must
// be read first, because that is lost with the connection; resetting before the notices keeps them
// from going to the closed peer.
void Room::Unseat(Member& member) {
    const bool wasAttached = member.IsAttached();
    member.Connection.reset();
    if (wasAttached) {
        Announce(CommandType::MemberDetached, member);
    }
    Announce(CommandType::MemberDisconnected, member);
}

// Goes further than Unseat by deleting the objects the member owns, even if it is not connected.
// Objects given to the room remain. The peer is closed before Unseat, which discards its number.
void Room::Dismiss(Member& member, ConnectionStatus reason) {
    for (const auto& [id, object] : objects) {
        if (IsOwnedBy(id, member.Id)) {
            Delete(id, member);
        }
    }
    if (member.Connection) {
        outlet.Close(member.Connection->Peer, reason);
        Unseat(member);
    }
}

// Forward needs the object for its access check, so removal comes last. The id is a copy, as a
// reference into the object would not outlive it. The member that caused the deletion is not told.
void Room::Delete(NetworkObjectId id, const Member& cause) {
    Forward(objects.At(id), cause, Lane::Reliable, DeleteObject{id});
    objects.Remove(id);
}

// Sends a whole object in the order in which a creator builds one: header, field values, then
// CreatedObject to finish. The receiver must be connected, but need not be attached yet.
void Room::Replay(const SharedObject& object, const Member& receiver) {
    const NetworkObjectId& id = object.Header.Id;
    Send(receiver, object.Header);
    for (const auto& [field, value] : object.Longs) {
        Send(receiver, SetLong{id, field, value});
    }
    for (const auto& [field, value] : object.Doubles) {
        Send(receiver, SetDouble{id, field, value});
    }
    for (const auto& [field, value] : object.Structures) {
        Send(receiver, SetStructure{id, field, value});
    }
    for (const auto& [field, items] : object.Items) {
        for (const Item& item : items) {
            // Leaves out the receiver's own items and those it has had: with LastItemSeen at 7,
            // serial 7 is skipped and 8 is sent.
            if (item.Author != receiver.Id && item.Serial > receiver.Connection->LastItemSeen) {
                Send(receiver, AddItem{id, field, item.Value});
            }
        }
    }
    Send(receiver, CreatedObject{id, false});
}

void Room::Forward(const SharedObject& object, const Member& sender, Lane lane, const Message& message) {
    // Serialized once, since all receivers get the same bytes.
    const Bytes packet = Serialize(message);
    for (const auto& [id, member] : members) {
        if (&member != &sender && member.IsAttached() && member.MayAccess(object)) {
            outlet.Send(member.Connection->Peer, lane, packet);
        }
    }
}

// Reaches attached members whatever their access groups, including the subject if it is attached
// at that moment.
void Room::Announce(CommandType type, const Member& subject) {
    for (const auto& [id, member] : members) {
        if (member.IsAttached()) {
            Send(member, MemberNotice{type, subject.Id});
        }
    }
}

void Room::Send(const Member& receiver, const Message& message, Lane lane) {
    outlet.Send(receiver.Connection->Peer, lane, Serialize(message));
}

} // namespace Orvane::Ostrel
