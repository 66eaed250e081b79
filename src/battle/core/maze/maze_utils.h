#pragma once

#include <span>
#include <string>

#include "battle/core/maze/maze_components.h"
#include "battle/core/units/unit_tags.h"
#include "platform/ecs/command_buffer.h"

namespace Orvane::Rules {

struct MazeRegistry;
struct MazeTimerParameters;
} // namespace Orvane::Rules

namespace Orvane::Battle {

// `Extra` is Self where the floor is computed, and Replica where it is received.
namespace MazeBattleUtils {

template <class... Extra>
Ecs::Archetype FloorComponents() {
    return Ecs::ArchetypeOf<MazeFloor, CompletedArenasCount, Extra...>();
}

template <class... Extra>
Ecs::Archetype StageComponents() {
    return Ecs::ArchetypeOf<MazeFloorStage, CompletedArenasCount, Extra...>();
}

Ecs::Entity CreateMazeFloorEntity(const Ecs::Archetype& archetype, Ecs::CommandBuffer& commands, const MazeFloor& floor,
                                  int completedArenasCount);
Ecs::Entity CreateMazeFloorStageEntity(const Ecs::Archetype& archetype, Ecs::CommandBuffer& commands,
                                       const MazeFloorStage& stage, int completedArenasCount);
void CreatePlayerResurrectedEvent(Ecs::CommandBuffer& commands, bool isPaid);

} // namespace MazeBattleUtils

namespace MazeFloorTimerUtils {

template <class... Extra>
Ecs::Archetype TimerComponents() {
    return Ecs::ArchetypeOf<MazeFloorStartTime, MazeFloorPauseDuration, MazeFloorPenaltyDuration, MazeFloorTimerPause,
                            MazeFloorResurrectionsCount, Extra...>();
}

struct TimerValues {
    float StartTime = 0;
    float PauseDuration = 0;
    float PenaltyDuration = 0;
    MazeFloorTimerPause CurrentPause;
    int ResurrectionsCount = 0;
};

TimerValues ReadTimer(const Ecs::EntityManager& entities, Ecs::Entity timer);

// Those of the floor that is being played.
const Rules::MazeTimerParameters& ParametersOf(const Ecs::EntityManager& entities);

Ecs::Entity CreateTimer(const Ecs::Archetype& archetype, Ecs::CommandBuffer& commands, const TimerValues& values);
void UpdateTimer(Ecs::CommandBuffer& commands, Ecs::Entity timer, const TimerValues& values);

// Keeps MazeFloorTimerStarted in step.
void UpdateStartTime(Ecs::CommandBuffer& commands, Ecs::Entity timer, float startTime);

void CreatePauseRequest(Ecs::CommandBuffer& commands, float duration);
void CreateUnpauseRequest(Ecs::CommandBuffer& commands);

} // namespace MazeFloorTimerUtils

// Sets the battle of a stage up from the stored floor, in local play.
namespace MazeBattleControllerUtils {

// All the steps below, at once.
void InitMazeFloorBattle(Ecs::EntityManager& entities, const Ref<Rules::MazeFloorState>& state,
                         const Rules::MazeRegistry& registry);

void InitFloor(Ecs::CommandBuffer& commands, const Rules::MazeFloorState& state);
void InitTimer(Ecs::CommandBuffer& commands, const Rules::MazeFloorState& state);

// The first stage has none: its timer has yet to start.
void RequestEntrancePauseIfNeeded(Ecs::CommandBuffer& commands, const Rules::MazeFloorState& state,
                                  const Rules::MazeRegistry& registry);

void InjectFloorState(Ecs::EntityManager& entities, const Ref<Rules::MazeFloorState>& state);

} // namespace MazeBattleControllerUtils

namespace MazeFloorCompletionUtils {

// Whether the stage is the floor's last and all its arenas are completed. A warning says why not.
bool ValidateCompletion(const MazeFloor& floor, const MazeFloorStage& stage, CompletedArenasCount stageCompletedArenas,
                        std::span<const UserIdComponent> users);

std::string CombineUserIdsToDisplay(std::span<const UserIdComponent> users);

} // namespace MazeFloorCompletionUtils

} // namespace Orvane::Battle
