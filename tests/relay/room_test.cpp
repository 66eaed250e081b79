/*
 * Plays whole scenes between clients that talk through the loopback relay. ann and bob are joined
 * before each test; a client writes or spawns, and Receive then brings another up to date and
 * hands out its reader. The tests follow what reaches whom: members present, latecomers, detached
 * ones, outsiders and those that return. A reader shows just the latest batch, so whatever is
 * needed from it is taken before the next Receive or Update.
 */
#include <gmock/gmock.h>

#include "platform/base/math/vector.h"
#include "platform/relay/client/ostrel_client.h"
#include "relay/codecs/record_codec.h"
#include "support/relay/loopback_relay.h"

namespace Orvane::Relay {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::uint16_t Unit = 100;
// Two separate bits. A member added with Users alone sees no object made for Bots, while bob,
// added without naming a group, can even delete one.
constexpr std::uint64_t Users = 2;
constexpr std::uint64_t Bots = 4;

// One number for every kind of field.
constexpr FieldId::Long Level{1};
constexpr FieldId::Double Health{1};
constexpr FieldId::Structure Position{1};
constexpr FieldId::Event Hit{1};
constexpr FieldId::Items Lines{1};

constexpr NetworkObjectId Root = NetworkObjectId::CreateRoomObjectId(1);

template <typename T>
std::vector<T> DataOf(const std::vector<NetworkCommand<T>>& commands) {
    std::vector<T> data;
    std::ranges::transform(commands, std::back_inserter(data), &NetworkCommand<T>::Data);
    return data;
}

std::vector<int> LinesIn(const Reader& reader) {
    std::vector<NetworkCommand<int>> items;
    reader.CollectAddedItems(Lines, items);
    return DataOf(items);
}

std::vector<Ref<NetworkObjectConstructor>> UnitsIn(const Reader& reader) {
    std::vector<Ref<NetworkObjectConstructor>> units;
    reader.CollectCreatedObjectsInCurrentUpdate(Unit, units);
    return units;
}

// Build completes the object. Without it the others would not be shown the unit, which the late
// joiner's test relies on.
NetworkObjectId SpawnUnit(NetworkClient& client, std::uint64_t accessGroup = Users) {
    return client.NewObjectBuilder(Unit, accessGroup)
        .SetLong(Level, 1)
        .SetDouble(Health, 100.5)
        .SetStructure(Position, Vector3(1, 2, 3))
        .Build()
        .ObjectId;
}

class RelayRoom : public testing::Test {
protected:
    const Reader& Receive(const Ref<NetworkClient>& client) { return relay.Receive(*client); }

