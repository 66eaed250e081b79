/*
 * Runs arenas on a maze floor and checks how waves are chosen, spawned, protected and completed,
 * how extra units are scattered, and how a scene becomes a configuration. A test takes a solo
 * world, or an authority with a member that sees copies, enters the floor, adds arenas and steps
 * until their units appear. Units are then killed or provoked, and the outcome is read from
 * components or from the network event that reaches the member. Arenas start from the Skirmish
 * configuration, altered before AddArena is called.
 */
#include "battle/core/ai/aggression_components.h"
#include "battle/core/ai/ai_enable.h"
#include "battle/core/ai/ai_extended_distance.h"
#include "battle/core/arenas/arena_authoring.h"
#include "battle/core/arenas/arena_template.h"
#include "battle/core/arenas/arena_utils.h"
#include "battle/core/maze/maze_components.h"
#include "battle/core/spawning/room_components.h"
#include "battle/core/units/blocker_utils.h"
#include "battle/core/units/unit_tags.h"
#include "platform/content/catalog.h"
#include "platform/content/content.h"
#include "platform/content/instantiate.h"
#include "relay/network_client.h"
#include "rules/battle/maze_battle_registry.h"
#include "rules/units/unit_config_registry.h"
#include "support/world_content/arena_test_fixture.h"

