/*
 * Pins the wire format of the battle codecs. ExpectWire encodes a value, compares it with a fixed
 * hex text, then decodes that text and encodes the result again. The other two tests call Encoded
 * and Decoded directly, because a transform loses data on the way and an oversized count must
 * throw.
 */
#include "battle/core/parameters/parameter_network_events.h"
#include "battle/core/parameters/plain_parameters.h"
#include "battle/core/parameters/systems/module.h"
#include "battle/core/replication/network_events.h"
#include "battle/core/replication/replica.h"
#include "rules/stats/stat_levels.h"
#include "state/items/item.h"
#include "support/battle/battle_test_fixture.h"
#include "support/relay/wire.h"

namespace Orvane::Battle {
namespace {

using Testing::Decoded, Testing::Encoded;

struct BattleCodecs : Testing::BattleTest {
    BattleCodecs() : BattleTest({&RegisterParameterTypes}) {}

    template <class T>
    void ExpectWire(const T& value, std::string_view hex) {
        EXPECT_EQ(Encoded(*codecs, value), hex);
        EXPECT_EQ(Encoded(*codecs, Decoded<T>(*codecs, hex)), hex);
    }

    const Ref<Relay::CodecRegistry> codecs = Relay::CodecRegistryBuilder::Build();
};

TEST_F(BattleCodecs, WriteTheAgreedBytes) {
    // The leading 03 counts bytes, not characters: Я takes two in UTF-8 (D0 AF) and b takes one
    // (62).
    ExpectWire(FixedString128Bytes("Яb"), "03 D0 AF 62");
    ExpectWire(NameParameter{"Al"}, "02 41 6C");
    ExpectWire(SexParameter{State::Sex::Female}, "01");
    ExpectWire(EnergyShieldParameter{1, 2}, "3F 80 00 00 40 00 00 00 00 00 00 00");
    ExpectWire(ActionTimeNetworkEvent{0.5f}, "3F 00 00 00");
    ExpectWire(MoveSpeedNetworkEvent{-2}, "C0 00 00 00");
    ExpectWire(PingNetworkEvent{258}, "00 00 01 02");
    ExpectWire(SendTeamSignalNetworkEvent{-2}, "FF FF FF FF FF FF FF FE");
    ExpectWire(BattleObjectId{Relay::NetworkObjectId::CreateMemberObjectId(3, 5, 2)}, "05 00 03 02");
    ExpectWire(Rules::StatsList{}, "00 00 00 00");
    ExpectWire(Rules::StatsList{{1, 2}, {3, 4}}, "00 00 00 02 00 00 00 01 00 02 00 00 00 03 00 04");
    ExpectWire(State::Slot(), "00");
    // The modifiers and their count close the record, after the flags, although the initialiser
    // names them the other way round.
    ExpectWire(State::Slot(State::Item{.Id = Core::ItemId(7),
                                       .Count = 2,
                                       .Rank = 3,
                                       .Rarity = 100,
                                       .NormalizedExperience = 0.5f,
                                       .Durability = 1,
                                       .Modifiers = {{Core::ItemModifierId(9), 0.25f}},
                                       .Flags = State::ItemFlags::Lock}),
               "01 00 00 00 07 00 00 00 02 00 03 00 64 3F 00 00 00 3F 80 00 00 00 01 00 01 00 00 00 09 3E 80 00 00");
}

TEST_F(BattleCodecs, ATransformTravelsWithoutItsScaleAndTilt) {
    constexpr std::string_view hex = "3F 80 00 00 40 00 00 00 40 40 00 00 3F 00 00 00 3E 80 00 00";
    // Five floats travel: 1, 2, 3, then the quaternion's third argument 0.5 and its first 0.25.
    // Decoding starts from tilted, so the scale 2 survives, while 0.1 and 0.2 come back as 0.
    const LocalTransform tilted{{1, 2, 3}, Quaternion(0.25f, 0.1f, 0.5f, 0.2f), 2};
    EXPECT_EQ(Encoded(*codecs, tilted), hex);
    EXPECT_EQ(Decoded(*codecs, hex, tilted), (LocalTransform{{1, 2, 3}, Quaternion(0.25f, 0, 0.5f, 0), 2}));
}

TEST_F(BattleCodecs, RefuseCountsThatDoNotFit) {
    EXPECT_THROW(Decoded<Rules::StatsList>(*codecs, "00 00 00 08"), ArgumentOutOfRangeException);
    EXPECT_THROW(Decoded<Rules::StatsList>(*codecs, "FF FF FF FF"), ArgumentOutOfRangeException);

    std::string sevenModifiers = Encoded(*codecs, State::Item{});
    // An item without modifiers ends with their count, so turning the last hex digit into 7 claims
    // seven. The loop then supplies all seven, eight bytes each, so that the count fails and not a
    // short input.
    sevenModifiers.back() = '7';
    for (int modifier = 0; modifier < 7; ++modifier) {
        sevenModifiers += " 00 00 00 01 00 00 00 00";
    }
    EXPECT_THROW(Decoded<State::Item>(*codecs, sevenModifiers), ArgumentOutOfRangeException);
}

} // namespace
} // namespace Orvane::Battle
