/*
 * Creates the stage entity when a location respawns, counts its completed arenas, tags the stage
 * once the count reaches its number of arenas, and ends the floor when the altar is used. Events
 * of completed arenas raise the CompletedArenasCount of stage and floor together: the stage's
 * count decides on the tag and goes into the check at the altar, while the floor's count goes into
 * the saved state. The order within a frame matters, as the counting has to come before whatever
 * reads the counts. The last system copies the timer and the floor's count into the state object
 * behind MazeFloorStateHolder.
 */
#include "battle/core/actions/systems/declarations.h"
#include "battle/core/arenas/arena_components.h"
#include "battle/core/arenas/systems/declarations.h"
#include "battle/core/interaction/interaction_components.h"
#include "battle/core/interaction/interaction_utils.h"
#include "battle/core/interaction/systems/declarations.h"
#include "battle/core/maze/maze_utils.h"
#include "battle/core/maze/systems/declarations.h"
#include "battle/core/maze/systems/registration.h"
#include "battle/core/replication/replica.h"
#include "battle/core/spawning/reset_location_request.h"
#include "battle/core/world/battle_group.h"
#include "battle/core/world/is_calculating_allowed.h"
#include "battle/core/world/server_time_provider.h"

namespace Orvane::Battle {
namespace {

// By the reset's last step the location has made its arenas. A later reset keeps the stage.
class InitializeMazeFloorStageSystem final : public System {
    void OnCreate() override { Require<IsCalculatingAllowed, ResetLocationRequest, MazeFloor>(); }

    void OnUpdate() override {
        if (Singleton<ResetLocationRequest>().State == ResetLocationRequest::Respawn &&
            !HasSingleton<MazeFloorStage>()) {
            // The stage takes its index from the floor and its size from the ArenaInfo entities
            // present now. With 4 of them, CompleteFloorStageSystem waits for the stage's count to
            // reach 4.
            MazeBattleUtils::CreateMazeFloorStageEntity(MazeBattleUtils::StageComponents<Self>(),
                                                        Commands(Sync::EndOfSimulation),
                                                        {Singleton<MazeFloor>().StageIndex, arenas.Count()}, 0);
        }
    }

    Query<With<ArenaInfo>> arenas{*this};
};

// Counts for the floor and the stage alike.
class AddCompletedArenaSystem final : public System {
    void OnCreate() override { Require<IsCalculatingAllowed>(); }

    void OnUpdate() override {
        for (auto counter : counters) {
            // Adds the events as one number, so three arenas completed in the same frame take a
            // count from 2 to 5.
            counter.Write().Value += events.Count();
        }
    }

    Query<With<ArenaCompletedEventComponent>> events{*this};
    Query<Writable<CompletedArenasCount>> counters{*this};
};

class CompleteFloorStageSystem final : public System {
    void OnCreate() override { Require<IsCalculatingAllowed>(); }

    void OnUpdate() override {
        for (const auto [entity, stage, completed] : stages) {
            // A count may jump by more than one in a frame, so it is compared with >= and not for
            // equality. A stage without arenas passes at once, as 0 >= 0. The query leaves out
            // tagged stages, so the tag is added once.
            if (completed.Value >= stage.ArenasCount) {
                GroupCommands().Add<MazeFloorStageCompleted>(entity);
            }
        }
    }

    Query<Entity, MazeFloorStage, CompletedArenasCount, Without<MazeFloorStageCompleted>> stages{*this};
};

// The first use of the altar ends the floor, whether or not that was earned.
class CompleteMazeFloorSystem final : public System {
    void OnCreate() override { Require<MazeFloorStage, IsCalculatingAllowed, ServerTimeProvider, BattleGroup>(); }

