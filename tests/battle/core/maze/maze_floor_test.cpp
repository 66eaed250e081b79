/*
 * Plays maze floors whose stages are separate worlds sharing one MazeFloorState, which carries the
 * timer, the pause and the counts from stage to stage. Clearing waves, walking, choosing
 * abilities, reviving and using the teleport or the altar change that state, and the tests read it
 * either from the floor or from the world's singletons. The final test lets an authority compute
 * the floor and checks that members, even a late one, read the same values.
 */
#include "battle/core/interaction/interaction_utils.h"
#include "battle/core/maze/maze_utils.h"
#include "battle/core/movement/movement_components.h"
#include "battle/core/parameters/unit_parameters.h"
#include "battle/core/replication/network_client_component.h"
#include "battle/core/world/battle_group.h"
#include "battle/core/world/server_time_provider.h"
#include "core/container/object_component.h"
#include "rules/battle/maze_ability_registry.h"
#include "rules/battle/maze_ability_set.h"
#include "rules/classes/active_class.h"
#include "rules/classes/class_config_registry.h"
#include "support/expected_log.h"
#include "support/world_content/arena_test_fixture.h"

namespace Orvane::Battle {
namespace {

using Rules::MazeAbilitySet, Rules::MazeFloorState;

class CompletionWitness final : public ObjectComponent {
public:
    // One entry per completion, so the size also shows whether a floor was completed twice.
    std::vector<float> Times;

private:
    void OnCompleted(const CompleteMazeFloorRequest& request) { Times.push_back(request.CompletionTime); }

    ORVANE_HANDLERS(OnCompleted)
};

struct MazeFloorBattle : Testing::ArenaTest {
    MazeFloorBattle() {
        // Each time the ability is held it gives 5 flat and 10 percent of maximum health.
        Configure<Rules::MazeAbilityRegistry>(R"({"1": {"Modifiers": [1]}})");
        Configure<Rules::MazeAbilityParameterRegistry>(R"({"1": {"Parameters": [
            {"UnitParameterType": "MAX_HEALTH", "ParameterChangeType": "FLAT", "Value": 5},
            {"UnitParameterType": "MAX_HEALTH", "ParameterChangeType": "PERCENT", "Value": 0.1}]}})");
        // A start time of 0 means that the timer has not started.
        StepFor(1);
    }

    // The stage is entered before its arenas are added, and the location is reset last, when they
    // are in place. The floor is passed in, so a second world can go on from where the first
    // stopped.
    Ecs::World& Stage(Ecs::World& world, int index, int arenas) {
        EnterStage(world, floor, index);
        for (int arena = 0; arena < arenas; ++arena) {
            AddArena(world, Skirmish(), arena > 0);
        }
        ResetLocation(world);
        return world;
    }

    // Narrowed to float because the floor's times are floats and are compared exactly.
    static float Now(const Ecs::World& world) { return static_cast<float>(world.Singleton<ServerTimeProvider>().Time); }
    static MazeFloorTimerPause PauseOf(const Ecs::World& world) { return world.Singleton<MazeFloorTimerPause>(); }

    // Moves just long enough to be noticed, then clears the intent so that later steps do not
    // count as walking.
    static void Walk(Ecs::World& world, Entity player) {
        world.Set(player, MoveIntent{{1, 0}, 1});
        Step(3);
        world.Set(player, MoveIntent{});
    }

    static Handle<CompletionWitness> Witness(Ecs::World& world) {
        return Spawn<CompletionWitness>(&world.Singleton<BattleGroup>());
    }

    // Held by the fixture, so it outlives a stage's world that is disposed of.
    Ref<MazeFloorState> floor = MakeRef<MazeFloorState>(0, 2);
};

