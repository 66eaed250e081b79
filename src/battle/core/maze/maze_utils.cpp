/*
 * Builds and updates the entities of a maze floor, its timer and its stage, and checks whether a
 * floor may be completed. The creators record into a command buffer and take the archetype from
 * the caller, so local setup and replication share them. InitMazeFloorBattle is the path for local
 * play: floor, timer and entrance pause are recorded, the buffer is played back, and then the
 * stored state is hung on the floor. Writes of the start time go through UpdateStartTime, which
 * keeps the started tag true to the value.
 */
#include "battle/core/maze/maze_utils.h"

#include "battle/core/replication/replica.h"
#include "platform/base/log.h"
#include "platform/ecs/entity_manager.h"
#include "rules/maze/maze_timer_rules.h"

namespace Orvane::Battle {

using Ecs::CommandBuffer, Ecs::Entity;

namespace MazeBattleUtils {

// The archetype must already hold MazeFloor and CompletedArenasCount, as FloorComponents provides,
// because the values are written with Set. The floor is not in the world until the buffer is
// played back.
Entity CreateMazeFloorEntity(const Ecs::Archetype& archetype, CommandBuffer& commands, const MazeFloor& floor,
                             int completedArenasCount) {
    const Entity entity = commands.CreateEntity(archetype);
    commands.SetName(entity, "MazeFloor");
    commands.Set(entity, floor);
    commands.Set(entity, CompletedArenasCount{completedArenasCount});
    return entity;
}

Entity CreateMazeFloorStageEntity(const Ecs::Archetype& archetype, CommandBuffer& commands, const MazeFloorStage& stage,
                                  int completedArenasCount) {
    const Entity entity = commands.CreateEntity(archetype);
    commands.SetName(entity, "MazeFloorStage");
    commands.Set(entity, stage);
    commands.Set(entity, CompletedArenasCount{completedArenasCount});
    return entity;
}

// Each call makes an entity of its own, so two resurrections recorded in one buffer remain two
// events.
void CreatePlayerResurrectedEvent(CommandBuffer& commands, bool isPaid) {
    commands.CreateEntityWith(PlayerResurrectedEvent{isPaid});
}

} // namespace MazeBattleUtils

namespace MazeFloorTimerUtils {

// The timer must carry all five components that TimerComponents lists. MazeFloorTimerStarted is
// left out of the result because it follows from StartTime.
TimerValues ReadTimer(const Ecs::EntityManager& entities, Entity timer) {
    return {
        .StartTime = entities.Get<MazeFloorStartTime>(timer).Value,
        .PauseDuration = entities.Get<MazeFloorPauseDuration>(timer).Value,
        .PenaltyDuration = entities.Get<MazeFloorPenaltyDuration>(timer).Value,
        .CurrentPause = entities.Get<MazeFloorTimerPause>(timer),
        .ResurrectionsCount = entities.Get<MazeFloorResurrectionsCount>(timer).Value,
    };
}

// Depends on the MazeFloor singleton, so it can be used only once the floor is in the world.
// RequestEntrancePauseIfNeeded runs before that and therefore looks the parameters up by the index
// in the stored state.
const Rules::MazeTimerParameters& ParametersOf(const Ecs::EntityManager& entities) {
    return GetMazeTimeParameters(entities.Singleton<Rules::MazeRegistry>().GetSingleton(),
                                 entities.Singleton<MazeFloor>().FloorIndex);
}

Entity CreateTimer(const Ecs::Archetype& archetype, CommandBuffer& commands, const TimerValues& values) {
    const Entity timer = commands.CreateEntity(archetype);
    commands.SetName(timer, "MazeFloorTimer");
    // Filling the timer through UpdateTimer gives a new one its started tag as well: a start time
    // of 12.5 adds it, while 0 leaves the timer without it.
    UpdateTimer(commands, timer, values);
    return timer;
}

void UpdateTimer(CommandBuffer& commands, Entity timer, const TimerValues& values) {
    UpdateStartTime(commands, timer, values.StartTime);
    commands.Set(timer, MazeFloorPauseDuration{values.PauseDuration});
    commands.Set(timer, MazeFloorPenaltyDuration{values.PenaltyDuration});
    commands.Set(timer, values.CurrentPause);
    commands.Set(timer, MazeFloorResurrectionsCount{values.ResurrectionsCount});
}

// Zero stands for a timer that has not started, so setting it back to 0 takes the tag away again.
// Code that sets MazeFloorStartTime directly would leave the tag behind.
void UpdateStartTime(CommandBuffer& commands, Entity timer, float startTime) {
    commands.Set(timer, MazeFloorStartTime{startTime});
    if (startTime != 0) {
        commands.Add<MazeFloorTimerStarted>(timer);
    } else {
        commands.Remove<MazeFloorTimerStarted>(timer);
    }
}

// Only records the wish for a pause; the timer's own components are not touched here.
void CreatePauseRequest(CommandBuffer& commands, float duration) {
    commands.CreateEntityWith(MazeFloorTimerPauseRequest{duration});
}

void CreateUnpauseRequest(CommandBuffer& commands) {
    commands.CreateEntityWith(MazeFloorTimerUnpauseRequest{});
}

} // namespace MazeFloorTimerUtils

namespace MazeBattleControllerUtils {

void InitMazeFloorBattle(Ecs::EntityManager& entities, const Ref<Rules::MazeFloorState>& state,
                         const Rules::MazeRegistry& registry) {
    CommandBuffer commands;
    InitFloor(commands, *state);
    InitTimer(commands, *state);
    RequestEntrancePauseIfNeeded(commands, *state, registry);
    // The floor must be in the world before InjectFloorState, which finds it as a singleton. The
    // entrance pause request, if there is one, appears in the same playback as the timer it
    // concerns.
    commands.Playback(entities);
    InjectFloorState(entities, state);
}

void InitFloor(CommandBuffer& commands, const Rules::MazeFloorState& state) {
    // The values are matched by position to FloorIndex, StagesCount and StageIndex. All are int,
    // so a swap would still compile. Floor 3 with five stages, entered at its second, gives {3, 5,
    // 1}.
    const MazeFloor floor{state.FloorIndex, state.StagesCount, state.CurrentStageIndex()};
    MazeBattleUtils::CreateMazeFloorEntity(MazeBattleUtils::FloorComponents<Self>(), commands, floor,
                                           state.CompletedArenasCount());
}

// Carries the time over from the stages before: a start time other than 0 makes the new timer
// count as started at once, with the earlier pauses, penalties and resurrections kept.
void InitTimer(CommandBuffer& commands, const Rules::MazeFloorState& state) {
    const MazeFloorTimerUtils::TimerValues values{
        .StartTime = state.Timer().StartTime,
        .PauseDuration = state.Timer().PauseDuration,
        .PenaltyDuration = state.Timer().PenaltyDuration,
        .CurrentPause = {state.CurrentPause().StartTime, state.CurrentPause().EndTime},
        .ResurrectionsCount = state.ResurrectionsCount(),
    };
    MazeFloorTimerUtils::CreateTimer(MazeFloorTimerUtils::TimerComponents<Self>(), commands, values);
}

void RequestEntrancePauseIfNeeded(CommandBuffer& commands, const Rules::MazeFloorState& state,
                                  const Rules::MazeRegistry& registry) {
    if (state.CurrentStageIndex() != 0) {
        const auto& parameters = GetMazeTimeParameters(registry.GetSingleton(), state.FloorIndex);
        MazeFloorTimerUtils::CreatePauseRequest(commands, parameters.EntrancePauseTimeout);
    }
}

// The holder is added after creation because FloorComponents does not include it; floors built
// from received objects do not get one here.
void InjectFloorState(Ecs::EntityManager& entities, const Ref<Rules::MazeFloorState>& state) {
    entities.Add(entities.SingletonEntity<MazeFloor>(), MazeFloorStateHolder{state});
}

} // namespace MazeBattleControllerUtils

namespace MazeFloorCompletionUtils {

bool ValidateCompletion(const MazeFloor& floor, const MazeFloorStage& stage, CompletedArenasCount stageCompletedArenas,
                        std::span<const UserIdComponent> users) {
    // Index counts from 0 and StagesCount from 1. With three stages only index 2 passes, since 3
    // == 2 + 1.
    if (floor.StagesCount != stage.Index + 1) {
        Log::Warning("Invalid attempt to complete maze. CurrentStage={0}, FloorStagesCount={1}. {2}", stage.Index,
                     floor.StagesCount, CombineUserIdsToDisplay(users));
        return false;
    }
    // The counts must be equal, so a surplus of completed arenas is refused just like a shortfall.
    // The users serve only the text of the warning and have no part in the result.
    if (stageCompletedArenas.Value != stage.ArenasCount) {
        Log::Warning("Invalid attempt to complete maze. CompletedArenasOnStage={0}, ArenasCountOnStage={1}. {2}",
                     stageCompletedArenas.Value, stage.ArenasCount, CombineUserIdsToDisplay(users));
        return false;
    }
    return true;
}

// A separator follows every id, the last one too: two users give "Users=[a, b, ]", and an empty
// span gives "Users=[]".
std::string CombineUserIdsToDisplay(std::span<const UserIdComponent> users) {
    std::string text = "Users=[";
    for (const UserIdComponent& user : users) {
        text += user.UserId.Guid.ToString() + ", ";
    }
    return text + "]";
}

} // namespace MazeFloorCompletionUtils

} // namespace Orvane::Battle
