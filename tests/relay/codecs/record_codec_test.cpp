/*
 * Checks how records turn into bytes and back through codecs registered by type. Codecs are
 * registered before Build makes a registry, and the tests then compare hex from Encoded or values
 * from Decoded. The types cover enums of two widths, nesting, arrays, a base class and a record
 * with no members. The last tests replace a codec and go without one.
 */
#include <gmock/gmock.h>

#include "relay/codecs/record_codec.h"
#include "relay/codecs/standard_codecs.h"
#include "support/relay/wire.h"

namespace Orvane::Relay {
namespace {

using Testing::Decoded;
using Testing::Encoded;

enum class Stance : std::uint8_t { Low, High };
enum class Step : std::uint16_t { Idle, Voting, Switching };

struct Push {
    // Static, so not part of the record: a Push takes 12 bytes, three floats, and the 7 is never
    // sent.
    [[maybe_unused]] static constexpr int EventId = 7;

    Vector2 Direction;
    float Force;

    bool operator==(const Push&) const = default;
};

struct Order {
    Stance Stance;
    std::string Name;
    std::array<std::uint16_t, 2> Votes;
    Push Push;
    std::array<NetworkObjectId, 2> Targets;

    bool operator==(const Order&) const = default;
};

struct Timed {
    float Seconds = 0;
};

struct Vote : Timed {
    Step Step = Step::Idle;
    int LocalOnly = 0;
};

struct Ping {};

using VoteCodec = RecordCodec<Vote, SentAs<std::uint8_t>(&Vote::Step), &Vote::Seconds>;

TEST(RecordCodec, SendsMembersInOrderWithoutFraming) {
    // The outer record first: its codec has to wait for the inner one.
    RegisterCodecs<RecordCodec<Order>, RecordCodec<Push>, RecordCodec<Ping>>();
    const auto registry = CodecRegistryBuilder::Build();
    const Order order{Stance::High,
                      "a",
                      {1, 258},
                      {{1.0f, -2.0f}, 0.5f},
                      {NetworkObjectId::CreateMemberObjectId(2, 3, 1), NetworkObjectId::CreateRoomObjectId(3)}};
    // Stance 01; text 01 61; votes 00 01 and 01 02 (258); three floats; then the ids. The member's
    // id takes four bytes (object 3, not the room's, member 2, connection 1), the room's only two
    // (03 01).
    const char* hex = "01 01 61 00 01 01 02 3F 80 00 00 C0 00 00 00 3F 00 00 00 03 00 02 01 03 01";

    EXPECT_EQ(Encoded(*registry, order), hex);
    EXPECT_EQ(Decoded<Order>(*registry, hex), order);
    EXPECT_EQ(Encoded(*registry, Ping()), "");
    EXPECT_THROW(Decoded<Push>(*registry, "3F 80 00 00 C0 00 00 00 3F"), NetworkBuffer::EndOfBufferException);
}

TEST(RecordCodec, AMemberListChoosesOrderAndFormAndLeavesTheRestAlone) {
    RegisterCodecs<VoteCodec>();
    const auto registry = CodecRegistryBuilder::Build();
    EXPECT_EQ(Encoded(*registry, Vote{{1.0f}, Step::Switching, 9}), "02 3F 80 00 00");

    // Decoding fills the value passed in, so LocalOnly, absent from VoteCodec, keeps its 5. Step
    // comes first and in one byte, though its own type has two.
    const Vote vote = Decoded(*registry, "01 40 00 00 00", Vote{.LocalOnly = 5});
    EXPECT_EQ(std::tuple(vote.Step, vote.Seconds, vote.LocalOnly), std::tuple(Step::Voting, 2.0f, 5));
}

TEST(StandardCodecs, ARoomObjectIdLeavesTheMemberOfItsDestinationAlone) {
    const auto decoded =
        Decoded(*CodecRegistryBuilder::Build(), "03 01", NetworkObjectId::CreateMemberObjectId(8, 1, 9));
    EXPECT_EQ(decoded.ToString(), "id: 3, IsRoomOwner: True, memberId: 8, connectionId: 9");
}

TEST(StandardCodecs, ColourIsFourFloats) {
    EXPECT_EQ(Encoded(*CodecRegistryBuilder::Build(), Color(1.0f, 0.5f, 0.0f, 2.0f)),
              "3F 80 00 00 3F 00 00 00 00 00 00 00 40 00 00 00");
}

TEST(CodecRegistry, ASecondRegistrationReplacesTheFirst) {
    RegisterCodecs<RecordCodec<Push>, EmptyCodec<Push>>();
    EXPECT_EQ(Encoded(*CodecRegistryBuilder::Build(), Push()), "");
}

TEST(CodecRegistry, NamesTheTypeThatHasNoCodec) {
    const auto notFound = [](const char* name) {
        return testing::ThrowsMessage<CodecNotFoundException>(
            testing::AllOf(testing::StartsWith("Codec not found, type = Orvane::Relay::"), testing::EndsWith(name)));
    };
    // A codec for the base class Timed does not serve Vote, and the lookup fails in GetCodec, not
    // in Build.
    RegisterCodecs<RecordCodec<Timed>>();
    EXPECT_THAT([] { CodecRegistryBuilder::Build()->GetCodec<Vote>(); }, notFound("Vote"));

    RegisterCodecs<RecordCodec<Order>>();
    // Order contains a Push, so the missing codec already stops Build. This holds only while no
    // registration of Push is left from elsewhere.
    EXPECT_THAT([] { CodecRegistryBuilder::Build(); }, notFound("Push"));
}

} // namespace
} // namespace Orvane::Relay