namespace Orvane::Battle {
namespace {

using Rules::ArenaWaveConfig;
using enum Rules::ArenaWaveType;

struct Arenas : Testing::ArenaTest {
    // Hands back the world it was given, so a test can enter the floor and name its world in one
    // expression.
    Ecs::World& OnFloor(Ecs::World& world) {
        EnterStage(world, MakeRef<Rules::MazeFloorState>(0, 1), 0);
        return world;
    }
};

TEST_F(Arenas, AWaveIsDrawnFromTheUnusedVariantsThatItsRecordsAllow) {
    // Wave 0 is drawn from five variants, 0 to 4. A record for another wave is ignored, as
    // {Include, 1, 3} is in the first case, and index -1 names no single variant. Once the wave
    // has an Exclude, whatever its records name drops out, included ones too: 0 to 4 without 1 and
    // 2 leaves {0, 3, 4}. When nothing allowed is left unused, as in the last case, all five are
    // possible again.
    const struct {
        std::vector<ArenaWaveConfig> Records;
        OrderedSet<int> Used;
        OrderedSet<int> Possible;
    } cases[] = {
        {{{Include, 0, 2}, {Include, 0, 4}, {Include, 1, 3}}, {}, {2, 4}},
        {{{Exclude, 0, 2}}, {0}, {1, 3, 4}},
        {{{Include, 0, -1}}, {1, 2}, {0, 3, 4}},
        {{{Include, 0, 1}, {Exclude, 0, 2}}, {}, {0, 3, 4}},
        {{{Include, 0, 1}}, {1}, {0, 1, 2, 3, 4}},
    };
    auto random = XorshiftRandom::FromIndex(1);
    for (const auto& [records, used, possible] : cases) {
        OrderedSet<int> drawn;
        // With five variants, the chance that a given one is missed in 100 even draws is 0.8 to
        // the power of 100, practically nil, and the fixed seed makes the result repeatable.
        for (int draw = 0; draw < 100; ++draw) {
            drawn.Add(ArenaUtils::GetNextWaveIndex(records, used, 0, 5, random));
        }
        EXPECT_EQ(drawn, possible);
    }
}

TEST_F(Arenas, OneRunsItsWavesOpensTheNextAndIsSeenByAMember) {
    Ecs::World& world = OnFloor(Authority().World());
    Ecs::World& ann = Member();
    Rules::ArenaConfig config = Skirmish();
    config.ArenaId = 7;
    config.WavesCount = config.WavesVariantsCount = 2;
    // The first wave must take variant 0, which leaves variant 1 for the second. The two spawners
    // added below belong to variant 1, so the second wave has two units.
    config.Waves = {{Include, 0, 0}};
    config.Spawners.insert(config.Spawners.end(), 2, {1, {.UnitId = Dummy}});
    const Entity arena = AddArena(world, config);
    const Entity next = AddArena(world, Skirmish(), true);
    const Entity last = AddArena(world, Skirmish(), true);

    Step(6);
    const Entity opener = Only<ArenaUnitTag>(world);
    const Entity copy = CopyOf(world, arena, ann);
    EXPECT_TRUE(world.IsEnabled<AIEnable>(opener));
    EXPECT_FALSE(world.IsEnabled<DamageBlocker>(opener) || world.IsEnabled<ArenaUnitPermanentAggro>(opener));
    EXPECT_EQ(world.Singleton<AIExtendedDistance>().ChaseDistance, 100);
    EXPECT_EQ(ann.NameOf(copy), "Arena:7");
    EXPECT_TRUE(ann.Get<ArenaState>(copy).IsActive);

    // The second wave waits for its pause, comes one by one, and is protected on every member at first.
    Kill(world, opener);
    // Counted from the kill: none at 0.9, one at 1.2 and both by 2.0.
    StepFor(0.9);
    EXPECT_TRUE(LivingArenaUnits(world).empty());
    StepFor(0.3);
    ASSERT_EQ(LivingArenaUnits(world).size(), 1u);
    const Entity newcomer = CopyOf(world, LivingArenaUnits(world)[0], ann);
    EXPECT_EQ(ann.Get<DamageBlocker>(newcomer).Mask, 0x80000000);
    StepFor(0.8);
    EXPECT_FALSE(ann.IsEnabled<DamageBlocker>(newcomer));
    EXPECT_EQ(LivingArenaUnits(world).size(), 2u);

    StepFor(0.5);
    Kill(world, LivingArenaUnits(world)[0]);
    // One of the two still lives, so the arena must not be complete yet.
    EXPECT_FALSE(world.Has<Completed>(arena));
    Kill(world, LivingArenaUnits(world)[0]);
    // Waits for the event to arrive at the member instead of guessing how many steps the network
    // takes.
    StepUntil([&] {
        return !ClientOf(ann).Reader.GetEvents<ArenaCompletedNetworkEvent>(ArenaCompletedNetworkEvent::EventId).empty();
    });
    Step(6);
    EXPECT_TRUE(world.Has<Completed>(arena));
    EXPECT_FALSE(ann.Get<ArenaState>(copy).IsActive);
    EXPECT_TRUE(world.Get<ArenaState>(next).IsActive);
    // Completing an arena opens one more, not every one that waits.
    EXPECT_FALSE(world.Get<ArenaState>(last).IsActive);
    EXPECT_EQ(world.Get<LevelParameter>(At(LivingArenaUnits(world), 0)).Value, 10);
    EXPECT_EQ(Count<ArenaCompletedEventComponent>(world) + Count<ArenaCompletedEventComponent>(ann), 0);
}

TEST_F(Arenas, HigherFloorsScatterExtrasRoundAllButElitesOnceAskedToStart) {
    // The multiplier of 9 is capped at 2, so the ordinary spawner gets two extras besides its own
    // unit, while the elite gets none. Equal minimum and maximum offsets put the extras exactly 3
    // away, hence distances of 0, 3 and 3 for the one and 0 for the other.
    ConfigureSingleton<Rules::MazeBattleRegistry>(
        R"({"UnitSpawnMultiplier": {"BaseValue": 9}, "MaxUnitSpawnMultiplier": 2,
        "MinSpawnPositionOffset": 3, "MaxSpawnPositionOffset": 3})");
    Configure<Rules::UnitTypeRegistry>(R"({"2": {"IsElite": true}})");
    Configure<Rules::UnitConfigRegistry>(R"({"2": {"Type": 2, "BattleParameters": {"Health": 1}}})");
    Ecs::World& world = OnFloor(Solo());
    Rules::ArenaConfig config = Skirmish();
    config.ArenaId = 5;
    config.ArenaActiveByRequest = true;
    config.Spawners.push_back({0, {.UnitId = Core::UnitId(2), .Position = {5, 0, 5}}});
    AddArena(world, config);

    world.CreateEntityWith(ArenaActivationRequest{6});
    Step(5);
    // A request for arena 6 starts nothing in arena 5, yet it is used up all the same.
    EXPECT_EQ(Count<ArenaUnitTag>(world) + Count<ArenaActivationRequest>(world), 0);
    world.CreateEntityWith(ArenaActivationRequest{5});
    Step(4);