    Testing::LoopbackRelay relay;
    ConnectionParameters annSeat = relay.AddMember();
    Ref<NetworkClient> ann = relay.Join(annSeat);
    Ref<NetworkClient> bob = relay.Join();
};

TEST_F(RelayRoom, OthersGetCreationFieldsEventsAndItemsInOrder) {
    const auto cat = relay.Join();
    const NetworkObjectId unit = SpawnUnit(*ann);
    // ann's first object is number 1; the member and connection numbers keep it apart from the
    // first objects of others.
    EXPECT_EQ(unit, NetworkObjectId::CreateMemberObjectId(ann->MemberId, 1, annSeat.ConnectionId));
    for (const auto& other : {bob, cat}) {
        const auto units = UnitsIn(Receive(other));
        ASSERT_EQ(units.size(), 1);
        EXPECT_EQ(units[0]->NetworkObject.ObjectId, unit);
        EXPECT_EQ(units[0]->Get(Level), 1);
        EXPECT_EQ(units[0]->Get(Health), 100.5);
        EXPECT_EQ(units[0]->Get<Vector3>(Position), Vector3(1, 2, 3));
    }

    // An equal value is forwarded again.
    for (const int value : {7, 7, -8}) {
        ann->Writer.SetLong(unit, Level, value);
        ann->Writer.SetDouble(unit, Health, value / 2.0);
        ann->Writer.SetStructure(unit, Position, Vector3(value));
        ann->Writer.SendEvent(unit, Hit, value * 10);
        ann->Writer.AddItem(Root, Lines, value * 100);
    }
    for (const auto& other : {bob, cat}) {
        const Reader& reader = Receive(other);
        EXPECT_THAT(DataOf(reader.GetModifiedLongs(Level)), ElementsAre(7, 7, -8));
        EXPECT_THAT(DataOf(reader.GetModifiedDoubles(Health)), ElementsAre(3.5, 3.5, -4.0));
        EXPECT_THAT(DataOf(reader.GetModifiedStructures<Vector3>(Position)),
                    ElementsAre(Vector3(7), Vector3(7), Vector3(-8)));
        EXPECT_THAT(DataOf(reader.GetEvents<int>(Hit)), ElementsAre(70, 70, -80));
        EXPECT_THAT(LinesIn(reader), ElementsAre(700, 700, -800));
    }

    // A sender gets none of these writes back, and its list of attached members leaves itself out.
    const Reader& own = Receive(ann);
    EXPECT_FALSE(own.HasCreateObjectsInCurrentUpdate());
    EXPECT_THAT(own.GetModifiedLongs(Level), IsEmpty());
    EXPECT_THAT(own.GetEvents<int>(Hit), IsEmpty());
    EXPECT_THAT(LinesIn(own), IsEmpty());
    EXPECT_THAT(own.GetAttachedMemberInUpdate(), ElementsAre(bob->MemberId, cat->MemberId));
}

TEST_F(RelayRoom, ALateJoinerGetsTheCurrentStateByTheTimeItIsAttached) {
    const NetworkObjectId gone = SpawnUnit(*ann);
    const NetworkObjectId unit = SpawnUnit(*ann);
    ann->Writer.Delete(gone);
    ann->Writer.SendEvent(unit, Hit, 1);
    ann->Writer.AddItem(Root, Lines, 5);
    // No Build, so this object stays unfinished and must not show up in the replay.
    ann->NewObjectBuilder(Unit, Users).SetLong(Level, 3);
    // bob writes over another connection, so the server must have the unit first, or the 9 could
    // arrive before it.
    relay.Settle();
    bob->Writer.SetLong(unit, Level, 9);

    const auto late = relay.Join();
    EXPECT_TRUE(late->IsAttached());
    EXPECT_THAT(late->Reader.GetCreatedObjectsInCurrentUpdate(), ElementsAre(Root, unit));
    // The replay carries the latest value, bob's 9, not the 1 from the creation.
    EXPECT_EQ(UnitsIn(late->Reader).at(0)->Get(Level), 9);
    EXPECT_EQ(UnitsIn(late->Reader).at(0)->Get(Health), 100.5);
    EXPECT_THAT(LinesIn(late->Reader), ElementsAre(5));
    // Items are kept for latecomers, events are not.
    EXPECT_THAT(late->Reader.GetEvents<int>(Hit), IsEmpty());
}

TEST_F(RelayRoom, AReplayLongerThanOneBatchEndsWithTheAttachment) {
    for (int index = 0; index < 300; ++index) {
        SpawnUnit(*ann);
    }
    const auto late = relay.Join();
    // 300 creations with their fields do not fit in one batch, and the flag waits for the end of
    // the replay.
    EXPECT_FALSE(late->IsAttached());
    // Taken before Update, which replaces the batch. The second collection adds to the same list,
    // so 300 is the sum of both.
    auto units = UnitsIn(late->Reader);

    late->Update();
    EXPECT_TRUE(late->IsAttached());
    late->Reader.CollectCreatedObjectsInCurrentUpdate(Unit, units);
    EXPECT_EQ(units.size(), 300);
    EXPECT_TRUE(
        std::ranges::all_of(units, [](const auto& unit) { return unit->TryGet(Level) && unit->TryGet(Health); }));
}

TEST_F(RelayRoom, ADetachedMemberHearsNothingAndCatchesUpWithoutRepeatedItems) {
    const NetworkObjectId own = SpawnUnit(*bob);
    ann->Writer.AddItem(Root, Lines, 1);
    // Lets the server take in the item before bob detaches; otherwise the 1 could come too late
    // and count as missed.
    relay.Settle();
    bob->DetachFromRoom();
    EXPECT_THAT(LinesIn(Receive(bob)), ElementsAre(1));
    EXPECT_FALSE(bob->IsAttached());
    EXPECT_THAT(Receive(ann).GetDetachedMemberInUpdate(), ElementsAre(bob->MemberId));

    const NetworkObjectId missed = SpawnUnit(*ann);
    ann->Writer.AddItem(Root, Lines, 2);
    bob->Writer.AddItem(Root, Lines, 3);
    EXPECT_FALSE(Receive(bob).HasCreateObjectsInCurrentUpdate());

    bob->AttachToRoom();
    EXPECT_THAT(Receive(bob).GetCreatedObjectsInCurrentUpdate(), ElementsAre(Root, own, missed));
    // The 1 was delivered before and the 3 is bob's own, so only the 2 is left. Objects, by
    // contrast, are shown again, even Root and bob's own.
    EXPECT_THAT(LinesIn(bob->Reader), ElementsAre(2));
}

TEST_F(RelayRoom, AccessGroupsAndRoomsKeepMembersApart) {
    const auto user = relay.Join(relay.AddMember(Users));
    const auto stranger = relay.Join(relay.AddMemberTo(relay.AddRoom()));
    const NetworkObjectId secret = SpawnUnit(*ann, Bots);
    EXPECT_FALSE(Receive(user).HasCreateObjectsInCurrentUpdate());
    EXPECT_FALSE(Receive(stranger).HasCreateObjectsInCurrentUpdate());

    // user is in the room but lacks the group; stranger is in another room. Neither may touch
    // secret or the room object, and ann hears of no attempt.
    for (const auto& outsider : {user, stranger}) {
        outsider->Writer.SetLong(secret, Level, 99);
        outsider->Writer.Delete(secret);
        outsider->Writer.Delete(Root);
    }
    EXPECT_THAT(Receive(ann).GetModifiedLongs(Level), IsEmpty());
    EXPECT_THAT(ann->Reader.GetDeletedObjects(), IsEmpty());

    bob->Writer.Delete(secret);
    EXPECT_THAT(Receive(ann).GetDeletedObjects(Unit), ElementsAre(secret));
}

TEST_F(RelayRoom, DisposingDeliversLastSendsAndTakesOnlyTheMembersObjects) {
    const NetworkObjectId unit = SpawnUnit(*ann);
    NetworkObjectId gift;
    // These direct calls make an object owned by the room, number 2 after Root. It is reported
    // back to its creator, unlike ann's own unit, and it outlives her connection.
    create_object(ann->Id, Unit, Users, &gift);
    created_object(ann->Id, &gift, true);
    const NetworkObjectId roomUnit = NetworkObjectId::CreateRoomObjectId(2);
    EXPECT_THAT(Receive(ann).GetCreatedObjectsInCurrentUpdate(), ElementsAre(roomUnit));

    // Sent straight before Dispose, which must not discard it: bob gets the event and the deletion
    // in one batch.
    ann->Writer.SendEvent(unit, Hit, 4);
    ann->Dispose();
    EXPECT_THAT(DataOf(Receive(bob).GetEvents<int>(Hit)), ElementsAre(4));
    EXPECT_THAT(bob->Reader.GetDeletedObjects(Unit), ElementsAre(unit));
    EXPECT_THAT(bob->Reader.GetDetachedMemberInUpdate(), ElementsAre(ann->MemberId));
    EXPECT_THAT(relay.Join(annSeat)->Reader.GetCreatedObjectsInCurrentUpdate(), ElementsAre(Root, roomUnit));
}

TEST_F(RelayRoom, AClientDisposedOfBeforeItConnectedStillDelivers) {
    const auto hasty = relay.Connect(relay.AddMember());
    // The connection is still being made here, so the item has to wait, and Dispose must let it go
    // out first.
    hasty->Writer.AddItem(Root, Lines, 8);
    hasty->Dispose();
    EXPECT_THAT(LinesIn(Receive(bob)), ElementsAre(8));
}

TEST_F(RelayRoom, AMemberThatDidNotDisconnectComesBackToItsObjects) {
    const NetworkObjectId unit = SpawnUnit(*ann);
    ann->Writer.SetLong(unit, Level, 6);
    ann->DisposeWithoutDisconnect();

    // A new connection number keeps the ids of new objects apart from those of the old connection,
    // even if counting starts again at 1.
    ++annSeat.ConnectionId;
    ann = relay.Join(annSeat);
    EXPECT_EQ(UnitsIn(ann->Reader).at(0)->Get(Level), 6);
    const NetworkObjectId second = SpawnUnit(*ann);
    // bob gets unit once and no deletion, since its owner never said goodbye.
    EXPECT_THAT(Receive(bob).GetCreatedObjectsInCurrentUpdate(), ElementsAre(unit, second));
    EXPECT_THAT(bob->Reader.GetDeletedObjects(), IsEmpty());
}

TEST_F(RelayRoom, EveryChannelCarriesAFullBuffer) {
    struct Block {
        std::array<std::uint8_t, NetworkBuffer::Capacity> Bytes;
    };
    // Has to come before the relay and clients that need it; the fixture's are already built,
    // hence a second relay.
    RegisterCodecs<RecordCodec<Block>>();
    Testing::LoopbackRelay wide;
    const auto sender = wide.Join();
    const auto receiver = wide.Join();

    using Channel = ReliabilityGuaranteesChannel;
    for (const Channel& channel : {Channel::ReliableUnordered, Channel::UnreliableUnordered, Channel::ReliableOrdered,
                                   Channel::UnreliableOrdered, Channel::ReliableSequence}) {
        Block block{};
        // Puts a value that belongs to this pass at the very end of the block, where a shortened
        // transfer would lose it.
        block.Bytes.back() = static_cast<std::uint8_t>(channel.ReliabilityGuarantees);
        const NetworkChannelContext context(*sender, channel);
        sender->Writer.SendEvent(Root, Hit, block);

        const auto events = Receive(receiver).GetEvents<Block>(Hit);
        ASSERT_EQ(events.size(), 1);
        EXPECT_EQ(events[0].Data.Bytes, block.Bytes);
    }
}

TEST_F(RelayRoom, TheClockIsKnownOnceConnectedAndCanBeHeld) {
    const std::uint64_t first = ann->GetServerTimeInMs();
    relay.Settle();
    EXPECT_GE(ann->GetServerTimeInMs(), first);
    // 600000 ms are ten minutes; a time counted from 1970 would be far larger.
    EXPECT_LT(first, 600'000) << "uptime, not a date";

    for (const std::uint64_t time : {1, 5000}) {
        relay.SetClock(time);
        relay.Settle();
        // Exact equality is possible because the clock stands still at the given time instead of
        // running on.
        EXPECT_EQ(bob->GetServerTimeInMs(), time);
    }
    EXPECT_EQ(relay.Join()->GetServerTimeInMs(), 5000);
}

TEST_F(RelayRoom, StatisticsCountTheTraffic) {
    const Statistics before = ann->GetStatistics();
    SpawnUnit(*ann);
    relay.Settle();
    const Statistics after = ann->GetStatistics();
    // The received counters must grow too, so the client has to hear from the server after its own
    // sends.
    for (const auto counter : {&Statistics::LastFrameId, &Statistics::ReceivePacketCount, &Statistics::SendPacketCount,
                               &Statistics::ReceiveSize, &Statistics::SendSize}) {
        EXPECT_GT(after.*counter, before.*counter) << after.ToString();
    }
}

} // namespace
} // namespace Orvane::Relay
