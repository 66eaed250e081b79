/*
 * Pins down the bytes in which units' components and events travel between clients. A value is
 * encoded and compared with a hex string, then the string is decoded and encoded again. Changing
 * the order, width or type of a sent field breaks a comparison here, as it would break clients
 * that still use the former layout.
 */
#include "battle/core/actions/action_components.h"
#include "battle/core/actions/action_target_event.h"
#include "battle/core/interaction/interaction_network_events.h"
#include "battle/core/life/knockdown.h"
#include "battle/core/life/life_cycle.h"
#include "battle/core/movement/movement_components.h"
#include "relay/network_client.h"
#include "support/battle/acting_unit_test_fixture.h"
#include "support/relay/wire.h"

namespace Orvane::Battle {
namespace {

struct UnitWireFormat : Testing::ActingUnitTest {
    template <class T>
    void Expect(const T& value, std::string_view hex) {
        EXPECT_EQ(Testing::Encoded(*codecs, value), hex);
        // Compares bytes instead of values, so a type needs no equality, and one that sends just a
        // part of itself can be tested as well.
        EXPECT_EQ(Testing::Encoded(*codecs, Testing::Decoded<T>(*codecs, hex)), hex);
    }

    // Taken from a client that has joined, so the codecs are those the battle registered for its
    // network.
    const Ref<Relay::CodecRegistry> codecs = ClientOf(Join()).CodecRegistry;
    // Goes out as 05 01, two bytes. The member's id below takes four, 09 00 02 03: the second
    // number, a zero, then the first and the third.
    const Relay::NetworkObjectId ofRoom = Relay::NetworkObjectId::CreateRoomObjectId(5);
    const Relay::NetworkObjectId ofMember = Relay::NetworkObjectId::CreateMemberObjectId(2, 9, 3);
};

TEST_F(UnitWireFormat, OfActions) {
    // Numbers go highest byte first: 284 is 0x11C and gives 00 00 01 1C. The start time is a
    // double of eight bytes, the durations are floats of four, and the action and the flag take
    // one byte.
    Expect(ActionRequest{PlayerActions::Skill, 284, 1, 0.5f, 1, 2, -2, true, -1},
           "01 00 00 01 1C 3F F0 00 00 00 00 00 00 3F 00 00 00 3F 80 00 00 40 00 00 00 C0 00 00 00 01 FF FF FF FF");
    Expect(ActionTargetEvent{ofMember, true, {1, 0, 0}, {0, 0, 2}},
           "09 00 02 03 01 3F 80 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 40 00 00 00");
}

TEST_F(UnitWireFormat, OfLife) {
    Expect(LifeCycleState{LifeCycleType::Dead}, "02");
    // The times here are all doubles; 0.5 takes eight bytes, not the four it has as a float.
    Expect(KnockdownTime{1, 2, true, 0.5, -2}, "3F F0 00 00 00 00 00 00 40 00 00 00 00 00 00 00 01 "
                                               "3F E0 00 00 00 00 00 00 C0 00 00 00 00 00 00 00");
}

TEST_F(UnitWireFormat, OfInteractions) {
    Expect(InteractActionParametersEvent{Core::InteractionId(258), ofRoom, 3, 4},
           "00 00 01 02 05 01 00 00 00 03 00 00 00 04");
    Expect(ResurrectInteractionDataEvent{true, ofMember}, "01 09 00 02 03");
    Expect(ExecuteOwnerEvent{ofRoom, false, true, 7}, "05 01 00 01 00 00 00 07");
}

TEST_F(UnitWireFormat, OfMovement) {
    Expect(MoveIntent{{1, 2}, 0.5f, {0, 0, -2}},
           "3F 80 00 00 40 00 00 00 3F 00 00 00 00 00 00 00 00 00 00 00 C0 00 00 00");
    Expect(MovePresent{{1, 2}, 0.5f}, "3F 80 00 00 40 00 00 00 3F 00 00 00");
    // Of the four numbers just the second and the last are sent, 0.5 and -2. The two ones are
    // dropped, as a turn about the vertical does not need them.
    Expect(RotationPresent{QuaternionFromXyzw(1, 0.5f, 1, -2)}, "3F 00 00 00 C0 00 00 00");
    Expect(TargetIntent{{1, 0, 2}, 0.5f, -2}, "3F 80 00 00 00 00 00 00 40 00 00 00 3F 00 00 00 C0 00 00 00");
    Expect(TargetWarpPosition{{1, 0, 2}, {0.5f, 0, -2}},
           "3F 80 00 00 00 00 00 00 40 00 00 00 3F 00 00 00 00 00 00 00 C0 00 00 00");
}

} // namespace
} // namespace Orvane::Battle
