/*
 * Checks how units and players enter a location, die, return and leave, and what other members see
 * of it. Most unit tests add rooms with UnitSpawnerConfig entries, call ResetLocation and step on
 * while they kill, raise or unlock. Some run in one Solo world; the others use Authority or Member
 * worlds that share a room through the relay, so that a copy can be compared with its original.
 * Two tests build network objects by hand to send ids that the receiver does not know.
 */
#include "battle/core/ai/individual_random_data.h"
#include "battle/core/life/life_cycle.h"
#include "battle/core/life/resurrection.h"
#include "battle/core/match/players_counter.h"
#include "battle/core/parameters/unit_parameters.h"
#include "battle/core/replication/network_client_component.h"
#include "battle/core/replication/replica.h"
#include "battle/core/spawning/kills_to_spawn_progress.h"
#include "battle/core/spawning/on_spawn_effect_created_tag.h"
#include "battle/core/spawning/reset_location_request.h"
#include "battle/core/spawning/room_components.h"
#include "battle/core/spawning/spawn_components.h"
#include "battle/core/spawning/spawn_network_events.h"
#include "battle/core/spawning/spawn_utils.h"
#include "battle/core/teams/team_parameters.h"
#include "battle/core/traps/trap_template.h"
#include "battle/core/units/unit_tags.h"
#include "platform/base/clock.h"
#include "rules/battle/effect_chain_registry.h"
#include "rules/battle/equipment_presets.h"
#include "rules/battle/location_rank_modifier_registry.h"
#include "rules/battle/trap_registry.h"
#include "rules/classes/active_class.h"
#include "rules/stats/stat_levels.h"
#include "rules/units/unit_config_registry.h"
#include "support/expected_log.h"
#include "support/world_content/world_content_test_fixture.h"

namespace Orvane::Battle {
namespace {

using Rules::UnitSpawnerConfig;

struct Spawning : Testing::WorldContentTest {
    // A spawner without a UnitId gets Dummy, so tests name a unit just where its configuration
    // matters.
    static void AddSpawner(Ecs::World& world, Entity room, UnitSpawnerConfig spawner) {
        spawner.UnitId = spawner.UnitId.Value == 0 ? Dummy : spawner.UnitId;
        world.Write<UnitSpawnerConfig>(room).Add(spawner);
    }

    static std::vector<Entity> Units(Ecs::World& world) { return All<UnitTag, Core::UnitId>(world); }

