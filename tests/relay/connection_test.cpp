/*
 * Runs clients against a loopback relay and checks how connections begin, end and carry events
 * under bad conditions. Join or Connect turns a member's seat into a client, and a UdpProxy built
 * on the seat can lose, reorder or inject datagrams on the way. Settle lets the traffic run its
 * course before a status or batch is judged. Ticks are numbered events, so what was lost, repeated
 * or overtaken shows in the received numbers.
 */
#include <numeric>

#include <gmock/gmock.h>

#include "platform/relay/protocol/outlet.h"
#include "relay/result_checker.h"
#include "support/expected_log.h"
#include "support/relay/loopback_relay.h"
#include "support/relay/udp_proxy.h"

namespace Orvane::Relay {
namespace {

using enum ConnectionStatus;
using Testing::UdpProxy;

constexpr NetworkObjectId Root = NetworkObjectId::CreateRoomObjectId(1);
constexpr FieldId::Event Tick{1};

class RelayConnection : public testing::Test {
protected:
    // Reads the status without calling Update, so the tests that use it also show that a
    // connection's end is noticed between updates.
    ConnectionStatus SettledStatus(const Ref<NetworkClient>& client) {
        relay.Settle();
        return client->GetConnectionStatus();
    }

    void SendTicks(const Ref<NetworkClient>& client, int count) {
        for (int tick = 0; tick < count; ++tick) {
            client->Writer.SendEvent(Root, Tick, tick);
        }
    }

    // Updates until a batch holds no more of them.
    std::vector<int> ReceiveTicks(const Ref<NetworkClient>& client) {
        relay.Settle();
        std::vector<int> ticks;
        // -1 becomes the largest size, so the first pass always runs. The first update without a
        // tick ends the loop; ticks in a batch after that one would not be collected.
        for (std::size_t before = -1; before != ticks.size();) {
            before = ticks.size();
            client->Update();
            for (const auto& event : client->Reader.GetEvents<int>(Tick)) {
                ticks.push_back(event.Data);
            }
        }
        return ticks;
    }

