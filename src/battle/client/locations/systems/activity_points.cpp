/*
 * Sets up the state that holds activity points and, when there is no server, a counter entity for
 * the local player. The counter starts from the highest points in the store, and the controlled
 * player's entity then gets a reference to it. A change of the player's in-game state sets this
 * off.
 */
#include "battle/client/locations/activity_points_state.h"
#include "battle/client/locations/systems/registration.h"
#include "battle/core/units/unit_tags.h"
#include "battle/core/world/ecs_world.h"
#include "core/container/markers.h"
#include "core/container/object_component.h"
#include "core/store/store.h"
#include "model/battle/player_in_game_state.h"
#include "model/match/battle_ticket.h"

namespace Orvane::Battle {

// In local play, gives the player the counter of activity points that a server would have made.
class CreateSelfActivityPointsController final : public ObjectComponent {
    void Init() override {
        // A state that already exists is kept, so points gathered earlier are not overwritten by
        // an empty map.
        if (!activityPoints) {
            store->Dispatch(InitializeState(MakeRef<ActivityPointsState>()));
        }
    }

    void OnPlayerInGameChanged(const StateChanged<Model::PlayerInGameState>&) {
        if (!noServer) {
            return;
        }
        const Relay::NetworkObjectId playerId = store->Get<Model::PlayerInGameState>()->Id;
        Ecs::World& entities = ecsWorld->Value();
        CommandBuffer& commands = entities.Commands(Sync::EndOfSimulation);
        const Entity counter = commands.CreateEntityWith(
            HighestPoints(), TargetBattleObject{ActivityPointsUtils::ToObjectId(playerId)}, Self{});
        commands.SetName(counter, fmt::format("Points:{0}", playerId.MemberId()));
        // The references go into the buffer that creates the counter, after its creation, so the
        // counter exists when they are applied.
        for (const Entity player : Query<With<Player, PlayerControlTarget>>(entities).Entities()) {
            commands.Add(player, ActivityPointsReference{counter});
        }
    }

    ActivityPointsProgress HighestPoints() const {
        const auto points = store->Get<ActivityPointsState>()->UnitToPoints.Values();
        // Counts of 3, 8 and 5 give the entry with 8. The empty case is split off because
        // std::ranges::max needs at least one element.
        return points.empty() ? ActivityPointsProgress{} : std::ranges::max(points, {}, &ActivityPointsProgress::Count);
    }

    Need<IStore> store;
    Need<EcsWorld> ecsWorld;
    Need<Model::BattleTicket> battleTicket;
    Optional<ActivityPointsState> activityPoints;
    Optional<Core::NoServer> noServer;

    ORVANE_FIELDS(store, ecsWorld, battleTicket, activityPoints, noServer)
    ORVANE_HANDLERS(OnPlayerInGameChanged)
};

void AddActivityPoints(Module& module) {
    module.Add<CreateSelfActivityPointsController>();
}

} // namespace Orvane::Battle
