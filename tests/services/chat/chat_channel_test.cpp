/*
 * Checks that typed chat messages travel between two clients over a loopback relay. One channel
 * connects with a member that the fake backend hands out and is pumped by its own Update; the
 * other borrows a client that the test pumps itself. A message has to be sent, received by the
 * other client and then collected before it shows up.
 */
#include <gtest/gtest.h>

#include "relay/codecs/record_codec.h"
#include "services/chat/chat_channel_service.h"
#include "services/chat/chat_member_factory.h"
#include "services/contracts/meta.chat.public.pb.h"
#include "services/rooms/connection_wire.h"
#include "support/backend/backend_test_fixture.h"
#include "support/expected_log.h"
#include "support/relay/loopback_relay.h"

namespace Orvane::Services {
namespace {

struct Line {
    int Number = 0;

    bool operator==(const Line&) const = default;
};

// Its single byte is shorter than a Line, so it can't be read as one. It has a codec of its own so
// that the writer can send it.
struct TooShort {
    std::uint8_t Byte = 0;
};

struct Chat : Testing::BackendTest {};

TEST_F(Chat, LinesCrossTheRelayAndABadOneCostsNoOther) {
    Relay::RegisterCodecs<Relay::RecordCodec<Line>, Relay::RecordCodec<TooShort>>();
    const auto codecs = Relay::CodecRegistryBuilder::Build();
    Testing::LoopbackRelay relay(codecs);
    const auto seat = relay.AddMember();
    meta::chat::common::ChatMemberGrpc member;
    // Only the low 16 bits of the room count.
    *member.mutable_connection() = ToWire({seat.ServerUdpHost, seat.ServerUdpPort, seat.PrivateUserKey, seat.MemberId,
                                           seat.RoomId + 65536u, seat.ConnectionId});
    backend.Answer(meta::chat::public_::ChatPublicService::CreateMemberInGlobalChat, member);

    const auto global = MakeRef<GlobalChatChannelService<Line>>(
        Await(MakeRef<ChatMemberFactoryServiceGrpc>(connector)->CreateMemberInGlobalChatAsync()), codecs);
    const auto other = relay.Join();
    const auto borrowed = MakeRef<LocationChatChannelService<Line>>(other);
    relay.Settle();
    global->Update();

    EXPECT_TRUE(borrowed->TrySendMessage({1}));
    other->Writer.AddItem(Relay::NetworkObjectId::CreateRoomObjectId(1), Relay::FieldId::Items(1), TooShort{});
    EXPECT_TRUE(borrowed->TrySendMessage({2}));
    EXPECT_TRUE(global->TrySendMessage({3}));
    relay.Receive(*other);
    global->Update();

    // Set up before collecting, since that is when the bad message is read and skipped.
    const Testing::ExpectedLog skipped(LogLevel::Warning, "unreadable chat message");
    std::vector<Line> lines;
    // Collecting adds to the list without clearing it, so 1 and 2 from the borrowed side come
    // first and 3 from the global side follows.
    global->CollectMessages(lines);
    borrowed->CollectMessages(lines);
    EXPECT_EQ(lines, (std::vector<Line>{{1}, {2}, {3}}));

    // A frame in which the battle did not pump its client brings nothing again.
    lines.clear();
    borrowed->CollectMessages(lines);
    global->CollectMessages(lines);
    EXPECT_TRUE(lines.empty());

    global->Dispose();
    EXPECT_FALSE(global->TrySendMessage({4}));
    EXPECT_THROW(MakeRef<GlobalChatChannelService<Line>>(std::nullopt, codecs), ArgumentNullException);
}

} // namespace
} // namespace Orvane::Services
