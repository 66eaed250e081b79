/*
 * Checks how several sources share one blocker through the bits of its mask. The component stays
 * enabled while a source still holds a bit. An empty BlockerMask passed to AddBlocker receives a
 * free bit, which the caller keeps for the matching RemoveBlocker.
 */
#include <gtest/gtest.h>

#include "battle/core/units/blocker_utils.h"
#include "platform/ecs/world.h"

namespace Orvane::Battle {
namespace {

using namespace BlockerUtils;

struct Blockers : testing::Test {
    Ref<Ecs::World> world = MakeRef<Ecs::World>();
    Ecs::Entity unit = world->CreateEntityWith(MoveBlocker{}, AttackBlocker{});
};

TEST_F(Blockers, StayOnUntilTheLastSourceLetsGo) {
    BlockerMask root;
    BlockerMask stun;
    AddBlocker<MoveBlocker>(*world, unit, root);
    AddBlocker<MoveBlocker>(*world, unit, stun);
    AddBlocker<MoveBlocker>(*world, unit, BlockerSource::Action);
    // The two masks took bits 0 and 1, which make 3, and Action adds its fixed bit 0x8000000.
    EXPECT_EQ(world->Get<MoveBlocker>(unit).Mask, 0x8000003u);

    RemoveBlocker<MoveBlocker>(*world, unit, root);
    RemoveBlocker<MoveBlocker>(*world, unit, BlockerSource::Action);
    EXPECT_TRUE(world->IsEnabled<MoveBlocker>(unit));
    RemoveBlocker<MoveBlocker>(*world, unit, stun);
    EXPECT_FALSE(world->IsEnabled<MoveBlocker>(unit));
}

TEST_F(Blockers, AnEffectOnSeveralNeverSharesABit) {
    AddBlocker<MoveBlocker>(*world, unit, 0b001u);
    AddBlocker<AttackBlocker>(*world, unit, 0b110u);
    BlockerMask stun;
    AddBlocker<MoveBlocker, AttackBlocker>(*world, unit, stun);
    // Bit 0 is taken on one blocker and bits 1 and 2 on the other, so bit 3 is the lowest one free
    // on both. A bit free on just one would let the removal below clear another source's hold.
    EXPECT_EQ(stun.Mask, 0b1000u);

    RemoveBlocker<MoveBlocker, AttackBlocker>(*world, unit, stun);
    EXPECT_EQ(world->Get<AttackBlocker>(unit).Mask, 0b110u);
}

TEST_F(Blockers, AFullMaskHasNoBitToGiveUntilItIsReset) {
    AddBlocker<MoveBlocker>(*world, unit, ~0u);
    // Zero means that no bit is free.
    EXPECT_EQ(GetFreeBlockerMask<MoveBlocker>(*world, unit), 0u);
    ResetBlocker<MoveBlocker>(*world, unit);
    EXPECT_FALSE(world->IsEnabled<MoveBlocker>(unit));
    EXPECT_EQ(GetFreeBlockerMask<MoveBlocker>(*world, unit), 1u);
}

} // namespace
} // namespace Orvane::Battle