TEST_F(MazeFloorBattle, RunsFromTheFirstArenaToTheAltar) {
    Ecs::World& first = Stage(Solo(), 0, 2);
    const Entity player = Enter(first);
    const float start = floor->Timer().StartTime;
    // The fixture has already run for 1 second, and the floor begins at that time, not at 0.
    EXPECT_NEAR(start, 1, 0.05);
    EXPECT_EQ(first.Singleton<MazeFloorStage>().ArenasCount, 2);
    EXPECT_FALSE(PauseOf(first).IsPaused());

    // The timer stands while an ability is chosen. Walking on ends that pause, unless the stage is completed.
    ClearWave(first);
    EXPECT_NEAR(PauseOf(first).EndTime - PauseOf(first).StartTime, 10, 1e-3);
    StepFor(1);
    Walk(first, player);
    EXPECT_EQ(PauseOf(first), MazeFloorTimerPause::Unpaused());
    // The pause counts for the time it really lasted, 1 second and the walk, not for the 10 it was
    // allowed.
    EXPECT_NEAR(floor->Timer().PauseDuration, 1.1, 0.1);

    // This was the second of two arenas, so the stage is completed and walking no longer ends the
    // pause; choosing an ability does.
    ClearWave(first);
    Walk(first, player);
    EXPECT_TRUE(first.HasSingleton<MazeFloorStageCompleted>() && PauseOf(first).IsPaused());
    first.Set(player, MazeAbilitySet{Core::MazeAbilityId(1)});
    Step(3);
    EXPECT_FALSE(PauseOf(first).IsPaused());

    // The unpaid resurrections cost 30 and then 60 seconds. The paid one adds no penalty, but it
    // is among the 3 counted at the end.
    for (const bool isPaid : {false, true, false}) {
        first.CreateEntityWith(PlayerResurrectedEvent{isPaid});
    }
    RequestInteraction(first, player, InteractionUtils::MazeTeleportId, 0.5f);
    StepFor(0.7);
    EXPECT_EQ(floor->Timer().PenaltyDuration, 30 + 60);
    EXPECT_NEAR(floor->CurrentPause().EndTime - floor->CurrentPause().StartTime, 3.5, 0.1);
    // The next stage starts without the old world, so whatever must last has to be in the floor.
    first.Dispose();

    // The next stage takes the timer over, still paused, and lengthens the pause until it times out.
    const float pausedBefore = floor->Timer().PauseDuration;
    Ecs::World& second = Stage(Solo(), 1, 1);
    const Entity again = Enter(second);
    const auto witness = Witness(second);
    StepFor(4.7);
    // The teleport asked for a pause of 3.5 seconds; being paused after 4.7 shows that the new
    // stage lengthened it.
    EXPECT_TRUE(PauseOf(second).IsPaused());
    StepFor(0.3);
    EXPECT_NEAR(floor->Timer().PauseDuration - pausedBefore, 5.7, 0.1);

    // Clearing the last stage starts no pause for an ability.
    ClearWave(second);
    EXPECT_FALSE(PauseOf(second).IsPaused());
    RequestInteraction(second, again, InteractionUtils::MazeAltarId, 0.5f);
    // Several fixed steps run within this one frame, yet the floor must be completed a single
    // time, with the time at its end.
    StepFrame(5 * FixedStepSeconds);
    EXPECT_EQ(witness->Times, std::vector{Now(second)});
    StepFor(1);
    EXPECT_EQ(witness->Times.size(), 1u);
    // The start is still that of the first stage, and the arenas add up over both: 2 and 1.
    EXPECT_EQ(std::tuple(floor->Timer().StartTime, floor->CompletedArenasCount(), floor->ResurrectionsCount()),
              std::tuple(start, 3, 3));
}

TEST_F(MazeFloorBattle, AnAltarThatIsUsedTooEarlyEndsTheFloorWithoutAResult) {
    // Stage 0 is not the last of two, so the altar comes too soon. Stage 1 is the last, but its
    // arena has not been cleared.
    for (const auto& [stage, warning] : {std::pair(0, "CurrentStage=0, FloorStagesCount=2. Users=[00000000-"),
                                         std::pair(1, "CompletedArenasOnStage=0, ArenasCountOnStage=1.")}) {
        const Testing::ExpectedLog warned(LogLevel::Warning, warning);
        Ecs::World& world = Stage(Solo(), stage, 1);
        const auto witness = Witness(world);
        RequestInteraction(world, Enter(world), InteractionUtils::MazeAltarId, 0.1f);
        StepFor(0.3);
        EXPECT_TRUE(witness->Times.empty());
        // The floor still ends, just without a completion time. The extra parentheses keep the
        // macro from splitting at the comma.
        EXPECT_EQ((Count<MazeFloor, Completed>(world)), 1);
        EXPECT_EQ(warned.Count(), 1);
    }
}

