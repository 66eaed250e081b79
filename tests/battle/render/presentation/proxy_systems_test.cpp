/*
 * Changes components of bare units by hand and checks what the proxies make of it, either as
 * events and definitions on a unit's group or as states in the store. Life and damage are heard on
 * the groups, while the player's targets are read from the store. Each check follows a step,
 * because the proxies do their work in the frame. Several tests also count events or compare store
 * revisions, so telling the same thing twice fails them just as silence does.
 */
#include "battle/client/interaction/interactable_object.h"
#include "battle/client/interaction/player_interaction.h"
#include "battle/client/proxies/store_proxy_system.h"
#include "battle/client/units/damaged_event.h"
#include "battle/client/units/life_events.h"
#include "battle/core/actions/systems/module.h"
#include "battle/core/allies/ally_components.h"
#include "battle/core/attacks/attack_components.h"
#include "battle/core/life/health_change.h"
#include "battle/core/life/life_cycle.h"
#include "battle/core/parameters/plain_parameters.h"
#include "battle/core/replication/replica.h"
#include "battle/core/units/root_entity_reference.h"
#include "battle/core/units/unit_root.h"
#include "battle/core/units/unit_tags.h"
#include "battle/render/presentation/presentation_states.h"
#include "battle/render/presentation/systems/module.h"
#include "platform/ecs/local_transform.h"
#include "support/battle/battle_test_fixture.h"
#include "support/container/heard.h"

namespace Orvane::Battle {
namespace {

template <class T>
using Heard = Testing::Heard<T>;

// Bare units, each with a group of its own that hears what the proxies tell it.
struct ProxySystems : Testing::BattleTest {
    ProxySystems() : BattleTest({&RegisterActionTypes, &RegisterBattlePresentationTypes}) {}

    struct Unit {
        Entity Logic;
        Handle<UnitGroup> Group;
    };

    // Built from plain components instead of a blueprint, with 100 health and the default life
    // state. The position matters only to the damage test, where it is expected as the origin of a
    // hit.
    Unit AddUnit(Ecs::World& world, const Vector3& position = {}) {
        Unit unit{.Group = Add<UnitGroup>()};
        const Entity root = world.CreateEntity();
        world.Add(root, unit.Group.Lock());
        unit.Logic = world.CreateEntityWith(RootEntityReference{root}, LocalTransform{.Position = position},
                                            HealthParameter{100}, LifeCycleState{});
        return unit;
    }