    // The request sits on the unit that it raises, and the steps give it time to run through.
    static void Raise(Ecs::World& world, Entity unit) {
        world.SetAndEnable(unit, ResurrectRequest{.Target = unit, .IsPaid = true});
        Step(8);
    }
};

TEST_F(Spawning, AResetFillsTheOpenRoomsAndALockedOneWaitsUntilItOpens) {
    Configure<Rules::UnitConfigRegistry>(R"({"2": {"Type": 1, "BattleParameters": {"Health": 50, "Radius": 0.7}}})");
    Ecs::World& world = Solo();
    const Entity hall = AddRoom(world);
    const Entity vault = AddRoom(world, true);
    AddSpawner(world, hall,
               {.InstanceId = Core::InstanceId(4),
                .UnitId = Core::UnitId(2),
                .Position = {3, 0, 4},
                .EulerY = 90,
                .IncludeInLocationProgress = true});
    AddSpawner(world, hall, {.IsRespawnOnKillTriggerTarget = true});
    AddSpawner(world, vault, {.Position = {-5, 0, 0}});

    ResetLocation(world);
    // One unit may exist now: the hall's second spawner waits for its kill trigger, and the vault
    // is still locked.
    const Entity unit = Only<UnitTag>(world);
    // Both kinds of request must be used up; one left behind could fill the rooms again.
    EXPECT_EQ(Count<ResetLocationRequest>(world) + Count<SpawnRequest>(world), 0);
    EXPECT_LT(Distance(PositionOf(world, unit), Vector3(3, 0, 4)), 0.2f);
    // An EulerY of 90 turns the forward axis to +x.
    EXPECT_NEAR(world.Get<LocalTransform>(unit).Forward().x, 1, 1e-4);
    EXPECT_EQ(HealthOf(world, unit), 50);
    EXPECT_EQ(world.Get<UnitRadius>(unit).Radius, 0.7f);
    EXPECT_EQ(world.Get<Core::InstanceId>(unit).Value, 4);
    EXPECT_TRUE(world.Has<LocationProgressTarget>(unit));
    // Its spawner sets no Cooldown, so the unit carries nothing that would bring it back.
    EXPECT_FALSE(world.Has<RespawnCooldown>(unit));
    EXPECT_EQ(world.NameOf(unit), fmt::format("Unit:{0}, BattleId(1-{0}-0)", unit.Index));

    // The second pass writes the same unlocked state again. That counts as a write to the
    // component, but must not spawn the vault's unit twice.
    for (int time = 0; time < 2; ++time) {
        world.Write<IsLocked>(vault).Value = false;
        Step(2);
        EXPECT_EQ(Units(world).size(), 2u);
    }
}

TEST_F(Spawning, AUnitComesBackAtItsSpawnerAfterEveryDeath) {
    Ecs::World& world = Solo();
    const Entity room = AddRoom(world);
    AddSpawner(world, room, {.Position = {6, 0, 6}, .Cooldown = 1, .Radius = 2});
    ResetLocation(world);
    const Entity unit = Only<UnitTag>(world);

    // The second life shows that the cooldown starts afresh after a respawn and does not serve one
    // death alone.
    for (int life = 0; life < 2; ++life) {
        Kill(world, unit);
        // The cooldown is 1 s: the unit is still dead at 0.9 s and back at 1.2 s.
        StepFor(0.9);
        EXPECT_TRUE(world.Has<DeadTag>(unit));
        const Vector3 grave = PositionOf(world, unit);
        StepFor(0.3);
        EXPECT_FALSE(world.Has<DeadTag>(unit));
        EXPECT_EQ(HealthOf(world, unit), 1000);
        // A new place is drawn within the spawner's radius of 2, so standing on the grave would
        // mean that the unit was merely revived there. The 0.05 on the next line is slack for the
        // position.
        EXPECT_NE(PositionOf(world, unit), grave);
        EXPECT_LE(Distance(PositionOf(world, unit), Vector3(6, 0, 6)), 2.05f);
    }
}

TEST_F(Spawning, APlayerAppearsInAZoneOrAtItsCentreWhenThatIsOffTheMesh) {
    Ecs::World& world = Solo();
    // The zone measures 4 by 2, so its players stay within 2 of the centre on x and within 1 on z.
    const Entity zone = world.CreateEntityWith(SpawnZone{{4, 2, 0}}, Player{},
                                               LocalTransform{{10, 0, 12}, RotationAround(Axis::Up, 90)});
    for (int draw = 0; draw < 5; ++draw) {
        const Entity player = Enter(world);
        EXPECT_NEAR(PositionOf(world, player).x, 10, 2);
        EXPECT_NEAR(PositionOf(world, player).z, 12, 1);
        EXPECT_EQ(world.Get<UnitRadius>(player).Radius, 0.33f);
    }

    // This place is off the navigation mesh, so no drawn point can be used and the player stands
    // exactly at the centre.
    world.Write<LocalTransform>(zone).Position = {70, 0, 70};
    EXPECT_EQ(PositionOf(world, Enter(world)), Vector3(70, 0, 70));
}

// The members of a party load their match at one moment by their clocks, and still do not stand on one spot.
TEST_F(Spawning, MembersWhoEnterAtOneMomentStandApart) {
    const std::int64_t moment = Clock::UtcTicks();
    std::vector<Ecs::World*> members;
    for (int member = 0; member < 3; ++member) {
        // The clock goes back to the same tick before each member joins. Random numbers seeded
        // from the clock alone would then be equal in all three worlds and put the players on one
        // spot.
        Clock::Drive(moment);
        Ecs::World& world = Member();
        world.CreateEntityWith(SpawnZone{{4, 2, 0}}, Player{}, LocalTransform{{10, 0, 12}});
        members.push_back(&world);
    }
    std::vector<Vector3> places;
    for (Ecs::World* world : members) {
        places.push_back(PositionOf(*world, Enter(*world)));
    }
    for (std::size_t one = 0; one < places.size(); ++one) {
        // Starting after one compares each pair once and no place with itself.
        for (std::size_t other = one + 1; other < places.size(); ++other) {
            EXPECT_GT(Distance(places[one], places[other]), 0.5f)
                << one << " and " << other << ": " << places[one].x << " " << places[one].z << " and "
                << places[other].x << " " << places[other].z;
        }
    }
}

TEST_F(Spawning, TheSpawnEffectIsRolledOnceInEachLife) {
    Configure<Rules::EffectChainRegistry>(R"({"7": {}})");
    // Unit 2 rolls a certain effect, which makes its chains countable; unit 3 has an even chance,
    // which shows whether the roll is repeated.
    Configure<Rules::UnitConfigRegistry>(R"({
        "2": {"Type": 1, "BattleParameters": {"Health": 9, "IncomingHealMultiplier": 1, "OutgoingHealMultiplier": 1},
              "OnSpawnEffect": {"ChainId": 7, "Chance": 1}},
        "3": {"Type": 1, "BattleParameters": {"Health": 9}, "OnSpawnEffect": {"ChainId": 7, "Chance": 0.5}}})");
    Ecs::World& world = Authority().World();
    const Entity room = AddRoom(world);
    AddSpawner(world, room, {.UnitId = Core::UnitId(2)});
    ResetLocation(world);
    const Entity unit = Only<UnitTag>(world);
    EXPECT_EQ(ChainIdsIn(world), std::vector{7});
    Kill(world, unit);
    Raise(world, unit);
    // The second 7 comes from the new life after the kill; the first chain is still there.
    EXPECT_EQ(ChainIdsIn(world), (std::vector{7, 7}));