    void OnUpdate() override {
        const Entity floor = floors.SingleEntity();
        if (floor == endedFloor || !IsAltarInUse()) {
            return;
        }
        endedFloor = floor;
        Commands(Sync::EndOfSimulation).Add<Completed>(floor);

        std::vector<UserIdComponent> users;
        for (const UserIdComponent& user : players) {
            users.push_back(user);
        }
        const Entity stage = SingletonEntity<MazeFloorStage>();
        // The check gets the stage's own count, not the floor's, and the user ids of the players
        // present. When it fails, no request is sent, yet the floor is already marked as ended, so
        // a later use of the altar does not try again.
        if (MazeFloorCompletionUtils::ValidateCompletion(Get<MazeFloor>(floor), Get<MazeFloorStage>(stage),
                                                         Get<CompletedArenasCount>(stage), users)) {
            const auto now = static_cast<float>(Singleton<ServerTimeProvider>().Time);
            Singleton<BattleGroup>().Send(CompleteMazeFloorRequest{.CompletionTime = now});
        }
    }

    // Sees an interaction only while it carries an InteractCastRequest. That is why the system is
    // registered after CreateInteractCastRequestSystem: before it, a request made in this step
    // would be missed.
    bool IsAltarInUse() const {
        for (const InteractActionParameters& interaction : preparing) {
            if (interaction.Id == InteractionUtils::MazeAltarId) {
                return true;
            }
        }
        return false;
    }

    // The tag comes only at the end of the frame, which may have more fixed steps to run.
    Entity endedFloor;
    Query<With<MazeFloor>, Without<Completed>> floors{*this, Required};
    Query<UserIdComponent, With<Player>> players{*this, Required};
    Query<InteractActionParameters, With<InteractCastRequest>> preparing{*this};
};

class SaveMazeFloorStateSystem final : public System {
    void OnCreate() override { Require<MazeFloorStateHolder, MazeFloorStartTime, MazeFloor>(); }

    // Copies the values at each update, changed or not. Unlike the other systems here it does not
    // ask for IsCalculatingAllowed, so it also runs where the battle is not computed, as long as
    // the holder, the timer and the floor exist.
    void OnUpdate() override {
        Rules::MazeFloorState& state = *Singleton<MazeFloorStateHolder>().State;
        const auto timer = MazeFloorTimerUtils::ReadTimer(*this, SingletonEntity<MazeFloorStartTime>());
        state.StartTimer(timer.StartTime);
        state.ChangePauseDuration(timer.PauseDuration);
        state.ChangePenaltyDuration(timer.PenaltyDuration);
        state.UpdatePause(timer.CurrentPause.StartTime, timer.CurrentPause.EndTime);
        state.ChangeResurrectionsCount(timer.ResurrectionsCount);
        state.ChangeCompletedArenasCount(Get<CompletedArenasCount>(SingletonEntity<MazeFloor>()).Value);
    }
};

} // namespace

void AddMazeStageSystems(SystemRegistry& systems) {
    systems.Add<InitializeMazeFloorStageSystem>().In<InitializationGroup>();
    // Comes first so that the rest of the group reads counts that include this frame's arenas. Run
    // later, the last of 4 arenas would still read as 3: the stage would get its tag late, and
    // PauseRequestByCompletedArenaSystem would ask for a pause after the floor's last arena.
    systems.Add<AddCompletedArenaSystem>().In<Systems::ArenaCompletionSystemGroup>().First();
    systems.Add<CompleteFloorStageSystem>().In<Systems::ArenaCompletionSystemGroup>();
    systems.Add<CompleteMazeFloorSystem>()
        .In<Systems::ActionFixedStepSystemGroup>()
        .After<Systems::CreateInteractCastRequestSystem>();
    // Both predecessors write to the timer in place, the start time in one case, the penalty and
    // the resurrections in the other, so the state receives this frame's values.
    systems.Add<SaveMazeFloorStateSystem>()
        .After<Systems::MazeFloorTimerSystemGroup>()
        .After<Systems::ApplyMazeResurrectionSystem>();
}

} // namespace Orvane::Battle
