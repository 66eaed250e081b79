/*
 * Checks that changes recorded in a command buffer are applied later, in the right order and to
 * the right entities. A buffer hands out deferred entities while recording; its playback creates
 * the real ones and replaces the deferred ones in the values and buffers that name them. The first
 * tests play a buffer back by hand, the later ones let World::Update do it at the moments named by
 * Sync. Many of them record in an order that differs from the expected result, so that a wrong
 * order shows.
 */
#include <gtest/gtest.h>

#include "platform/ecs/system_group.h"
#include "sample_components.h"
#include "support/expected_log.h"

namespace Orvane::Ecs {
namespace {

using namespace Samples;

TEST(Commands, DeferredEntitiesAreRemappedInValuesAndBuffers) {
    World world;
    // The buffer starts with one threat that names nobody, so the one appended by command lands at
    // index 1.
    const Entity unit = world.CreateEntityWith(Target{}, Buffer<Threat>{{{}, 1}});
    const Entity blueprint = world.CreateEntityWith(BlueprintTag{}, Health{3});
    const Entity gone = world.CreateEntity();
    CommandBuffer commands;
    CommandBuffer other;
    const Entity foreign = other.CreateEntity();
    commands.DestroyEntity(gone);
    // Its original is destroyed by the command before, so there is nothing to instantiate, and the
    // Marked added to the result has to vanish with it.
    commands.Add<Marked>(commands.Instantiate(gone));
    const Entity wolf = commands.Instantiate(blueprint);
    const Entity cub = commands.CreateEntityWith(Target{wolf});
    commands.SetName(cub, "Cub");
    commands.AddBuffer<Threat>(cub).Add({wolf, 5});
    commands.Set(unit, Target{cub});
    commands.Append(unit, Threat{wolf, 2});
    // This entity was deferred by another buffer. It must not be mistaken for one of this buffer's
    // own, which the check for Marked at the end would reveal.
    commands.Add<Marked>(foreign);
    EXPECT_TRUE(wolf.IsDeferred());
    EXPECT_FALSE(world.Exists(wolf));

    commands.Playback(world);
    // The blueprint has Health too but is hidden from singletons, so the one found is its
    // instance.
    const Entity realWolf = world.SingletonEntity<Health>();
    const Entity realCub = world.Get<Target>(unit).Value;
    EXPECT_EQ(world.NameOf(realCub), "Cub");
    EXPECT_EQ(world.Get<Target>(realCub).Value, realWolf);
    EXPECT_EQ(world.Get<Threat>(realCub)[0].Enemy, realWolf);
    EXPECT_EQ(world.Get<Threat>(unit)[1].Enemy, realWolf);
    EXPECT_FALSE(world.HasSingleton<Marked>());
    EXPECT_TRUE(commands.IsEmpty());
}

TEST(Commands, BufferMayNameEntitiesThatAreCreatedAfterIt) {
    World world;
    const Entity unit = world.CreateEntity(ArchetypeOf<Threat>());
    const Entity blueprint = world.CreateEntityWith(BlueprintTag{}, Health{3});
    const Entity gone = world.CreateEntity();
    CommandBuffer commands;
    // The references stay usable until playback, so elements can be added after later commands
    // have been recorded.
    Buffer<Threat>& threats = commands.SetBuffer<Threat>(unit);
    Buffer<Threat>& lost = commands.AddBuffer<Threat>(gone);
    commands.DestroyEntity(gone);
    threats.Add({commands.Instantiate(blueprint)});
    // The original is destroyed earlier in the same playback, so this element becomes the null
    // entity instead of keeping a deferred one.
    threats.Add({commands.Instantiate(gone)});
    threats.Add({commands.CreateEntityWith(Marked{})});
    lost.Add(threats[2]);

    // The link must hold by the time a later command of the same playback follows it.
    const Entity owner = commands.CreateEntity();
    Buffer<LinkedEntity>& links = commands.AddBuffer<LinkedEntity>(owner);
    links.Add({commands.CreateEntityWith(Shield{})});
    // Destroying an entity destroys those linked to it. A Shield that is left over would mean that
    // the link still named the deferred entity at this point.
    commands.DestroyEntity(owner);

    commands.Playback(world);
    EXPECT_EQ(world.Get<Threat>(unit)[0].Enemy, world.SingletonEntity<Health>());
    EXPECT_TRUE(world.Get<Threat>(unit)[1].Enemy.IsNull());
    EXPECT_EQ(world.Get<Threat>(unit)[2].Enemy, world.SingletonEntity<Marked>());
    EXPECT_FALSE(world.HasSingleton<Shield>());
}

// The values of a kind are kept many to a chunk: each stays where it is until the playback, and begins empty again in
// the next round of the buffer.
TEST(Commands, ValuesStayPutUntilPlaybackAndComeBackEmpty) {
    World world;
    CommandBuffer commands;
    for (int round = 1; round <= 2; ++round) {
        std::vector<Entity> units;
        std::vector<Buffer<Threat>*> threats;
        for (int number = 0; number < 150; ++number) {
            units.push_back(world.CreateEntity());
            threats.push_back(&commands.AddBuffer<Threat>(units.back()));
            commands.Add(units.back(), Health{number});
        }
        // The pointers are used after the last of the 150 was handed out, so storage that moved
        // while growing would leave the early ones dangling.
        for (int number = 0; number < 150; ++number) {
            EXPECT_TRUE(threats[number]->IsEmpty()) << round;
            threats[number]->Add({.Points = number * round});
        }
        commands.Playback(world);
        EXPECT_EQ(world.Get<Threat>(units[149])[0].Points, 149 * round);
        // A buffer that came back with its elements from round 1 would count two here in round 2.
        EXPECT_EQ(world.Get<Threat>(units[64]).Count(), 1);
        EXPECT_EQ(world.Get<Health>(units[100]).Value, 100);
    }
}

// Each number makes a type of its own with the same content, which gives a list of many component
// types cheaply.
template <int Number>
struct Counted : Health {};

// A list keeps the first values of each type in room of its own and the rest in chunks; once many types have taken that
// room, a type begins with a chunk. Across both, each value reaches its entity, round after round.
TEST(Commands, ValuesOfManyTypesReachTheirEntitiesWhereverTheyLie) {
    constexpr int ValuesOfEach = 6;
    World world;
    CommandBuffer commands;
    std::vector<Entity> units(ValuesOfEach);
    for (Entity& unit : units) {
        unit = world.CreateEntity();
    }
    for (int round = 1; round <= 2; ++round) {
        // The fold adds 90 types to one unit before going on to the next, so the values of the
        // types are interleaved: 540 a round. The number tells where a value belongs: in round 2,
        // type 70 on unit 3 holds 2000 + 700 + 3 = 2703.
        [&]<int... Numbers>(std::integer_sequence<int, Numbers...>) {
            for (int unit = 0; unit < ValuesOfEach; ++unit) {
                (commands.Add(units[unit], Counted<Numbers>{{round * 1000 + Numbers * 10 + unit}}), ...);
            }
        }(std::make_integer_sequence<int, 90>());
        commands.Playback(world);
        EXPECT_EQ(world.Get<Counted<0>>(units[0]).Value, round * 1000);
        EXPECT_EQ(world.Get<Counted<0>>(units[5]).Value, round * 1000 + 5);
        EXPECT_EQ(world.Get<Counted<70>>(units[3]).Value, round * 1000 + 703);
        EXPECT_EQ(world.Get<Counted<89>>(units[5]).Value, round * 1000 + 895);
    }
}

TEST(Commands, FailedCommandIsLoggedAndTheRestGoOn) {
    World world;
    const Entity unit = world.CreateEntity();
    const Testing::ExpectedLog expected(LogLevel::Error, "has no Health");
    // The unit has no Health to set, so this command fails at playback; the next one, on the same
    // entity, must still be carried out.
    world.Commands(Sync::EndOfSimulation).Set(unit, Health{1});
    world.Commands(Sync::EndOfSimulation).Add<Marked>(unit);
    world.Update(0.02f);
    EXPECT_TRUE(world.Has<Marked>(unit));
}

TEST(Commands, EachMomentPlaysBackWhereItIsDueAndNoSooner) {
    World world;
    const Entity trail = world.CreateEntity(ArchetypeOf<Threat>());
    std::vector<int> counts;
    // Each playback adds one threat to the trail, so its length tells a system how many playbacks
    // came before it.
    const auto count = [&](System&) { counts.push_back(world.Get<Threat>(trail).Count()); };
    world.AddSystem(Script("Initialize", count).In<InitializationGroup>().Last());
    world.AddSystem(Script("Early", count).First().Before(Sync::BeginOfSimulation));
    world.AddSystem(Script("Step", count).In<FixedStepGroup>().Last());
    world.AddSystem(Script("Simulate", count).Last());
    world.AddSystem(Script("Present", [&](System& system) {
                        count(system);
                        system.Commands(Sync::BeginOfInitialization).Append(trail, Threat{});
                    }).In<PresentationGroup>());
    // Recorded from the last moment to the first, so that the order of recording cannot pass for
    // the order of playback. In the first update Initialize sees 1, Early 2, Step 3, Simulate 4
    // and Present 5.
    for (const Sync moment : {Sync::EndOfSimulation, Sync::EndOfFixedStep, Sync::BeginOfSimulation,
                              Sync::EndOfInitialization, Sync::BeginOfInitialization}) {
        world.Commands(moment).Append(trail, Threat{});
    }
    world.Update(0.02f);
    EXPECT_EQ(counts, (std::vector{1, 2, 3, 4, 5}));
    // What Present recorded is due at the start of the next update, so the length stays 5 until
    // then and Initialize sees 6.
    EXPECT_EQ(world.Get<Threat>(trail).Count(), 5);
    world.Update(0.02f);
    EXPECT_EQ(counts[5], 6);
}

TEST(Commands, GroupBufferKeepsThePlaceOfTheGroupsStart) {
    World world;
    const Entity unit = world.CreateEntityWith(Health{});
    world.AddSystem(SystemEntry::Of<CommandBufferGroup>(Sync::EndOfSimulation).Named("Planners"));
    world.AddSystem(Script("Planner", [&](System& system) {
                        // Recorded first but played back second: the group's buffer has its place
                        // from the start of the group, ahead of this one. Health therefore becomes
                        // 1 and then 2, and Marked shows that the group's buffer was played at
                        // all.
                        system.Commands(Sync::EndOfSimulation).Set(unit, Health{2});
                        system.GroupCommands().Set(unit, Health{1});
                        system.GroupCommands().Add<Marked>(unit);
                    }).In("Planners"));
    world.Update(0.02f);
    EXPECT_EQ(world.Get<Health>(unit).Value, 2);
    EXPECT_TRUE(world.Has<Marked>(unit));
}

// Hands a whole query to a command instead of single entities. The command must remember which
// changes were new when it was recorded, since the query is a member and goes with the system.
class MarkChangedSystem final : public System {
    void OnUpdate() override { Commands(Sync::EndOfSimulation).Add<Marked>(changed); }

