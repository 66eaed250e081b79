#include <vector>

#include "battle/client/attack/distance_to_player.h"
#include "battle/client/attack/systems/declarations.h"
#include "battle/client/quest_zones/systems/registration.h"
#include "battle/client/quest_zones/trigger_zones.h"
#include "battle/core/life/destroy_tombstone.h"
#include "battle/core/life/systems/declarations.h"

namespace Orvane::Battle {
namespace {

// A player on the edge of a zone is inside it. Runs with the distances, ten times a second, so a zone crossed between
// two runs is never entered.
class PlayerEnterRoundZoneSystem final : public System {
    void OnCreate() override { Require<PlayerEnteredZoneId>(); }

    void OnUpdate() override {
        Ecs::Buffer<PlayerEnteredZoneId>& entered = Write<PlayerEnteredZoneId>(SingletonEntity<PlayerEnteredZoneId>());
        for (auto [zone, id, distance] : zones) {
            if (zone.RadiusSq >= distance.Value) {
                TriggerZoneUtils::AddUniqueId(entered, id);
            } else {
                TriggerZoneUtils::RemoveId(entered, id);
            }
        }
    }

    Query<RoundZoneParameters, Core::QuestObjectId, DistanceToPlayer> zones{*this, Required};
};

// Each request removes the first zone of its id and the id from the player's zones; the request goes in any case.
class DespawnZoneSystem final : public System {
    void OnCreate() override { Require<PlayerEnteredZoneId>(); }

    void OnUpdate() override {
        Ecs::CommandBuffer& commands = Commands(Ecs::Sync::EndOfSimulation);
        Ecs::Buffer<PlayerEnteredZoneId>& entered = Write<PlayerEnteredZoneId>(SingletonEntity<PlayerEnteredZoneId>());
        std::vector<std::pair<Entity, Core::QuestObjectId>> alive;
        for (auto [zone, id] : zones) {
            alive.emplace_back(zone, id);
        }
        for (auto [request, id] : requests) {
            for (auto found = alive.begin(); found != alive.end(); ++found) {
                if (found->second == id) {
                    TriggerZoneUtils::RemoveId(entered, id);
                    commands.DestroyEntity(found->first);
                    alive.erase(found);
                    break;
                }
            }
            commands.DestroyEntity(request);
        }
    }

    Query<Entity, Core::QuestObjectId, With<DespawnZoneRequest>> requests{*this, Required};
    Query<Entity, Core::QuestObjectId, With<TriggerZone>, Without<DestroyTombstone>> zones{*this};
};

} // namespace

void AddTriggerZoneSystems(SystemRegistry& systems) {
    systems.Add<PlayerEnterRoundZoneSystem>()
        .In<Systems::RareUpdateDistanceGroup>()
        .After<Systems::DistanceToPlayerSystem>();
    systems.Add<DespawnZoneSystem>().In<Systems::DestroySystemGroup>();
}

} // namespace Orvane::Battle