    Testing::LoopbackRelay relay;
    ConnectionParameters seat = relay.AddMember();
};

TEST_F(RelayConnection, OnlyTheMembersOwnKeyAdmits) {
    const auto rightful = relay.Join(seat);
    std::vector<ConnectionParameters> forged(4, seat);
    // Four ways to be wrong: one flipped bit in the key, another member's valid key, an unknown
    // member, an unknown room.
    forged[0].PrivateUserKey.back() ^= 1;
    forged[1].PrivateUserKey = relay.AddMember().PrivateUserKey;
    forged[2].MemberId = 77;
    forged[3].RoomId = 77;
    for (const ConnectionParameters& attempt : forged) {
        const auto client = relay.Connect(attempt);
        // Sent before the refusal is known; the checks after the loop show that rightful never
        // gets it and stays connected.
        SendTicks(client, 1);
        EXPECT_EQ(SettledStatus(client), DisconnectedByAccessDenied);
        EXPECT_THROW(client->GetServerTimeInMs(), ServerTimeNotDefinedException);
    }
    EXPECT_EQ(SettledStatus(rightful), Connected);
    EXPECT_THAT(ReceiveTicks(rightful), testing::IsEmpty());
}

TEST_F(RelayConnection, TheServerSaysWhyItEndsAConnection) {
    const auto replaced = relay.Join(seat);
    // A second client on the same seat takes over, and the first one ends as stopped.
    const auto deleted = relay.Join(seat);
    const auto bystander = relay.Join();
    EXPECT_EQ(SettledStatus(replaced), DisconnectedByClientStopped);

    relay.DeleteMember(seat);
    EXPECT_EQ(SettledStatus(deleted), DisconnectedByMemberDeleted);
    EXPECT_EQ(SettledStatus(relay.Connect(seat)), DisconnectedByAccessDenied);

    relay.DeleteRoom(relay.FirstRoom());
    EXPECT_EQ(SettledStatus(bystander), DisconnectedByRoomDeleted);

    // Leaving a battle does all this whatever the status.
    SendTicks(bystander, 1);
    bystander->DetachFromRoom();
    bystander->Dispose();
}

TEST_F(RelayConnection, ADisposedClientReportsThatItStopped) {
    const auto client = relay.Join(seat);
    client->Dispose();
    EXPECT_EQ(client->GetConnectionStatus(), DisconnectedByClientStopped);
    EXPECT_THAT([&] { client->Update(); },
                testing::ThrowsMessage<ClientNotFoundError>(testing::HasSubstr("not found")));
}

TEST_F(RelayConnection, ASilentServerTimesOut) {
    seat.DisconnectTimeInSec = 1;
    UdpProxy proxy(seat);
    const auto established = relay.Join(seat);
    proxy.SetLoss(1.0f, 1.0f);
    // With everything lost the server never hears of this client, so it cannot displace
    // established on their common seat.
    const auto neverAnswered = relay.Connect(seat);

    EXPECT_EQ(SettledStatus(established), DisconnectedByTimeout);
    EXPECT_EQ(SettledStatus(neverAnswered), DisconnectedByTimeout);
}

TEST_F(RelayConnection, AServerThatCannotHearUsOverflowsTheResends) {
    seat.DisconnectTimeInSec = 2;
    UdpProxy proxy(seat);
    const auto client = relay.Join(seat);
    // Only the way to the server is cut. Its packets still arrive, so the end comes from
    // unanswered resends, not from silence.
    proxy.SetLoss(1.0f, 0.0f);
    EXPECT_EQ(SettledStatus(client), RetransmitOverflow);
}

TEST_F(RelayConnection, SendsThatPileUpEndTheConnection) {
    UdpProxy proxy(seat);
    proxy.SetLoss(1.0f, 1.0f);
    const auto client = relay.Connect(seat);
    // Nothing is acknowledged, so the frames pile up. Exactly MaxOutFrames are tolerated, and the
    // next one ends the connection at once, with no Settle in between.
    SendTicks(client, Ostrel::MaxOutFrames);
    EXPECT_EQ(client->GetConnectionStatus(), Connecting);
    SendTicks(client, 1);
    EXPECT_EQ(client->GetConnectionStatus(), DisconnectedByMaxOutFrames);
}

TEST_F(RelayConnection, BadAddressesFail) {
    seat.ServerUdpHost = "";
    // An empty host fails on the spot; a name that does not resolve gives a client that fails
    // later, through its status.
    EXPECT_THROW(relay.Connect(seat), CreateClientError);

    // No name server is asked about a name with an empty label.
    seat.ServerUdpHost = "no..host";
    const Testing::ExpectedLog expected(LogLevel::Error, "client:\tHost no..host has no address");
    const auto client = relay.Connect(seat);
    EXPECT_EQ(SettledStatus(client), DisconnectedByIOError);
    // Update brings the library's log lines in, so it has to run before expected goes out of
    // scope.
    client->Update();
}

TEST_F(RelayConnection, ReliableEventsSurviveLossAndReordering) {
    constexpr int Count = 10'000;
    ConnectionParameters receiverSeat = relay.AddMember();
    std::array<UdpProxy, 2> proxies{UdpProxy(seat), UdpProxy(receiverSeat)};
    const auto sender = relay.Join(seat);
    const auto receiver = relay.Join(receiverSeat);
    for (UdpProxy& proxy : proxies) {
        proxy.SetLoss(0.2f, 0.2f);
        proxy.SetReordering(0.2f);
    }

    SendTicks(sender, Count);
    std::vector<int> expected(Count);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(ReceiveTicks(receiver), expected);

    for (UdpProxy& proxy : proxies) {
        // Without drops and reorderings in both proxies the comparison above would prove little.
        // Both are then switched off, so that disposing runs over an undisturbed line.
        EXPECT_GT(proxy.DroppedCount(), 0);
        EXPECT_GT(proxy.ReorderedCount(), 0);
        proxy.SetLoss(0.0f, 0.0f);
        proxy.SetReordering(0.0f);
    }
    sender->Dispose();
    receiver->Dispose();
    relay.Settle();
}

TEST_F(RelayConnection, UnreliableOrderedEventsGetLostButNeverOvertake) {
    constexpr int Count = 2000;
    UdpProxy proxy(seat);
    const auto sender = relay.Join(seat);
    const auto receiver = relay.Join();
    proxy.SetLoss(0.2f, 0.0f);
    proxy.SetReordering(0.3f);

    sender->SetReliabilityGuarantees(ReliabilityGuaranteesChannel::UnreliableOrdered);
    SendTicks(sender, Count);
    const std::vector<int> ticks = ReceiveTicks(receiver);
    EXPECT_THAT(ticks.size(), testing::AllOf(testing::Gt(0), testing::Lt(Count)));
    // Looks for neighbours where the left is not smaller: 3, 5, 5 would stop at the fives.
    // Reaching the end means strictly rising, so repeats are excluded too.
    EXPECT_EQ(std::ranges::adjacent_find(ticks, std::greater_equal()), ticks.end());

    proxy.SetLoss(0.0f, 0.0f);
    proxy.SetReordering(0.0f);
    sender->Dispose();
    relay.Settle();
}

TEST_F(RelayConnection, JunkDatagramsDisturbNobody) {
    const auto receiver = relay.Join();
    UdpProxy proxy(seat);
    const auto sender = relay.Join(seat);
    // The sizes begin with an empty datagram. The sender's connection must outlive them all, as
    // its two ticks show.
    for (const std::size_t size : {0, 1, 3, 40, 1400, 60'000}) {
        proxy.Inject(std::vector<std::uint8_t>(size, 0x0F));
    }
    SendTicks(sender, 2);
    sender->Dispose();
    EXPECT_THAT(ReceiveTicks(receiver), testing::ElementsAre(0, 1));
}

TEST(EmbeddedServer, DestroyingEndsItsConnectionsAndWorksOnce) {
    EmbeddedServer server("127.0.0.1");
    // RoomId 1 relies on the first room of a fresh server getting that number; create_member uses
    // the returned one.
    ConnectionParameters seat{
        .ServerUdpHost = "127.0.0.1", .ServerUdpPort = server.Description().GamePort, .RoomId = 1};
    std::uint64_t room = 0;
    NetworkBuffer key;
    ASSERT_TRUE(create_room(server.Description().Id, &room));
    ASSERT_TRUE(create_member(server.Description().Id, room, 1, &seat.MemberId, &key));
    seat.PrivateUserKey.assign(key.Bytes().begin(), key.Bytes().end());
    const NetworkClient client(seat, CodecRegistryBuilder::Build());
    Testing::LoopbackRelay::Settle();

    server.Destroy();
    Testing::LoopbackRelay::Settle();
    EXPECT_EQ(client.GetConnectionStatus(), DisconnectedByRoomDeleted);
    EXPECT_THAT([&] { server.Destroy(); },
                testing::ThrowsMessage<Exception>(testing::StrEq("Embedded server not found")));
}

} // namespace
} // namespace Orvane::Relay