    template <class T>
    static Handle<Heard<T>> Listen(const Unit& unit) {
        return Spawn<Heard<T>>(unit.Group->Owner());
    }
};

TEST_F(ProxySystems, TellTheLifeOfAUnitOnceForEachChange) {
    Ecs::World& world = StartSolo();
    const Unit unit = AddUnit(world);
    world.Add(unit.Logic, SpawnedDeadTag{});
    const auto resurrections = Listen<Resurrect>(unit);
    Step();
    EXPECT_EQ(resurrections->Events.size(), 1u) << "a new unit says that it lives";

    world.Set(unit.Logic, LifeCycleState{LifeCycleType::Knockdown});
    Step();
    const Ref<Knockdown> knockdown = unit.Group->Cast<Knockdown>();
    ASSERT_TRUE(knockdown);
    // Writes the same state once more. The check compares the references themselves, so a second
    // definition with equal content would fail it.
    world.Set(unit.Logic, LifeCycleState{LifeCycleType::Knockdown});
    Step();
    EXPECT_EQ(unit.Group->Cast<Knockdown>(), knockdown) << "a knockdown is defined once";

    world.Set(unit.Logic, LifeCycleState{LifeCycleType::Dead});
    world.Add(unit.Logic, DeadTag{});
    Step();
    ASSERT_TRUE(unit.Group->Cast<Dead>());
    EXPECT_TRUE(unit.Group->Cast<Dead>()->WasDead);

    world.Set(unit.Logic, LifeCycleState{LifeCycleType::Alive});
    Step();
    world.Set(unit.Logic, LifeCycleState{LifeCycleType::Alive});
    Step();
    // One event came from the new unit, one from the return to life and one from writing Alive
    // again. A repeated write is told here, unlike the repeated knockdown above.
    EXPECT_EQ(resurrections->Events.size(), 3u);
}

TEST_F(ProxySystems, TellDamageFromOthers) {
    Ecs::World& world = StartSolo();
    const Unit unit = AddUnit(world);
    const Unit player = AddUnit(world, {0, 0, 4});
    const Unit ally = AddUnit(world, {3, 0, 0});
    world.Add(player.Logic, PlayerControlTarget{});
    world.Add(ally.Logic, Core::AllyId(7));
    // Created and destroyed at once, which leaves an id that no longer belongs to a living entity.
    const Entity gone = world.CreateEntity();
    world.DestroyEntity(gone);
    // The request sits on the unit disabled, and the loop below fills it in and switches it on for
    // each hit.
    world.Add(unit.Logic, HealthChangeRequest{});
    world.SetEnabled<HealthChangeRequest>(unit.Logic, false);
    const auto damage = Listen<DamagedEvent>(unit);

    struct Case {
        Entity Source;
        HealthChangeType Type;
        float Delta;
    };
    // Only the first two cases may be told. The rest are harm by the unit itself, a heal and a
    // source that no longer exists. Of 100 health, 30 is not a last hit and 100 is.
    const Case cases[] = {
        {player.Logic, HealthChangeType::Damage, 30}, {ally.Logic, HealthChangeType::CriticalDamage, 100},
        {unit.Logic, HealthChangeType::Damage, 5},    {player.Logic, HealthChangeType::Heal, 5},
        {gone, HealthChangeType::Damage, 5},
    };
    for (const Case& hit : cases) {
        world.Set(unit.Logic,
                  HealthChangeRequest{.Delta = hit.Delta, .HealthChangeType = hit.Type, .Source = hit.Source});
        // The request is enabled for exactly one frame. Left on, it would still be there in the
        // next step, and a hit could be told twice.
        world.SetEnabled<HealthChangeRequest>(unit.Logic, true);
        Step();
        world.SetEnabled<HealthChangeRequest>(unit.Logic, false);
    }

    ASSERT_EQ(damage->Events.size(), 2u) << "nothing for harm done to itself, healing or a source that is gone";
    const DamagedEvent& fromPlayer = damage->Events[0];
    EXPECT_TRUE(fromPlayer.IsDamageFromCurrentPlayer);
    EXPECT_FALSE(fromPlayer.IsDamageFromAlly);
    EXPECT_FALSE(fromPlayer.IsLastHit);
    // The source arrives as a place, not as an entity: the position the player was given above.
    EXPECT_EQ(fromPlayer.Source, Vector3(0, 0, 4));
    const DamagedEvent& fromAlly = damage->Events[1];
    EXPECT_FALSE(fromAlly.IsDamageFromCurrentPlayer);
    EXPECT_TRUE(fromAlly.IsDamageFromAlly);
    EXPECT_TRUE(fromAlly.IsLastHit) << "the delta equals what is left";
    EXPECT_EQ(fromAlly.HealthChangeType, HealthChangeType::CriticalDamage);
}

TEST_F(ProxySystems, KeepTheTargetsOfThePlayerInTheStore) {
    Ecs::World& world = StartSolo();
    // The store is handed to the world on an entity of its own, which is how the proxies can reach
    // it.
    world.CreateEntityWith(StoreReference{store});
    const Unit player = AddUnit(world);
    const Unit enemy = AddUnit(world);
    const Relay::NetworkObjectId enemyId(4, true, 1, 1);
    world.Add(enemy.Logic, BattleObjectId{enemyId});
    const Handle<GroupComponent> chestGroup = Add<GroupComponent>();
    const Entity chest = world.CreateEntityWith(Core::InteractionId(3), InteractionTickCount{2},
                                                InteractableObjectParentGroupReference{chestGroup});
    world.Add(player.Logic, PlayerControlTarget{});
    world.Add(player.Logic, BattleObjectId{});
    world.Add(player.Logic, InteractTarget{.HasTarget = true, .Value = chest});
    // The player is his own target here. His id is still empty, so this covers a target that
    // exists but has no id to tell.
    world.Add(player.Logic, AttackTarget{.HasTarget = true, .Value = player.Logic});
    Step();
    EXPECT_FALSE(store->Get<InteractionTargetState>()->HasTarget) << "a player without an id yet tells nothing";
    EXPECT_EQ(store->Get<PlayerAttackTargetState>()->AttackTargetId, Relay::NetworkObjectId::Empty)
        << "a target without an id";

    // The id and both targets are written before one step. The interaction target has the same
    // value as before, but its write now falls in a frame in which the player has an id.
    world.Set(player.Logic, BattleObjectId{Relay::NetworkObjectId(1, true, 1, 1)});
    world.Set(player.Logic, InteractTarget{.HasTarget = true, .Value = chest});
    world.Set(player.Logic, AttackTarget{.HasTarget = true, .Value = enemy.Logic});
    Step();
    const Ref<InteractionTargetState> interaction = store->Get<InteractionTargetState>();
    EXPECT_TRUE(interaction->HasTarget);
    EXPECT_EQ(interaction->InteractionId, Core::InteractionId(3));
    EXPECT_EQ(interaction->TickCount, 2);
    EXPECT_EQ(interaction->TargetGroup.Get(), chestGroup.Get());
    EXPECT_EQ(store->Get<PlayerAttackTargetState>()->AttackTargetId, enemyId);

    // Comparing revisions also catches a state that was written again with equal values, which a
    // look at its fields would miss.
    const auto interactionRevision = store->GetSnapshot<InteractionTargetState>().Revision;
    const auto attackRevision = store->GetSnapshot<PlayerAttackTargetState>().Revision;
    Step(5);
    EXPECT_EQ(store->GetSnapshot<InteractionTargetState>().Revision, interactionRevision)
        << "frames without changes tell the store nothing";
    EXPECT_EQ(store->GetSnapshot<PlayerAttackTargetState>().Revision, attackRevision);

    world.DestroyEntity(chest);
    // The component still claims a target, so the proxy has to find out for itself that the entity
    // is gone. The tick count then goes from the chest's 2 to 1.
    world.Set(player.Logic, InteractTarget{.HasTarget = true, .Value = chest});
    Step();
    EXPECT_FALSE(store->Get<InteractionTargetState>()->HasTarget) << "the target is gone";
    EXPECT_EQ(store->Get<InteractionTargetState>()->TickCount, 1);
}

// A chest that is opened while the player stands at it offers another interaction, and the button follows it there
// without the player stepping away and back.
TEST_F(ProxySystems, FollowWhatTheTargetOffersWhileItStaysTheTarget) {
    Ecs::World& world = StartSolo();
    world.CreateEntityWith(StoreReference{store});
    const Unit player = AddUnit(world);
    const Handle<GroupComponent> chestGroup = Add<GroupComponent>();
    const Entity chest = world.CreateEntityWith(Core::InteractionId(3), InteractionTickCount{1},
                                                InteractableObjectParentGroupReference{chestGroup});
    // Unlike the chest, the vein has no parent group, so it also stands for a target without one.
    const Entity vein = world.CreateEntityWith(Core::InteractionId(8), InteractionTickCount{4});
    world.Add(player.Logic, PlayerControlTarget{});
    world.Add(player.Logic, BattleObjectId{Relay::NetworkObjectId(1, true, 1, 1)});
    world.Add(player.Logic, InteractTarget{.HasTarget = true, .Value = chest});
    Step();
    ASSERT_EQ(store->Get<InteractionTargetState>()->InteractionId, Core::InteractionId(3));

    // Only the chest changes. The player's target component is not written, so the new interaction
    // has to be noticed on the target itself.
    world.Set(chest, Core::InteractionId(5));
    Step();
    const Ref<InteractionTargetState> opened = store->Get<InteractionTargetState>();
    EXPECT_TRUE(opened->HasTarget);
    EXPECT_EQ(opened->InteractionId, Core::InteractionId(5)) << "the button kept the first stage";
    EXPECT_EQ(opened->TargetGroup.Get(), chestGroup.Get());

    world.Set(chest, InteractionTickCount{6});
    Step();
    EXPECT_EQ(store->Get<InteractionTargetState>()->TickCount, 6) << "the ticks of the stage";

    // What another object offers, or what the chest offers once the player has turned to that object, is not the
    // button's.
    const auto revision = store->GetSnapshot<InteractionTargetState>().Revision;
    // The vein goes from 8 to 9 while the chest is still the target, and three frames must pass
    // without a new revision.
    world.Set(vein, Core::InteractionId(9));
    Step(3);
    EXPECT_EQ(store->GetSnapshot<InteractionTargetState>().Revision, revision) << "another object's stage was told";
    world.Set(player.Logic, InteractTarget{.HasTarget = true, .Value = vein});
    Step();
    // Now the chest is the one left behind. Its change to 3 must not replace the 9 and the 4 ticks
    // of the vein.
    world.Set(chest, Core::InteractionId(3));
    Step();
    EXPECT_EQ(store->Get<InteractionTargetState>()->InteractionId, Core::InteractionId(9));
    EXPECT_EQ(store->Get<InteractionTargetState>()->TickCount, 4);

    // Written together with a new target, the stage is told once.
    const auto before = store->GetSnapshot<InteractionTargetState>().Revision;
    // Both reasons to tell the store fall in one frame: the target's interaction changes from 3 to
    // 5 and the player turns back to it. The revision may rise by only one, and the state must
    // already hold the 5.
    world.Set(chest, Core::InteractionId(5));
    world.Set(player.Logic, InteractTarget{.HasTarget = true, .Value = chest});
    Step();
    EXPECT_EQ(store->Get<InteractionTargetState>()->InteractionId, Core::InteractionId(5));
    EXPECT_EQ(store->GetSnapshot<InteractionTargetState>().Revision, before + 1);
}

} // namespace
} // namespace Orvane::Battle