TEST_F(MazeFloorBattle, ARequestLengthensAPauseButNeverShortensIt) {
    Ecs::World& world = Stage(Solo(), 0, 0);
    const auto pauseFor = [&](float seconds) {
        world.CreateEntityWith(MazeFloorTimerPauseRequest{seconds});
        Step();
        return PauseOf(world);
    };
    const MazeFloorTimerPause began = pauseFor(10);
    // Ending 5 seconds from now is earlier than the 10 already granted, so nothing changes.
    EXPECT_EQ(pauseFor(5), began);
    const MazeFloorTimerPause lengthened = pauseFor(15);
    // The new end is counted from the moment of the request, not added to the old end, and the
    // start stays.
    EXPECT_EQ(lengthened, (MazeFloorTimerPause{began.StartTime, Now(world) + 15}));
}

TEST_F(MazeFloorBattle, WalkingOutsideTheMazeLeavesNoRequestsBehind) {
    // No stage is entered, so there is no timer to resume, but the request must be consumed all
    // the same.
    Ecs::World& world = Solo();
    Walk(world, Enter(world));
    EXPECT_EQ(Count<MazeFloorTimerUnpauseRequest>(world), 0);
}

TEST_F(MazeFloorBattle, AbilitiesRaiseThePlayersParametersOnEveryMember) {
    Ecs::World& ann = Member();
    Ecs::World& bob = Member();
    // Holding an ability twice counts twice, and the unknown 404 is skipped without harm to the
    // rest.
    const MazeAbilitySet set{Core::MazeAbilityId(1), Core::MazeAbilityId(404), Core::MazeAbilityId(1)};
    const Entity classless = Enter(ann, [&](Entity created) { ann.Set(created, Rules::ActiveClass{}); });
    const Entity player = Enter(ann);

    ann.Set(classless, set);
    ann.Set(player, set);
    Step(6);
    EXPECT_EQ(ann.Get<MaxHealthParameter>(classless).BaseValue, 0);
    // 1000, plus twice 5 flat, plus twice 10 percent of 1000: 1210. Percentages compounded one on
    // the other would give more.
    EXPECT_EQ(ann.Get<MaxHealthParameter>(player).Value, 1210);
    EXPECT_EQ(bob.Get<MaxHealthParameter>(CopyOf(ann, player, bob)).Value, 1210);
}

TEST_F(MazeFloorBattle, MembersFollowAFloorThatIsComputedElsewhere) {
    const Testing::ComputingMember authority = Authority();
    Ecs::World& ann = Member();
    const Entity player = Enter(ann);
    Ecs::World& world = Stage(authority.World(), 0, 1);
    Step(5);
    EXPECT_TRUE(ann.HasSingleton<MazeFloorTimerStarted>());

    SendNetworkEvent(ann, player, MazeResurrectNetworkEvent{.IsPaid = false});
    ClearWave(world);
    Step(5);
    // Joins after all of it has happened, so it must learn the floor from stored state instead of
    // from the events Ann received.
    Ecs::World& late = Member();
    Step(4);
    for (Ecs::World* member : {&ann, &late}) {
        const auto timer = MazeFloorTimerUtils::ReadTimer(*member, member->SingletonEntity<MazeFloorTimerStarted>());
        EXPECT_EQ(timer.StartTime, floor->Timer().StartTime);
        // One unpaid resurrection: 30 seconds.
        EXPECT_EQ(std::tuple(timer.PenaltyDuration, timer.ResurrectionsCount), std::tuple(30, 1));
        EXPECT_TRUE(timer.CurrentPause.IsPaused());
        EXPECT_EQ(member->Singleton<MazeFloor>().StagesCount, 2);
        EXPECT_TRUE(member->HasSingleton<MazeFloorStageCompleted>());
        // The floor and the stage keep separate counts, which agree here because this is the first
        // stage.
        for (const Entity counter : {Only<MazeFloor>(*member), Only<MazeFloorStage>(*member)}) {
            EXPECT_EQ(member->Get<CompletedArenasCount>(counter).Value, 1);
        }
    }

    const MazeFloorCompletedList results{{.Duration = 61.5f, .IsSuccess = true, .IsNextFloorOpened = true}};
    authority.ReportFloorCompleted(results);
    Step();
    EXPECT_EQ(
        At(ClientOf(ann).Reader.GetModifiedStructures<MazeFloorCompletedList>(MazeFloorTemplate::FloorCompleted), 0)
            .Data,
        results);
}

} // namespace

} // namespace Orvane::Battle
