/*
 * Runs the floor's timer: its start, its pauses and the penalty for resurrections. Systems outside
 * the timer group do not touch the pause but create request entities: for a pause when the
 * teleport is used or an arena is completed, for its end when a player chooses an ability, walks
 * or acts. Inside MazeFloorTimerSystemGroup a timeout adds unpause requests of its own, and the
 * pause and unpause systems destroy the requests they handle and record the new state. A finished
 * pause is added to MazeFloorPauseDuration. Resurrections bypass the requests and write their
 * count and penalty directly.
 */
#include "battle/core/actions/action_components.h"
#include "battle/core/actions/systems/declarations.h"
#include "battle/core/arenas/systems/declarations.h"
#include "battle/core/interaction/interaction_components.h"
#include "battle/core/interaction/interaction_utils.h"
#include "battle/core/interaction/systems/declarations.h"
#include "battle/core/maze/maze_utils.h"
#include "battle/core/maze/systems/registration.h"
#include "battle/core/movement/movement_components.h"
#include "battle/core/replication/replica.h"
#include "battle/core/world/is_calculating_allowed.h"
#include "battle/core/world/server_time_provider.h"
#include "rules/battle/maze_ability_set.h"
#include "rules/maze/maze_timer_rules.h"

// All the requests of a frame are judged against the timer as it was at the start of that frame.
namespace Orvane::Battle {
namespace {

using namespace MazeFloorTimerUtils;

// Reads the singleton without a check. Its callers are all systems of MazeFloorTimerSystemGroup,
// whose Require makes sure that the provider exists.
float Now(const EntityManager& entities) {
    return static_cast<float>(entities.Singleton<ServerTimeProvider>().Time);
}

class MazeFloorTimerSystemGroup final : public CommandBufferGroup {
public:
    MazeFloorTimerSystemGroup() : CommandBufferGroup(Sync::EndOfSimulation) {
        // Holds for the whole group: its systems have no Require of their own for the server time
        // or for the MazeFloorTimerPause singleton, and read both unguarded.
        Require<IsCalculatingAllowed, ServerTimeProvider, MazeFloorTimerPause>();
    }
};

class StartMazeFloorTimerSystem final : public System {
    void OnUpdate() override {
        const Entity timer = unstarted.SingleEntity();
        // Writes at once and not through the group's commands, so systems later in this frame
        // already see the start time and the tag. The tag also opens the timer to
        // AddUnpauseRequestByTimeoutSystem, which looks at started timers only.
        Set(timer, MazeFloorStartTime{Now(*this)});
        Add<MazeFloorTimerStarted>(timer);
        SwitchOff();
    }

    Query<With<MazeFloorStartTime, Self>, Without<MazeFloorTimerStarted>> unstarted{*this, Required};
};

class AddUnpauseRequestByTimeoutSystem final : public System {
    void OnUpdate() override {
        for (const MazeFloorTimerPause& pause : timers) {
            // A pause begun at 100 for 5 seconds has an EndTime of 105 and runs out in the first
            // frame at 105 or later. The timeout does not end the pause itself but asks like any
            // other source, so the paused time is added up in one place.
            if (pause.IsPaused() && pause.EndTime <= Now(*this)) {
                CreateUnpauseRequest(GroupCommands());
            }
        }
    }

    Query<MazeFloorTimerPause, With<MazeFloorTimerStarted>> timers{*this};
};

// A request can make a pause longer, but never shorter.
class MazeFloorTimerPauseSystem final : public System {
    void OnUpdate() override {
        const Entity timer = SingletonEntity<MazeFloorTimerPause>();
        const MazeFloorTimerPause& pause = Get<MazeFloorTimerPause>(timer);
        const float now = Now(*this);
        for (const auto [entity, request] : requests) {
            // Destroyed whether or not it changes anything, so that a request is judged once and
            // does not lengthen the pause again in later frames.
            GroupCommands().DestroyEntity(entity);
            const float end = now + request.Duration;
            if (!pause.IsPaused()) {
                GroupCommands().Set(timer, MazeFloorTimerPause{now, end});
            } else if (pause.EndTime <= end) {
                // Durations are not added up; a request reaches from now. In a pause from 100 to
                // 110, a request at 104 for 5 seconds would end at 109 and is dropped, while one
                // for 8 seconds moves the end to 112. The old start is kept, because the unpause
                // counts the whole stretch from it.
                GroupCommands().Set(timer, MazeFloorTimerPause{pause.StartTime, end});
            }
        }
    }

    Query<Entity, MazeFloorTimerPauseRequest> requests{*this, Required};
};

class MazeFloorTimerUnpauseSystem final : public System {
    void OnUpdate() override {
        // Several requests in one frame count as one: they are cleared first, and the pause is
        // closed once. If the timer is not paused, they vanish without effect.
        for (const Entity request : requests) {
            GroupCommands().DestroyEntity(request);
        }
        for (const auto [timer, pause, paused] : timers) {
            if (pause.IsPaused()) {
                GroupCommands().Set(timer, MazeFloorTimerPause::Unpaused());
                // Counts the time really spent, not the time planned: a pause from 100 to 110 that
                // ends at 104 adds 4. The reset above is only recorded so far, so pause.StartTime
                // still holds the old start.
                GroupCommands().Set(timer, MazeFloorPauseDuration{paused.Value + (Now(*this) - pause.StartTime)});
            }
        }
    }

    Query<With<MazeFloorTimerUnpauseRequest>> requests{*this, Required};
    Query<Entity, MazeFloorTimerPause, MazeFloorPauseDuration> timers{*this};
};

// A paid resurrection costs no time, but makes the next free one dearer all the same.
class ApplyMazeResurrectionSystem final : public System {
    void OnCreate() override { Require<IsCalculatingAllowed, MazeFloorResurrectionsCount, MazeFloorPenaltyDuration>(); }