    Query<Changed<Health>> changed{*this};
};

TEST(Commands, QueryWideOnesUseTheEntitiesOfPlaybackAndTheVersionOfRecording) {
    World world;
    const Entity before = world.CreateEntityWith(Health{});
    const Entity after = world.CreateEntityWith(Health{});
    const Entity untouched = world.CreateEntityWith(Health{});
    System& observer = world.AddSystem(SystemEntry::Of<MarkChangedSystem>());
    world.Update(0.02f);
    const Query<With<Marked>> marked(world);
    // On its first run the system has seen nothing yet, so all three new entities count as
    // changed.
    EXPECT_EQ(marked.Count(), 3);

    // Clears the marks at the start of the next update, so those found after it come from the
    // second run alone.
    world.Commands(Sync::BeginOfInitialization).Remove<Marked>(marked);
    world.Set(before, Health{});
    // Runs after the observer has recorded its command and before the playback. The entity changed
    // here still gets its mark, and the command has to work although its system is gone by then.
    world.AddSystem(Script("Later", [&](System&) {
        world.Set(after, Health{});
        world.RemoveSystem(observer);
    }));
    world.Update(0.02f);
    EXPECT_EQ(marked.Entities(), (std::vector{before, after}));
    EXPECT_FALSE(world.Has<Marked>(untouched));
}

} // namespace
} // namespace Orvane::Ecs
