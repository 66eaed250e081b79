/*
 * Runs small worlds whose systems append to one string, so that a single comparison shows which
 * systems ran, in what order and how often. The fixture's Frame clears that string, updates the
 * world once and returns a copy, while the string itself keeps its text until the next Frame.
 * Systems with hooks of their own reach it through a pointer that the world's initializer sets
 * before they are created. The tests go from ordering and placement through the conditions for
 * running and the time that groups keep to exceptions and disposal in the middle of a loop.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/base/clock.h"
#include "platform/base/exception.h"
#include "platform/base/process_state.h"
#include "platform/ecs/system_group.h"
#include "platform/scene/frame_loop.h"
#include "sample_components.h"
#include "support/expected_log.h"

namespace Orvane::Ecs {
namespace {

using namespace Samples;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Systems : public testing::Test {
protected:
    // The name is captured by value because the script runs long after this call has returned.
    SystemEntry Note(std::string name) {
        return Script(name, [this, name](System&) { trace += name; });
    }

    std::string Frame(float deltaTime = 0.02f) {
        trace.clear();
        world.Update(deltaTime);
        return trace;
    }

    // Declared before world and so destroyed after it, which keeps the string alive for as long as
    // a system could write to it.
    std::string trace;
    World world;
};

TEST_F(Systems, RunByPartitionThenRelationThenRegistration) {
    SystemRegistry systems;
    systems.Add(Note("z")).Last().Before("c");
    // Inner is registered later but is pulled ahead of e, so c and d come before it, and e still
    // goes ahead of f. Elsewhere names nothing, which does no harm and is only reported as
    // dangling.
    systems.Add(Note("e")).After("Inner").After("Elsewhere");
    systems.Add(Note("d")).In("Inner");
    systems.Add(Note("c")).In("Inner").Before("d");
    systems.AddGroup("Inner");
    systems.Add(Note("f"));
    systems.Add(Note("b")).In<FixedStepGroup>();
    // The partition outranks a relation: a stays first though it asks to follow z, just as z stays
    // last though it asks to precede c.
    systems.Add(Note("a")).First().After("z");
    systems.Add(Note("<")).In<InitializationGroup>();
    // After<Scripted> goes by type, and the entry named > is a Scripted too, so it runs first
    // though it is registered later.
    systems.Add(Note("!")).In<PresentationGroup>().After<Scripted>();
    systems.Add(Note(">")).In<PresentationGroup>();
    world.AddSystems(systems);
    EXPECT_EQ(Frame(), "<abcdefz>!");
    EXPECT_EQ(world.DanglingRelations(), std::vector<std::string>{"e after Elsewhere"});
}

TEST_F(Systems, MistakesInPlacementAreNamedAndAddNothing) {
    // There is no c yet, so this relation holds nothing back; the first mistake below adds one and
    // closes the circle.
    world.AddSystem(Note("a").After("c"));
    world.AddSystem(Note("b").After("a"));
    const std::pair<SystemEntry, std::string> mistakes[] = {
        {Note("c").After("b"), "SimulationGroup are ordered in a cycle: a after c after b after a"},
        {Note("a"), "named a already"},
        {Note("c").In("b"), "c belongs in b, which is no group"},
        {SystemEntry::Of<SystemGroup>().Named("g").In("g"), "inside itself"},
    };
    // One world takes all the mistakes in turn, so anything that a refused entry left behind would
    // show in the next frame.
    for (const auto& [entry, message] : mistakes) {
        EXPECT_THAT([&] { world.AddSystem(entry); }, ThrowsMessage<InvalidOperationException>(HasSubstr(message)));
        EXPECT_EQ(Frame(), "ab");
    }
}

// Only declared, as a group of another folder is to the folders that place systems in it.
class ShieldGroup;

// A base that places its whole family.
class ShieldStep : public System {
public:
    using DefaultGroup = ShieldGroup;
};

// Inherits its DefaultGroup, so it lands in ShieldGroup without a call to In, though that group is
// only declared.
class ShieldBreak final : public ShieldStep {
    void OnUpdate() override {}
};

TEST_F(Systems, ARegistryOfAWholeWorldNamesWhatItsPlacementsMiss) {
    SystemRegistry systems;
    systems.AddGroup<ShieldGroup>().In<FixedStepGroup>().After(Sync::EndOfFixedStep);
    // A relation may name a built-in group or a type as well as an entry: Scripted is known here,
    // though both scripts bear names of their own.
    systems.Add(Note("absorb")).In<ShieldGroup>().After("SimulationGroup").Before("Scripted");
    systems.Add(Note("break")).In("ShieldGroup").After("absorb").Before(Sync::EndOfSimulation);
    EXPECT_EQ(systems.Add<ShieldBreak>().After("break").GroupName(), "ShieldGroup");
    EXPECT_EQ(systems.UnknownPlacements(), std::vector<std::string>());
    EXPECT_NO_THROW(systems.CheckPlacements());

    // Names are matched to the letter: neither absorbs nor Break finds the absorb and break
    // registered above.
    const std::pair<SystemEntry, std::string> mistakes[] = {
        {Note("a").In("ShieldSystemGroup"), "a in ShieldSystemGroup"},
        {Note("b").After("absorbs"), "b after absorbs"},
        {Note("c").Before("Break").In<ShieldGroup>(), "c before Break"},
    };
    for (const auto& [entry, unknown] : mistakes) {
        // Each mistake goes into a copy, so that the list names it alone.
        SystemRegistry misplaced = systems;
        misplaced.Add(entry);
        EXPECT_EQ(misplaced.UnknownPlacements(), std::vector<std::string>{unknown});
        EXPECT_THAT([&] { misplaced.CheckPlacements(); },
                    ThrowsMessage<InvalidOperationException>(HasSubstr("misspelt or not registered: " + unknown)));
    }
}

TEST_F(Systems, ComeAndGoInTheMiddleOfAFrame) {
    // Registered first, so it runs before Doomed and before k. In the first frame x is gone before
    // its turn and n has to wait for the next frame, which leaves k alone; in the second, n
    // follows k.
    world.AddSystem(Script("Once", [&](System& self) {
        world.AddSystem(Note("n"));
        world.RemoveSystem(*world.FindSystem("Doomed"));
        world.RemoveSystem(self);
    }));
    world.AddSystem(SystemEntry::Of<SystemGroup>().Named("Doomed"));
    // x is a member of Doomed, so its own entity shows whether removing a group takes the members
    // along.
    const Entity own = world.AddSystem(Note("x").In("Doomed")).OwnEntity();
    world.AddSystem(Note("k"));
    EXPECT_EQ(Frame(), "k");
    EXPECT_EQ(Frame(), "kn");
    EXPECT_FALSE(world.Exists(own));
}

class HookedSystem final : public System {
public:
    std::string* Trace = nullptr;

private:
    void OnCreate() override {
        *Trace += "create";
        // Three conditions have to hold at once: a Target, a match in marked or in corpses, and a
        // match in shields, which is built as Required. A unit with only Shield and Target fails
        // the second until it gets a Corpse.
        Require<Target>();
        RequireAny(marked, corpses);
    }
    void OnStartRunning() override { *Trace += "start "; }
    void OnUpdate() override {
        *Trace += std::to_string(shields.Count());
        for (const auto shield : shields) {
            shield.Write();
        }
    }
    // Entities must still be there when the world's disposal reaches this hook, or the trace says
    // so.
    void OnDestroy() override { *Trace += HasSingleton<Target>() ? "destroy" : "too late"; }

    // Required asks for a match but not for a change: in the second frame the system still runs,
    // with a count of 0.
    Query<Writable<Shield>, Changed<Shield>> shields{*this, Required};
    Query<With<Marked>> marked{*this};
    Query<With<Corpse>> corpses{*this};
};

TEST_F(Systems, RunOnlyWithWhatTheyRequire) {
    // Has to come before AddSystem, during which OnCreate already writes through Trace.
    world.SetSystemInitializer([&](System& system) { dynamic_cast<HookedSystem&>(system).Trace = &trace; });
    world.AddSystem(SystemEntry::Of<HookedSystem>());
    EXPECT_EQ(trace, "create");
    const Entity unit = world.CreateEntityWith(Shield{}, Target{});
    EXPECT_EQ(Frame(), "");
    world.Add<Corpse>(unit);
    EXPECT_EQ(Frame(), "start 1");
    EXPECT_EQ(Frame(), "0") << "its own write does not wake it";

    world.SetEnabled<Shield>(unit, false);
    EXPECT_EQ(Frame(), "");
    world.SetEnabled<Shield>(unit, true);
    // The Shield was switched on before this, and the system has not run since, so the change is
    // still waiting to be counted once it is on again.
    world.GetSystem<HookedSystem>().SwitchOff();
    EXPECT_EQ(Frame(), "");
    world.GetSystem<HookedSystem>().SwitchOn();
    EXPECT_EQ(Frame(), "start 1");
    world.Dispose();
    // Dispose does not clear the trace, so the text of the last frame stands before the word from
    // OnDestroy.
    EXPECT_EQ(trace, "start 1destroy");
}

class WaitingSystem final : public System {
public:
    std::string* Trace = nullptr;

private:
    void OnCreate() override { Require<Target>(); }
    void OnStartRunning() override { *Trace += "start "; }
    void OnUpdate() override { *Trace += "run"; }
};

// A group passes over a member that cannot run without reading it; it still starts afresh each time it runs again,
// also after someone ran it outside the group meanwhile.
TEST_F(Systems, StartRunningAgainAfterBeingPassedOver) {
    world.SetSystemInitializer([&](System& system) { dynamic_cast<WaitingSystem&>(system).Trace = &trace; });
    auto& waiting = dynamic_cast<WaitingSystem&>(world.AddSystem(SystemEntry::Of<WaitingSystem>()));
    EXPECT_EQ(Frame(), "");
    EXPECT_EQ(Frame(), "");
    Entity target = world.CreateEntityWith(Target{});
    EXPECT_EQ(Frame(), "start run");
    EXPECT_EQ(Frame(), "run");
    world.DestroyEntity(target);
    EXPECT_EQ(Frame(), "");
    EXPECT_EQ(Frame(), "");

    target = world.CreateEntityWith(Target{});
    trace.clear();
    // This run goes past the group, whose own last look found the system unable to run. The two
    // frames without a Target still have to end it, or the last frame would give run without
    // start.
    waiting.Update();
    EXPECT_EQ(trace, "start run");
    world.DestroyEntity(target);
    EXPECT_EQ(Frame(), "");
    EXPECT_EQ(Frame(), "");
    world.CreateEntityWith(Target{});
    EXPECT_EQ(Frame(), "start run");
}

class ShieldWatchingSystem final : public System {
public:
    std::string* Trace = nullptr;

private:
    void OnUpdate() override {
        int count = 0;
        for (auto shield : shields) {
            shield.Write();
            ++count;
        }
        *Trace += "run " + std::to_string(count) + " ";
    }

    Query<Writable<Shield>, With<Target>, Changed<Shield>> shields{*this, RunsOnChanges};
};

// One that runs on changes is passed over while nothing that it watches has been written since it last ran, and then
// sees what it would have seen had it run in every frame; a match found meanwhile counts as work, as a run would.
TEST_F(Systems, OneThatRunsOnChangesSeesWhatItWouldHaveSeenInEveryFrame) {
    world.SetSystemInitializer([&](System& system) { dynamic_cast<ShieldWatchingSystem&>(system).Trace = &trace; });
    world.AddSystem(SystemEntry::Of<ShieldWatchingSystem>());
    const Entity first = world.CreateEntityWith(Shield{});
    EXPECT_EQ(Frame(), "run 0 ");
    EXPECT_EQ(Frame(), "");
    world.Add<Target>(first);
    EXPECT_EQ(Frame(), "") << "only what it watches wakes it, and the shield was written before its last run";

    // A new Shield wakes the system even on an entity without a Target. The first entity matches
    // by now, but its Shield is older than the last run, so the count is 0.
    const Entity second = world.CreateEntityWith(Shield{});
    EXPECT_EQ(Frame(), "run 0 ");
    world.Add<Target>(second);
    EXPECT_EQ(Frame(), "");
    world.Write<Shield>(first);
    EXPECT_EQ(Frame(), "run 1 ");
    EXPECT_EQ(Frame(), "") << "its own write does not wake it";
    world.Write<Shield>(first);
    world.Write<Shield>(second);
    EXPECT_EQ(Frame(), "run 2 ");
    EXPECT_EQ(Frame(), "");

    // The set belongs to the whole process and may hold the name from the world above. In the new
    // world the only run counts 0, and the Target that makes a match does not wake the system, so
    // the name can only come from the match itself.
    ProcessState::Get<SystemsAtWork>().Names.clear();
    World other;
    other.SetSystemInitializer([&](System& system) { dynamic_cast<ShieldWatchingSystem&>(system).Trace = &trace; });
    other.AddSystem(SystemEntry::Of<ShieldWatchingSystem>());
    const Entity unit = other.CreateEntityWith(Shield{});
    other.Update(0.02f);
    other.Add<Target>(unit);
    other.Update(0.02f);
    other.Dispose();
    EXPECT_TRUE(ProcessState::Get<SystemsAtWork>().Names.contains("ShieldWatchingSystem"));
}

TEST_F(Systems, FixedStepAndRateLimitKeepTheirOwnTime) {
    const auto noteTime = [&](std::string name) {
        return Script(name, [this, name](System& system) {
            trace += fmt::format("{0}{1:.2f}+{2:.2f} ", name, system.ElapsedTime(), system.DeltaTime());
        });
    };
    world.AddSystem(noteTime("s").In<FixedStepGroup>());
    world.AddSystem(SystemEntry::Of<RateLimitedGroup>(0.1).Named("Rare"));
    world.AddSystem(noteTime("r").In("Rare"));
    world.AddSystem(noteTime("f"));
    // 0.01 is short of a fixed step, so s waits, while the rate-limited group runs in its first
    // frame.
    EXPECT_EQ(Frame(0.01f), "r0.01+0.01 f0.01+0.01 ");
    // The elapsed 0.06 holds three steps of 0.02, each told its own time. Only 0.05 has passed for
    // r, less than its 0.1.
    EXPECT_EQ(Frame(0.05f), "s0.02+0.02 s0.04+0.02 s0.06+0.02 f0.06+0.05 ");
    world.GetSystem<FixedStepGroup>().SetStep(0.05f);
    // The new step counts on from 0.06: one step ends at 0.11, and the next would end at 0.16,
    // past the elapsed 0.13. r is told the whole 0.12 since it ran at 0.01.
    EXPECT_EQ(Frame(0.07f), "s0.11+0.05 r0.13+0.12 f0.13+0.07 ");

    trace.clear();
    // Game time stands still, so s has no step to make and f is told 0.00, while 0.1 of real time
    // is enough to make r due.
    world.AdvanceTime(0, 0.1);
    world.Run(World::Phase::Simulation);
    EXPECT_EQ(trace, "r0.13+0.10 f0.13+0.00 ") << "the limit goes by real time";
}

TEST_F(Systems, ExceptionIsLoggedAndTheFrameGoesOn) {
    world.CreateEntityWith(Health{});
    world.AddSystem(Script("Faulty", [](System& system) {
        for (const Entity entity : Query<With<Health>>(system)) {
            // The entity has no Shield, so this throws while the loop over the query is still
            // open.
            system.Get<Shield>(entity);
        }
    }));
    world.AddSystem(Note("next"));
    const Testing::ExpectedLog expected(LogLevel::Error, "Faulty failed: ArgumentException");
    EXPECT_EQ(Frame(), "next");
}

TEST_F(Systems, FrameLoopRunsWholeFramesUntilDisposal) {
    Clock::Drive();
    world.AddSystem(Note("i").In<InitializationGroup>());
    world.AddSystem(Note("f").In<FixedStepGroup>());
    world.AddSystem(Note("p").In<PresentationGroup>());
    const ScopedSubscription late = FrameLoop::Subscribe(Phase::LateUpdate, [&] { trace += "|"; });
    // Joining from inside a frame makes the world wait for the next whole one. The fixed step can
    // come several times in a frame, so hasJoined lets only the first of them join.
    const ScopedSubscription early = FrameLoop::Subscribe(Phase::FixedStep, [&, hasJoined = false]() mutable {
        if (!std::exchange(hasJoined, true)) {
            world.JoinFrameLoop();
        }
    });
    FrameLoop::RunFrame();
    trace.clear();
    for (int frame = 0; frame < 3; ++frame) {
        if (frame == 2) {
            world.Dispose();
        }
        Clock::Advance(0.045);
        FrameLoop::RunFrame();
    }
    // The world joins in the first of the three frames, which leaves only the bar. The second runs
    // it whole, with two steps of 0.02 in its 0.045, and the third finds it disposed.
    EXPECT_EQ(trace, "|iffp||");
}

struct Story {
    std::vector<std::string> Lines;
};

TEST_F(Systems, HandlerMayDisposeAndDropTheWorldInsideALoop) {
    Ref<World> battle = MakeRef<World>();
    const Handle<World> watch = battle;
    battle->CreateEntityWith(Story{{"a line that is too long to be stored in place"}});
    battle->CreateEntityWith(Story{{"never told"}});
    battle->AddSystem(Script("Teller", [&](System& system) {
                          for (auto [entity, story] : Query<Entity, Story>(system)) {
                              // Refers into the story of an entity that is destroyed by the next
                              // statement, in a world that is then disposed and dropped. The text
                              // has to stay readable to the end of the body, where substr takes
                              // it.
                              const std::string& line = story.Lines.front();
                              system.DestroyEntity(entity);
                              // Battle is emptied before Dispose is called, and the old reference
                              // goes at the end of this statement. A second turn of the loop would
                              // find battle null, so the loop has to end here.
                              std::exchange(battle, nullptr)->Dispose();
                              // Asked of a world that is already disposed, this has to pass
                              // without throwing, or the trace would stay empty.
                              system.Commands(Sync::EndOfSimulation).CreateEntityWith(story);
                              trace += line.substr(0, 6);
                          }
                      }).In<FixedStepGroup>());
    battle->AddSystem(Note("late"));
    const Query<Story> outside(*battle);
    // 0.1 holds several fixed steps, yet after the disposal neither another step nor late may run,
    // so the trace has one line only.
    watch->Update(0.1f);
    EXPECT_EQ(trace, "a line");
    EXPECT_FALSE(watch);
    EXPECT_TRUE(outside.IsEmpty());
}

} // namespace
} // namespace Orvane::Ecs
