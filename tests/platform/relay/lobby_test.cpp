/*
 * Feeds a lobby with packets and messages from two seated peers and looks at what it sends out.
 * The fixture seats both and clears the record of sent messages, so a test sees just what it
 * caused itself. Peer numbers are not member numbers: the peer 0 speaks and is announced as member
 * 1.
 */
#include <gmock/gmock.h>

#include "support/relay/offline_lobby.h"

namespace Orvane::Ostrel {
namespace {

using testing::IsEmpty;

constexpr NetworkObjectId Root = NetworkObjectId::CreateRoomObjectId(1);
constexpr PeerId Rogue = 0;
constexpr PeerId Honest = 1;

class RelayLobby : public testing::Test {
protected:
    RelayLobby() {
        server.Seat(Rogue);
        server.Seat(Honest);
        server.Sent.clear();
    }

    Testing::OfflineLobby server;
};

TEST_F(RelayLobby, AMalformedPacketCostsOnlyItself) {
    const Bytes whole = Serialize(SendEvent{Root, 1, {1, 2, 3}});
    std::vector<Bytes> malformed{
        {0xFF}, whole, Serialize(SendEvent{Root, 1, Bytes(Relay::NetworkBuffer::Capacity + 1)})};
    // The second entry is a good packet and becomes malformed by one byte too many. The loop below
    // adds every shorter beginning of it, from the empty packet to the one that lacks its last
    // byte.
    malformed[1].push_back(0);
    for (std::size_t length = 0; length < whole.size(); ++length) {
        malformed.emplace_back(whole.begin(), whole.begin() + length);
    }
    for (const Bytes& packet : malformed) {
        server.Lobby.OnPacket(Rogue, Lane::Reliable, packet);
    }
    EXPECT_THAT(server.Sent, IsEmpty());
    EXPECT_THAT(server.Closed, IsEmpty());

    // The same sender is still heard after all of that, so bad packets neither close its
    // connection nor disturb what follows.
    server.Lobby.OnPacket(Rogue, Lane::Reliable, whole);
    EXPECT_EQ(server.Sent[Honest].size(), 1);
}

TEST_F(RelayLobby, NobodySpeaksInAnothersName) {
    // One id belongs to member 2, the other to the room, and the sender is neither. Creating such
    // an object and reporting it as created must both be dropped.
    for (const NetworkObjectId& id : {NetworkObjectId::CreateMemberObjectId(2, 1, 1), Root}) {
        server.Deliver(Rogue, CreateObject{id, 100, 1});
        server.Deliver(Rogue, CreatedObject{id, false});
    }
    // A notice about a member and the room's clock are not for a peer to send, so they must not
    // reach the others either.
    server.Deliver(Rogue, MemberNotice{Relay::CommandType::MemberDetached, 2});
    server.Deliver(Rogue, RoomClock{1, true});

    constexpr PeerId Unadmitted = 2;
    // Connected but never seated, so even a message about the room's own object goes nowhere.
    server.Lobby.OnConnected(Unadmitted);
    server.Deliver(Unadmitted, AddItem{Root, 1, {1}});
    EXPECT_THAT(server.Sent[Honest], IsEmpty());
}

TEST_F(RelayLobby, ALostMemberIsAnnouncedAndKeepsItsObjects) {
    const auto id = NetworkObjectId::CreateMemberObjectId(1, 1, 1);
    server.Deliver(Rogue, CreateObject{id, 100, 1});
    server.Deliver(Rogue, CreatedObject{id, false});
    server.Sent.clear();

    server.Lobby.OnDisconnected(Rogue);
    const auto notice = [](Relay::CommandType type) {
        return testing::VariantWith<MemberNotice>(testing::FieldsAre(type, 1));
    };
    // ElementsAre demands exactly these two notices in this order. A message that removes the
    // member's object would fail it.
    EXPECT_THAT(server.Sent[Honest], testing::ElementsAre(notice(Relay::CommandType::MemberDetached),
                                                          notice(Relay::CommandType::MemberDisconnected)));
}

TEST_F(RelayLobby, OnlyTheLatestItemsAreReplayed) {
    // Sends one item more than is kept, numbered from 0, so item 0 drops out and the replay begins
    // with 1. The counter has eight bits, so KeptItems has to stay below 255 for the loop to end.
    for (std::uint8_t number = 0; number <= Room::KeptItems; ++number) {
        server.Deliver(Honest, AddItem{Root, 1, {number}});
    }
    constexpr PeerId Late = 2;
    server.Seat(Late);
    // Seating a peer may send it other messages too, and these would upset the count.
    std::erase_if(server.Sent[Late], [](const Message& message) { return !std::holds_alternative<AddItem>(message); });
    ASSERT_EQ(server.Sent[Late].size(), Room::KeptItems);
    EXPECT_EQ(std::get<AddItem>(server.Sent[Late].front()).Value, Bytes{1});
}

} // namespace
} // namespace Orvane::Ostrel
