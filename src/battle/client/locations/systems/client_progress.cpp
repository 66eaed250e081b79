/*
 * Carries the progress of a location from the battle world to the store and the game group. Proxy
 * systems turn changed components into store events, and the controller listens to the progress
 * event to complete the location and unlock its transitions. Finished arenas skip the store and go
 * to the game group as messages. One more system works inside the world and starts a marker effect
 * on units that count towards the progress.
 */
#include "battle/client/locations/systems/registration.h"
#include "battle/client/proxies/store_proxy_system.h"
#include "battle/core/arenas/arena_components.h"
#include "battle/core/effects/chains/chain_creation.h"
#include "battle/core/spawning/reset_location_request.h"
#include "battle/core/spawning/spawn_components.h"
#include "battle/core/teams/team_parameters.h"
#include "battle/core/world/systems/declarations.h"
#include "battle/locations/progress/location_progress.h"
#include "core/container/object_component.h"
#include "core/container/static_group.h"
#include "core/random/random_utils.h"
#include "model/locations/location_events.h"
#include "model/locations/location_progress_state.h"
#include "model/match/battle_exit_events.h"
#include "rules/battle/battle_config_registry.h"

namespace Orvane::Battle {

// Opens the transitions with the last kill, and forgets the location when the battle is left.
class LocationProgressController final : public ObjectComponent {
    void OnProgressChanged(const Model::LocationProgressChangedEvent& event) {
        // Progress may change again after the last kill, and the completed flag keeps these two
        // events from being sent again.
        if (Model::IsKilledAllOpponents(event.Value) && !locationProgressState->LocationCompleted) {
            store->Dispatch(Model::LocationCompleteStateChangedEvent{.IsCompleted = true});
            store->Dispatch(Model::LocationTransitionLockStateChangedEvent{.Value = false});
        }
    }

    // The same reset event also comes from ResetLocationProxySystem, so leaving the battle and
    // rebuilding the rooms clear the progress in one way.
    void OnCleanStatic(const Model::CleanStatic&) { store->Dispatch(Model::LocationProgressResetEvent{}); }

    Need<IStore> store;
    Need<Model::LocationProgressState> locationProgressState;

    ORVANE_FIELDS(store, locationProgressState)
    ORVANE_HANDLERS(OnProgressChanged, OnCleanStatic)
};

namespace {

using ProgressChanged = Model::LocationProgressChangedEvent;
using CanTakeRewardsChanged = Model::LocationCanTakeRewardsStateChangedEvent;
using ProgressReset = Model::LocationProgressResetEvent;

// Passes on each changed progress as it is. Whether the location is finished is decided by the
// controller that receives the event.
class LocationProgressProxySystem final
    : public BaseStoreProxySystem<LocationOpponentsProgress, ProgressChanged, Changed<LocationOpponentsProgress>> {
    std::optional<ProgressChanged> TryConvertToEventSourcingEvent(Entity,
                                                                  const LocationOpponentsProgress& progress) override {
        return ProgressChanged{.Value = progress};
    }
};

// The tag has no value to read, so its change alone is the signal, and the event sent from here
// always carries true.
class LocationProgressCompleteProxySystem final
    : public BaseStoreProxySystem<LocationCompleteTag, CanTakeRewardsChanged, Changed<LocationCompleteTag>> {
    std::optional<CanTakeRewardsChanged> TryConvertToEventSourcingEvent(Entity, const LocationCompleteTag&) override {
        return CanTakeRewardsChanged{.Value = true};
    }
};

class ResetLocationProxySystem final
    : public BaseStoreProxySystem<ResetLocationRequest, ProgressReset, Changed<ResetLocationRequest>> {
    std::optional<ProgressReset> TryConvertToEventSourcingEvent(Entity, const ResetLocationRequest& request) override {
        // A reset request has a State, and the store is cleared when that is CreateRooms. In other
        // states nullopt stands for no event.
        return request.State == ResetLocationRequest::CreateRooms ? std::optional(ProgressReset{}) : std::nullopt;
    }
};

class ArenaCompletedProxySystem final : public System {
    // OnUpdate reads the GameGroup singleton without a check, so the system has to wait until
    // there is one.
    void OnCreate() override { Require<GameGroup>(); }

    void OnUpdate() override {
        for (const ArenaCompletedEventComponent& arena : completed) {
            Singleton<GameGroup>().Send(Model::ArenaCompleted{.ArenaIndex = arena.ArenaIndex});
        }
    }

    Query<ArenaCompletedEventComponent> completed{*this, Required};
};

// Marks the opponents that count, in a game that has a chain for that.
class SpawnLocationProgressTargetEffectSystem final : public System {
    void OnUpdate() override {
        for (const auto [unit, team, transform] : newTargets) {
            const Core::EffectChainId marker =
                Singleton<Rules::BattleConfigRegistry>().GetSingleton().LocationTargetChainId;
            // An id of 0 means that the config names no marker chain, and the unit is left
            // unmarked.
            if (marker.Value != 0) {
                // The unit is both source and target, so the effect starts at its own position and
                // under its own team.
                EffectUtils::StartOwnChain(*this, marker,
                                           {.Source = {.Entity = unit, .TeamId = team.TeamId},
                                            .Random = random,
                                            .Target = unit,
                                            .SourcePosition = transform.Position});
            }
        }
    }

    // Seeded from the clock when the system is created, so the effects need not look alike from
    // one run to the next.
    const XorshiftRandom random = Core::RandomUtils::CreateFromDateTime();
    // Matches on a change of the tag rather than its presence, so a unit is not given a new marker
    // in each update.
    Query<Entity, TeamParameters, LocalTransform, With<LocationProgressTarget>, Changed<LocationProgressTarget>>
        newTargets{*this, RunsOnChanges};
};

} // namespace

void AddClientProgress(Module& module, SystemRegistry& systems) {
    module.Add<LocationProgressController>();
    systems.Add<ResetLocationProxySystem>().In<InitializationGroup>();
    // Placed after spawning in the same group, so the units spawned there come before this system
    // looks for new targets.
    systems.Add<SpawnLocationProgressTargetEffectSystem>().In<InitializationGroup>().After<Systems::SpawnSystemGroup>();
    systems.Add<LocationProgressProxySystem>();
    systems.Add<LocationProgressCompleteProxySystem>();
    systems.Add<ArenaCompletedProxySystem>();
}

} // namespace Orvane::Battle