    void OnUpdate() override {
        for (const auto [entity, event] : events) {
            Commands(Sync::EndOfSimulation).DestroyEntity(entity);
            int& count = WriteSingleton<MazeFloorResurrectionsCount>().Value;
            if (!event.IsPaid) {
                // The count is the number of resurrections before this one, and it is a reference
                // that rises after each event. Two free ones in the same frame, starting from a
                // count of 2, are priced at 2 and then at 3.
                WriteSingleton<MazeFloorPenaltyDuration>().Value +=
                    Rules::MazeResurrectionUtils::GetTimerResurrectionCost(ParametersOf(*this), count);
            }
            ++count;
        }
    }

    Query<Entity, PlayerResurrectedEvent> events{*this, Required};
};

// Asks in every step, so the pause lasts until a timeout after the last.
class MazeStageTransitionSystem final : public System {
    void OnCreate() override { Require<MazeFloor, IsCalculatingAllowed>(); }

    void OnUpdate() override {
        for (const InteractActionParameters& interaction : preparing) {
            if (interaction.Id == InteractionUtils::MazeTeleportId) {
                CreatePauseRequest(Commands(Sync::EndOfSimulation), ParametersOf(*this).TransitionTimeout);
            }
        }
    }

    // The cast request marks the step in which an interaction is asked to take effect, so merely
    // standing at the teleport asks for nothing.
    Query<InteractActionParameters, With<InteractCastRequest>> preparing{*this};
};

// Gives the player time to choose an ability. After the floor's last arena there is none to choose.
class PauseRequestByCompletedArenaSystem final : public System {
    void OnCreate() override { Require<MazeFloor, IsCalculatingAllowed>(); }

    void OnUpdate() override {
        for (const auto [stage, completed] : stages) {
            // Stage indices start at 0, so of 3 stages the one with index 2 is the last.
            const bool isLastStage = Singleton<MazeFloor>().StagesCount == stage.Index + 1;
            // In the last stage with 4 arenas, counts of 1 to 3 ask for a pause and 4 does not. In
            // an earlier stage the fourth arena asks for one as well.
            if (!isLastStage || completed.Value != stage.ArenasCount) {
                CreatePauseRequest(GroupCommands(), ParametersOf(*this).AbilitiesRollTimeout);
            }
        }
    }

    Query<MazeFloorStage, CompletedArenasCount> stages{*this};
};

// The set that a player brings into a stage is no choice.
class UnpauseRequestByChangedPlayerAbilitySetSystem final : public System {
    void OnCreate() override { Require<IsCalculatingAllowed, MazeFloorStage>(); }

    void OnUpdate() override {
        // The count is 0 until the first arena of the stage is completed, which tells a set
        // brought along from one chosen after an arena.
        if (!chosen.IsEmpty() && Get<CompletedArenasCount>(SingletonEntity<MazeFloorStage>()).Value != 0) {
            CreateUnpauseRequest(Commands(Sync::EndOfSimulation));
        }
    }

    Query<With<Player, Rules::MazeAbilitySet>, Changed<Rules::MazeAbilitySet>> chosen{*this, Required};
};

// Needs the timer: in any other battle nothing would ever take its requests away.
class UnpauseRequestByPlayerActionSystem final : public System {
    void OnCreate() override { Require<IsCalculatingAllowed, MazeFloorTimerPause>(); }

    void OnUpdate() override {
        // Once the stage is completed, walking and acting no longer cut the pause short. It then
        // lasts until an ability is chosen or the time runs out.
        if (!HasSingleton<MazeFloorStageCompleted>() && (IsAnyPlayerWalking() || !acting.IsEmpty())) {
            CreateUnpauseRequest(Commands(Sync::EndOfSimulation));
        }
    }

    bool IsAnyPlayerWalking() const {
        for (const MoveIntent& intent : steered) {
            // Letting go of the controls changes the intent too, but leaves a force of 0, and that
            // must not end the pause. The sign of the force does not matter.
            if (std::abs(intent.Force) >= std::numeric_limits<float>::epsilon()) {
                return true;
            }
        }
        return false;
    }

    Query<MoveIntent, With<Player>, Changed<MoveIntent>> steered{*this};
    Query<With<ActionRequest>> acting{*this};
};

} // namespace

void AddMazeTimerSystems(SystemRegistry& systems) {
    using Group = MazeFloorTimerSystemGroup;
    systems.Add<MazeFloorTimerSystemGroup>();
    systems.Add<StartMazeFloorTimerSystem>().In<Group>().First();
    systems.Add<AddUnpauseRequestByTimeoutSystem>().In<Group>().Before<MazeFloorTimerUnpauseSystem>();
    // In a frame with both, the pause ends. The other way round its time so far would be counted twice.
    systems.Add<MazeFloorTimerPauseSystem>().In<Group>().Before<MazeFloorTimerUnpauseSystem>();
    systems.Add<MazeFloorTimerUnpauseSystem>().In<Group>();

    systems.Add<ApplyMazeResurrectionSystem>();
    // Placed like CompleteMazeFloorSystem, behind the system that creates the cast requests, so
    // that the teleport's request is seen in the same step.
    systems.Add<MazeStageTransitionSystem>()
        .In<Systems::ActionFixedStepSystemGroup>()
        .After<Systems::CreateInteractCastRequestSystem>();
    systems.Add<PauseRequestByCompletedArenaSystem>().In<Systems::ArenaCompletionSystemGroup>();
    systems.Add<UnpauseRequestByChangedPlayerAbilitySetSystem>();
    systems.Add<UnpauseRequestByPlayerActionSystem>();
}

} // namespace Orvane::Battle