    // This room is added after the reset, and its spawners fill it without another one.
    const Entity crowd = AddRoom(world);
    for (int index = 0; index < 30; ++index) {
        AddSpawner(world, crowd, {.UnitId = Core::UnitId(3)});
    }
    Step(20);
    // The tag marks that the roll was made, not that it succeeded: the 30 units of the crowd have
    // it as well as the first unit.
    EXPECT_EQ(Count<OnSpawnEffectCreatedTag>(world), 31);
    // Less the two earlier chains, 30 rolls at 0.5 give about 15, and 3 to 27 are accepted.
    // Rolling again in each of the 20 steps would bring nearly all 30 chains and fail.
    EXPECT_NEAR(ChainsIn(world).size() - 2, 15, 12);
}

TEST_F(Spawning, EnoughKillsBringTheFinalOpponentsAndLaterRoundsRaiseThem) {
    using Progress = KillsToSpawnOpponentsProgress;
    // Two kills complete a round and bring the spawners marked with IsRespawnOnKillTriggerTarget.
    Configure<Rules::LocationRankModifierRegistry>(R"({"1": {"KillsToSpawnTriggerTarget": 2}})");
    Ecs::World& world = Authority().World();
    Ecs::World& member = Member();
    const Entity room = AddRoom(world);
    AddSpawner(world, room, {});
    AddSpawner(world, room,
               {.InstanceId = Core::InstanceId(1), .Cooldown = 0.1f, .IsRespawnOnKillTriggerTarget = true});
    ResetLocation(world);
    const Entity minion = Only<UnitTag>(world);
    // Raises the minion straight away, so that one unit can supply every kill that is counted.
    const auto killMinion = [&] {
        Kill(world, minion);
        Raise(world, minion);
    };

    killMinion();
    // Read in the member's world, so the progress must have been replicated and not just counted
    // by the authority.
    EXPECT_EQ(member.Singleton<Progress>(), (Progress{.OpponentsTarget = 2, .OpponentsKilled = 1}));
    for (int round = 0; round < 2; ++round) {
        // This is the second kill of the round. In round 0 it follows the kill above the loop, and
        // in round 1 the one at the end of the loop body.
        killMinion();
        // In the second round this also shows that the fallen boss was raised and not joined by
        // another.
        const Entity boss = Only<RespawnOnKillTriggerCompleteTag>(world);
        EXPECT_FALSE(world.Has<DeadTag>(boss));
        // While the final opponent lives, further kills do not count: OpponentsKilled stays at 0
        // and the round stays completed.
        killMinion();
        EXPECT_EQ(member.Singleton<Progress>(),
                  (Progress{.OpponentsTarget = 2, .FinalOpponentsTarget = 1, .IsCompleted = true}));

        Kill(world, boss);
        // Three times the boss's cooldown of 0.1 s. It stays dead all the same, because it returns
        // with the kill trigger and not with time.
        StepFor(0.3);
        EXPECT_TRUE(world.Has<DeadTag>(boss));
        // The death of the final opponent clears IsCompleted and opens the next round, with the
        // count of kills at 0.
        EXPECT_EQ(member.Singleton<Progress>(), (Progress{.OpponentsTarget = 2, .FinalOpponentsTarget = 1}));
        killMinion();
    }
}

TEST_F(Spawning, ALateJoinerSeesTheUnitsAsTheyAreAndAResetTakesThemAway) {
    Ecs::World& world = Authority().World();
    const Entity room = AddRoom(world);
    AddSpawner(world, room,
               {.InstanceId = Core::InstanceId(8),
                .RoamingConfigId = Core::UnitAIRoamingConfigId(5),
                .Position = {2, 0, 3},
                .Cooldown = 60,
                .IncludeInLocationProgress = true});
    AddSpawner(world, room, {.Position = {-4, 0, 0}});
    ResetLocation(world);
    const std::vector<Entity> units = Units(world);
    // The second unit dies before the late member joins, so that member can learn of the death
    // just from the state of the object.
    Kill(world, units[1]);

    Ecs::World& late = Member();
    const Entity player = Enter(late);
    const Entity living = CopyOf(world, units[0], late);
    // The unit belongs to the authority, so the copy must not be taken for the member's own.
    EXPECT_FALSE(late.Has<Self>(living));
    EXPECT_EQ(late.Get<BattleObjectId>(living), world.Get<BattleObjectId>(units[0]));
    EXPECT_EQ(HealthOf(late, living), 1000);
    EXPECT_EQ(late.Get<MaxHealthParameter>(living).Value, 1000);
    EXPECT_EQ(late.Get<Core::InstanceId>(living).Value, 8);
    EXPECT_EQ(late.Get<Core::UnitAIRoamingConfigId>(living).Value, 5);
    EXPECT_EQ(late.Get<RespawnParameters>(living).Cooldown, 60);
    EXPECT_EQ(late.Get<TeamParameters>(living).TeamId, TeamParameters::DefaultEnemy);
    EXPECT_LT(Distance(PositionOf(late, living), Vector3(2, 0, 3)), 0.2f);
    EXPECT_EQ(All<LocationProgressTarget>(late), std::vector{living});
    // The copy arrives dead and is tagged as such, which tells it apart from a unit that dies in
    // view.
    EXPECT_EQ(All<SpawnedDeadTag>(late), std::vector{CopyOf(world, units[1], late)});

    SendNetworkEvent(late, player, SpawnUnitNetworkEvent{{1, 0, 1}, Dummy, 0});
    Step(6);
    // The two units from the spawners and the one just asked for. The player has a UnitTag but no
    // UnitId, so Units leaves it out.
    EXPECT_EQ(Units(late).size(), 3u);

    SendNetworkEvent(late, player, ResetLocationNetworkEvent{});
    Step(12);
    // The reset was asked for by a member and carried out for both worlds: the player is what
    // remains here, and its copy in the authority's world.
    EXPECT_EQ(All<UnitTag>(late), std::vector{player});
    EXPECT_EQ(Count<UnitTag>(world), 1);
}

TEST_F(Spawning, APlayerReachesALateJoinerWithCharacterAndTeam) {
    Ecs::World& ann = Member();
    // These values are set while the player is being created, but PvPMode follows once it is in
    // play. A late joiner therefore has to receive initial values and a later change alike.
    const Entity player = Enter(ann, [&](Entity created) {
        ann.Write<NameParameter>(created).Value = "Ann";
        ann.Set(created, LevelParameter{12});
        ann.Set(created, LocationAutoBalance{3, 2, 1});
        ann.Set(created, LocalTransform{{5, 0, -5}});
    });
    ann.Set(player, PvPMode{true});
    Step(3);

    Ecs::World& bob = Member();
    Step(4);
    const Entity copy = Only<UnitTag, Player>(bob);
    EXPECT_FALSE(bob.Has<Self>(copy) || bob.Has<Core::AllyId>(copy));
    EXPECT_EQ(bob.Get<NameParameter>(copy).Value.View(), "Ann");
    EXPECT_EQ(bob.Get<LevelParameter>(copy).Value, 12);
    EXPECT_EQ(bob.Get<LocationAutoBalance>(copy), (LocationAutoBalance{3, 2, 1}));
    EXPECT_EQ(bob.Get<Rules::WeaponPreset>(copy).Weapon1.Id, Sword);
    EXPECT_EQ(HealthOf(bob, copy), 1000);
    EXPECT_LT(Distance(PositionOf(bob, copy), Vector3(5, 0, -5)), 0.2f);
    EXPECT_TRUE(bob.Get<PvPMode>(copy).IsActive);
    // With PvP on, the expected team number is ann's own member id.
    EXPECT_EQ(bob.Get<TeamParameters>(copy).TeamId, static_cast<int>(ClientOf(ann).MemberId));
    // Bob has joined the room but never entered a player, so ann's is the one that is counted.
    EXPECT_EQ(bob.Singleton<PlayersCounter>(), (PlayersCounter{1, 1}));
}

// The object is written by hand, with the team's number alone in its field, as it is right after a spawn.
TEST_F(Spawning, APlayerWithAnUnknownClassAndArmourArrivesWithoutThem) {
    Ecs::World& ann = Member();
    Ecs::World& bob = Member();
    const Testing::ExpectedLog warned(LogLevel::Warning, "404");
    ClientOf(ann)
        .NewObjectBuilder(PlayerTemplate::Id, AccessGroups::User)
        .SetDouble(UnitBaseFields::Health, 5)
        .SetDouble(UnitBaseFields::MaxHealth, 10)
        .SetLong(UnitBaseFields::Level, 1)
        .SetLong(UnitBaseFields::LifeCycleNetworkState, 0)
        .SetStructure(UnitBaseFields::TeamParameters, 77)
        .SetStructure(PlayerTemplate::ActiveClass, Rules::ActiveClass{.Id = Core::ClassId(404)})
        .SetStructure(PlayerTemplate::ArmorPreset, Rules::ArmorPreset{.Body = {.Id = Core::ArmorId(404)}})
        .Build();
    Step(5);

    const Entity copy = Only<UnitTag>(bob);
    // The unknown class and armour fall back to empty values, while the player itself and its
    // other fields still arrive.
    EXPECT_EQ(bob.Get<Rules::ActiveClass>(copy), Rules::ActiveClass{});
    EXPECT_EQ(bob.Get<Rules::ArmorPreset>(copy), Rules::ArmorPreset{});
    EXPECT_EQ(bob.Get<TeamParameters>(copy), TeamParameters{77});
}

// Their failed look-ups would leave everything else in the same spawn pass half initialised.
TEST_F(Spawning, UnitsAlliesAndTrapsThatAreNotConfiguredHereAreRefused) {
    // An empty registry makes sure that trap 404 is unknown here.
    Configure<Rules::TrapRegistry>("{}");
    Ecs::World& ann = Member();
    Ecs::World& bob = Member();
    const Testing::ExpectedLog warned(LogLevel::Warning, "404");
    // Each object carries its id field alone, as the refusal has to rest on that id.
    const auto send = [&](std::uint16_t templateId, Relay::FieldId::Long idField) {
        ClientOf(ann).NewObjectBuilder(templateId, AccessGroups::User).SetLong(idField, 404).Build();
    };
    send(UnitTemplate::Id, UnitTemplate::UnitId);
    send(PlayerTemplate::Id, PlayerTemplate::AllyId);
    send(TrapTemplate::Id, TrapTemplate::TrapId);
    // Ann's own player follows the three refused objects and has to arrive unharmed.
    Enter(ann);
    Step(5);

    // One warning for each refused object: a unit, an ally and a trap.
    EXPECT_EQ(warned.Count(), 3);
    EXPECT_EQ(Count<UnitTag>(bob), 1);
    // A refused object must not leave a request behind that would be tried again in later steps.
    EXPECT_EQ(Count<SpawnRequest>(bob), 0);
}

TEST_F(Spawning, AMemberThatComesBackTakesItsOwnPlayerOverWithoutSendingItAgain) {
    Ecs::World& ann = Member();
    Ecs::World& bob = Member();
    const Entity before = Enter(ann);
    // The id is read first, since the entity that carries it is about to be destroyed.
    const Relay::NetworkObjectId id = ObjectIdOf(ann, before);
    ann.DestroyEntity(before);
    // No step runs between the destruction and the detach, so ann's world loses the player while
    // its object stays in the room.
    ClientOf(ann).DetachFromRoom();
    Step(3);
    ClientOf(ann).AttachToRoom();
    Step(8);

    const Entity after = Only<UnitTag, Self>(ann);
    // The same id means that the existing object was taken over; a player sent again would have a
    // new one and would show up as a second unit in bob's world.
    EXPECT_EQ(ObjectIdOf(ann, after), id);
    EXPECT_EQ(HealthOf(ann, after), 1000);
    EXPECT_EQ(Count<UnitTag>(bob), 1);
}

} // namespace

} // namespace Orvane::Battle
