/*
 * Starts effect chains in Ann's world and checks what the other members make of them. A chain
 * reaches them as an event or as a network object and is played in their worlds on their copies of
 * source and target, while its damage counts once. The first tests compare two members after the
 * same steps. The later ones deal with a member who joins late, units that do not arrive, an
 * object that is deleted and a chain that is not configured.
 */
#include "battle/core/damage/damage_request.h"
#include "battle/core/effects/chains/chain_network.h"
#include "battle/core/effects/chains/chain_state.h"
#include "battle/core/effects/effect_components.h"
#include "battle/core/replication/replica.h"
#include "battle/core/weapons/attack_series.h"
#include "relay/network_client.h"
#include "support/effects/effect_test_fixture.h"
#include "support/expected_log.h"

namespace Orvane::Battle {
namespace {

using Rules::EffectChainLateJoinMode, Rules::EffectChainSyncStrategy;
using Ids = std::vector<Core::EffectId>;

// Ann simulates all the units, and Bob has copies of them.
struct SharedChains : Testing::EffectTest {
    SharedUnit Share(Entity own, Entity copy) {
        Mirror(ann, own, bob, copy);
        return {own, copy};
    }

    // Another member's copy of one of Ann's units.
    Entity Introduce(Ecs::World& member, Entity own, Entity copy) {
        // The spawned entity loses Self and takes over the Replica and BattleObjectId of Ann's
        // unit, so that ids sent by Ann lead to it. Until then, a chain that names the unit has to
        // wait.
        member.Remove<Self>(copy);
        member.Add(copy, ann.Get<Replica>(own));
        member.Add(copy, ann.Get<BattleObjectId>(own));
        return copy;
    }

    Core::EffectChainId NewObjectChain(EffectChainLateJoinMode mode) {
        // Each stage has an effect of its own, so the effects found on a unit tell which stages
        // were played.
        return NewChain({.SyncStrategy = EffectChainSyncStrategy::NetworkObject,
                         .LateJoinMode = mode,
                         .BindTo = Rules::EffectChainBinding::TargetEntity,
                         .Duration = 6,
                         .TickPeriod = 1,
                         .TickCount = 5,
                         .OnCreate = StageOf({created}),
                         .OnTick = StageOf({ticked}),
                         .OnComplete = StageOf({completed})});
    }