    std::vector<int> distances;
    for (const Entity unit : LivingArenaUnits(world)) {
        distances.push_back(RoundToInt(Distance(PositionOf(world, unit), Vector3(5, 0, 5))));
    }
    std::ranges::sort(distances);
    EXPECT_EQ(distances, (std::vector{0, 0, 3, 3}));
}

TEST_F(Arenas, AProvokedUnitTurnsOnTheNearestPlayerThatItCanTarget) {
    Ecs::World& world = OnFloor(Solo());
    const Entity far = SpawnPlayer(world, {-9, 0, 0});
    const Entity near = SpawnPlayer(world, {0, 0, 0});
    // This player is the closest but cannot be targeted, so the choice must fall on the next
    // nearest.
    BlockerUtils::AddBlocker<TargetBlocker>(world, SpawnPlayer(world, {5, 0, 4}), BlockerSource::InitAlly);
    AddArena(world, Skirmish());
    Step(4);
    // The list of enemies lives on an entity of its own, which the unit refers to.
    const Entity mind = world.CreateEntityWith(Buffer<AggressionBufferElement>());
    world.Add(Only<ArenaUnitTag>(world), AIAggressionReference{mind});
    Buffer<AggressionBufferElement>& enemies = world.Write<AggressionBufferElement>(mind);

    Step(2);
    EXPECT_TRUE(enemies.IsEmpty());
    // An empty list alone provokes nothing. The entry has to stay for a step so that it is
    // noticed; only when the list is emptied after that is the nearest player put in, with 100
    // points.
    enemies.Add({far, 1});
    Step();
    enemies.Clear();
    Step(2);
    ASSERT_EQ(enemies.Count(), 1);
    EXPECT_EQ(enemies[0].Entity, near);
    EXPECT_EQ(enemies[0].Points, 100);
}

TEST_F(Arenas, TheConfigurationIsMadeFromTheScene) {
    Catalog::Get().AddFile("rooms/arena.blueprint", R"(
        <ArenaGroup id="4" with="ArenaConfigAuthoring" position="10 0 0">
          <set.waves><item WaveType="Include" WaveIndexes="1, 0"/><item WaveType="Exclude"/></set.waves>
          <ArenaWaveGroup/>
          <ArenaWaveGroup>
            <UnitSpawnerConfigAuthoring instanceId="3" unitId="8" unitPackId="2" position="1 0 2" rotation="0 -30 0"/>
          </ArenaWaveGroup>
        </ArenaGroup>)");
    const Rules::ArenaConfig config =
        Instantiate(*Content::Load<ArenaConfigAuthoring>("rooms/arena"), group)->ToConfig();

    EXPECT_EQ(std::tuple(config.ArenaId, config.WavesCount, config.WavesVariantsCount, config.FirstWaveSpawnInstant),
              std::tuple(4, 2, 2, true));
    std::string records;
    for (const ArenaWaveConfig& wave : config.Waves) {
        records += fmt::format("{}{}:{} ", wave.WaveType == Include ? '+' : '-', wave.WaveNumber, wave.WaveIndex);
    }
    // Each listed index makes its own record, in the order written, and the item's place gives the
    // wave number. An item without indexes yields -1.
    EXPECT_EQ(records, "+0:1 +0:0 -1:-1 ");

    ASSERT_EQ(config.Spawners.size(), 1u);
    const auto& [variant, spawner] = config.Spawners[0];
    // The empty first group still counts as variant 0, so this spawner belongs to variant 1.
    EXPECT_EQ(std::tuple(variant, spawner.InstanceId.Value, spawner.UnitId.Value, spawner.UnitPackId.Value),
              std::tuple(1u, 3, 8, 2));
    // The group's own position is added: 10 + 1 = 11.
    EXPECT_EQ(spawner.Position, Vector3(11, 0, 2));
    // The angle comes out as a positive turn: 360 - 30 = 330.
    EXPECT_NEAR(spawner.EulerY, 330, 0.01);
    EXPECT_TRUE(spawner.IncludeInLocationProgress);
}

} // namespace

} // namespace Orvane::Battle