    const Core::EffectId created = NewEffect({.Duration = 10});
    const Core::EffectId ticked = NewEffect({.Duration = 10});
    const Core::EffectId completed = NewEffect({.Duration = 1});
    Ecs::World& ann = Member();
    Ecs::World& bob = Member();
    const SharedUnit hero = Share(SpawnPlayer(ann, {1, 0, 1}), SpawnPlayer(bob, {1, 0, 1}));
    const SharedUnit foe = Share(SpawnEnemy(ann, {1, 0, 7}), SpawnEnemy(bob, {1, 0, 7}));
};

TEST_F(SharedChains, PickTheSameRandomTargetsOnBothMembers) {
    // Bob makes his entities in the opposite order.
    constexpr int count = 6;
    std::vector<SharedUnit> pack(count);
    // Counterparts share a position but not their place in the order of creation. A pick that
    // followed the local order of entities would differ between the members.
    for (int index = 0; index < count; ++index) {
        pack[index].Own = SpawnEnemy(ann, {2.0f * index, 0, 12});
        pack[count - 1 - index].Copy = SpawnEnemy(bob, {2.0f * (count - 1 - index), 0, 12});
    }
    for (const SharedUnit& unit : pack) {
        Share(unit.Own, unit.Copy);
    }

    // From {5, 0, 16} all six of the pack are in reach, the outermost about 6.4 away, while the
    // foe is at about 9.8. With at most three picked out of six, the members agree only if they
    // shuffle alike.
    Rules::EffectTargeting some = EnemiesWithin(7);
    some.MinTargets = 1;
    some.MaxTargets = 3;
    some.ShuffleTargets = true;
    for (const EffectChainSyncStrategy strategy :
         {EffectChainSyncStrategy::Event, EffectChainSyncStrategy::NetworkObject}) {
        StartAt(ann,
                NewChain({.SyncStrategy = strategy,
                          .Duration = 0.5f,
                          .TickPeriod = 0.1f,
                          .TickCount = 3,
                          .OnCreate = StageOf({created}, some),
                          .OnTick = StageOf({ticked}, some)}),
                hero.Own, {5, 0, 16});
        StepFor(0.6);
        for (const SharedUnit& unit : pack) {
            EXPECT_EQ(ActiveEffectsOf(bob, unit.Copy), ActiveEffectsOf(ann, unit.Own));
        }
    }
    // Two strategies with three ticks each and at least one target a tick give 6. Without this
    // check, the comparison above would also pass with no effects at all.
    EXPECT_GE(EffectsIn(bob, ticked).size(), 6u);
}

TEST_F(SharedChains, CarryTheirSourceAndHurtOnlyOnce) {
    Rules::EffectConfigEntry burn = Lasting(Rules::EffectType::DamageOverTimeTag, 1, 0.5f);
    burn.IsAttackParameterUsed = true;
    burn.StartFromCasterPosition = true;
    const Core::EffectId id = NewEffect(burn);
    ann.Add<CritTag>(Start(ann, NewChain({.OnCreate = StageOf({id})}), hero.Own, foe.Own));
    StepFor(0.4);

    const Entity copy = FirstOf(EffectsIn(bob, id));
    EXPECT_EQ(bob.Get<EffectSource>(copy).Entity, hero.Copy);
    EXPECT_EQ(bob.Get<EffectSource>(copy).WeaponType, Rules::WeaponType::Melee);
    EXPECT_EQ(bob.Get<Core::DamageTypeId>(copy), Slashing);
    EXPECT_LT(Distance(bob.Get<EffectAim>(copy).StartPosition, PositionOf(ann, hero.Own)), 0.2f);
    EXPECT_TRUE(bob.Get<EffectData>(copy).IsCrit);
    // Both worlds show a loss of 30, counted once although the effect is present in both.
    EXPECT_FLOAT_EQ(HealthOf(ann, foe.Own), 970);
    EXPECT_FLOAT_EQ(HealthOf(bob, foe.Copy), 970);
}

TEST_F(SharedChains, AWeaponEffectAddsEachChainOnceOnEachMember) {
    const Buffer<AdditionalEffectBufferElement> additions{
        {NewChain({.OnCreate = StageOf({created})})},
        {NewChain({.SyncStrategy = EffectChainSyncStrategy::None, .OnCreate = StageOf({ticked})})}};
    ann.Add(hero.Own, additions);
    // Bob needs the list too: the chain with None is not sent, so his has to come from his own
    // copy of the hero. The first chain must not reach him twice, from there and from Ann.
    bob.Add(hero.Copy, additions);
    Give(ann, NewEffect(Lasting(Rules::EffectType::WeaponEffectTag, 0)), hero.Own, foe.Own);
    StepFor(0.4);
    for (Ecs::World* member : {&ann, &bob}) {
        EXPECT_EQ(EffectsIn(*member, created).size(), 1u);
        EXPECT_EQ(EffectsIn(*member, ticked).size(), 1u);
    }
}

struct LateJoin {
    EffectChainLateJoinMode Mode;
    int TicksLeft;
    float ChainTimeLeft;
    // Of the effect of OnCreate; nothing when it is not played.
    std::optional<float> EffectTimeLeft;
};

struct LateJoiner : SharedChains, testing::WithParamInterface<LateJoin> {};

TEST_P(LateJoiner, WaitsForTheUnitsAndCatchesUp) {
    Start(ann, NewObjectChain(GetParam().Mode), hero.Own, foe.Own);
    StepFor(2);
    Ecs::World& cat = Member();
    const Entity heroCopy = SpawnPlayer(cat, {1, 0, 1});
    const Entity foeCopy = SpawnEnemy(cat, {1, 0, 7});
    Introduce(cat, hero.Own, heroCopy);
    // The source alone is not enough: the chain has arrived but still waits for its target.
    Step(14);
    const Entity chain = FirstOf(ChainsIn(cat));
    EXPECT_TRUE(cat.Has<EffectChainPendingDependency>(chain));

    Introduce(cat, foe.Own, foeCopy);
    Step(4);
    EXPECT_EQ(PositionOf(cat, chain), PositionOf(cat, foeCopy));
    EXPECT_EQ(cat.Get<EffectLifeTime>(chain).TickLeft, GetParam().TicksLeft);
    EXPECT_NEAR(cat.Get<EffectLifeTime>(chain).TimeLeft, GetParam().ChainTimeLeft, 0.1f);
    // Ticks missed in the meantime are not made up for, so ticked is in neither list.
    ASSERT_EQ(ActiveEffectsOf(cat, foeCopy), GetParam().EffectTimeLeft ? Ids{created} : Ids{});
    if (GetParam().EffectTimeLeft) {
        EXPECT_NEAR(cat.Get<EffectLifeTime>(FirstOf(EffectsIn(cat, created))).TimeLeft, *GetParam().EffectTimeLeft,
                    0.1f);
    }
}

// About 2.5 s have passed by the time of the checks. Recreate starts afresh, with 5 ticks and 6 s.
// The other two go on from where the chain is: 6 - 2.5 = 3.5 s, with 2 of the 5 ticks gone.
// CreateAndRewind also plays the OnCreate effect, with 10 - 2.5 = 7.5 s left, and Rewind leaves it
// out.
INSTANTIATE_TEST_SUITE_P(ByMode, LateJoiner,
                         testing::Values(LateJoin{EffectChainLateJoinMode::Recreate, 5, 6, 10},
                                         LateJoin{EffectChainLateJoinMode::Rewind, 3, 3.5f, std::nullopt},
                                         LateJoin{EffectChainLateJoinMode::CreateAndRewind, 3, 3.5f, 7.5f}));

TEST_F(SharedChains, AreGivenUpWhenTheirUnitsNeverCome) {
    Ecs::World& cat = Member();
    Start(ann, NewObjectChain(EffectChainLateJoinMode::Recreate), hero.Own, foe.Own);
    Give(ann, created, hero.Own, foe.Own);
    StepFor(2.9);
    // The wait ends between 2.9 and 3.2 s after the start, for the chain and for the single effect
    // alike.
    EXPECT_EQ(ChainsIn(cat).size(), 1u);
    StepFor(0.3);
    EXPECT_TRUE(Query<With<EffectTarget>>(cat).IsEmpty());
}

TEST_F(SharedChains, StopWithoutCompletingWhenTheirObjectIsDeleted) {
    const Entity chain = Start(ann, NewObjectChain(EffectChainLateJoinMode::Recreate), hero.Own, foe.Own);
    Step(5);
    ClientOf(ann).Writer.Delete(ann.Get<Replica>(chain).NetworkObject.ObjectId);
    // Runs past the first tick, due at 1 s, so a chain still going would have added ticked. The
    // created effect has 10 s of its own and outlives the stop.
    StepFor(1.2);
    EXPECT_TRUE(bob.Has<CompletingTag>(FirstOf(ChainsIn(bob))));
    EXPECT_EQ(ActiveEffectsOf(bob, foe.Copy), Ids{created});
}

TEST_F(SharedChains, ThatAreNotConfiguredAreIgnored) {
    const Testing::ExpectedLog ignored(LogLevel::Warning, "not configured");
    const Core::EffectChainId unknown(999);
    const Relay::NetworkObjectId source = ann.Get<BattleObjectId>(hero.Own).Value;
    ClientOf(ann).Writer.SendEvent(source, CreateEffectChainNetworkEvent::EventId,
                                   CreateEffectChainNetworkEvent{unknown, source});
    ClientOf(ann)
        .NewObjectBuilder(EffectChainTemplate::Id, AccessGroups::User)
        .SetStructure(EffectChainTemplate::ChainId, unknown)
        .SetDouble(EffectChainTemplate::StartServerTime, 0)
        .SetLong(EffectChainTemplate::RandomSeed, 1)
        .SetStructure(EffectChainTemplate::SourceData, EffectChainSourceData{source})
        .SetStructure(EffectChainTemplate::TargetData, EffectChainTargetData{})
        .SetStructure(EffectChainTemplate::ChainPosition, Vector3())
        .SetLong(EffectChainTemplate::IsCrit, 0)
        .SetStructure(EffectChainTemplate::DamageType, Slashing)
        .Build();
    Step(4);
    // One warning for each of the two routes, the event and the network object.
    EXPECT_EQ(ignored.Count(), 2);
    EXPECT_TRUE(ChainsIn(bob).empty());
}

} // namespace
} // namespace Orvane::Battle
