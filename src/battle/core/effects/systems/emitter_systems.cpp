/*
 * Gives rooms their effect emitters and lets emitters start effect chains. Both spawning systems
 * go through SpawnEmittersOf: one serves all rooms while a reset of the location is in its Respawn
 * state, the other serves rooms whose lock has changed while no reset is requested. After that,
 * SpawnEffectByEmitterSystem starts a chain for each emitter whose EmitEffectTag is enabled.
 */
#include "battle/core/ai/individual_random_data.h"
#include "battle/core/effects/chains/chain_creation.h"
#include "battle/core/effects/effect_emitter.h"
#include "battle/core/effects/systems/registration.h"
#include "battle/core/replication/replica.h"
#include "battle/core/spawning/reset_location_request.h"
#include "battle/core/spawning/room_components.h"
#include "battle/core/teams/team_parameters.h"
#include "battle/core/units/unit_blueprints.h"
#include "battle/core/world/is_calculating_allowed.h"
#include "battle/locations/modifiers/location_effect_source.h"
#include "rules/battle/effect_emitter_registry.h"
#include "rules/battle/spawner_configs.h"

namespace Orvane::Battle {
namespace {

using RoomWithEmitters = With<Rules::EffectEmitterSpawnerConfig, IsLocked>;

// A room gets its emitters once, and not while it is locked. They exist from the next frame.
void SpawnEmittersOf(System& system, Entity room) {
    if (system.Get<IsLocked>(room).Value || system.IsEnabled<EffectEmittersSpawned>(room)) {
        return;
    }
    // Set at once, while the spawning waits in a command buffer; a second visit in the meantime
    // would otherwise spawn everything twice.
    system.SetEnabled<EffectEmittersSpawned>(room, true);
    for (const Rules::EffectEmitterSpawnerConfig& config : system.Get<Rules::EffectEmitterSpawnerConfig>(room)) {
        // The emitter stands upright, as the config gives only a turn about the up axis. Whether
        // it emits on spawning comes from the registry, by id, and not from the room.
        const EffectEmitterUtils::SpawnParameters emitter{
            .EffectEmitterId = config.EffectEmitterId,
            .Position = config.Position,
            .Rotation = RotationAround(Axis::Up, config.EulerY),
            .EmitOnSpawn = system.Singleton<Rules::EffectEmitterRegistry>().Get(config.EffectEmitterId).EmitOnSpawn,
        };
        EffectEmitterUtils::SpawnEffectEmitter(system.Commands(Sync::BeginOfInitialization),
                                               system.Singleton<UnitBlueprints>().SelfEffectEmitter, emitter);
    }
}

class SpawnEffectEmitterBySpawnersSystem final : public System {
    void OnCreate() override { Require<IsCalculatingAllowed, ResetLocationRequest>(); }

    void OnUpdate() override {
        if (Singleton<ResetLocationRequest>().State != ResetLocationRequest::Respawn) {
            return;
        }
        for (const Entity room : rooms) {
            SpawnEmittersOf(*this, room);
        }
    }

    Query<RoomWithEmitters> rooms{*this};
};

class SpawnEffectEmitterOnRoomUnlockSystem final : public System {
    void OnCreate() override { Require<IsCalculatingAllowed>(); }

    void OnUpdate() override {
        // While a request exists, rooms are left to the system above, which waits for Respawn.
        if (HasSingleton<ResetLocationRequest>()) {
            return;
        }
        for (const Entity room : rooms) {
            SpawnEmittersOf(*this, room);
        }
    }

    // The change may also be a room being locked; SpawnEmittersOf turns that one away.
    Query<RoomWithEmitters, Changed<IsLocked>> rooms{*this};
};

// The chain of an emitter is the location's own doing.
class SpawnEffectByEmitterSystem final : public System {
    void OnUpdate() override {
        const Entity location = locations.FirstEntity();
        for (const auto [emitter, id, random, transform] : emitting) {
            // Enabling the tag once yields one chain; left on, it would start another on the next
            // update.
            SetEnabled<EmitEffectTag>(emitter, false);
            // The location is both source and target, on the default enemy team; the emitter lends
            // only its random state and its position.
            const EffectChainStart start{
                .Source = {.Entity = location, .TeamId = TeamParameters::DefaultEnemy},
                .Random = random.Value,
                .Target = location,
                .SourcePosition = transform.Position,
            };
            EffectUtils::StartOwnChain(*this, Singleton<Rules::EffectEmitterRegistry>().Get(id).EffectChainId, start);
        }
    }

    Query<With<LocationEffectSource, Self>> locations{*this, Required};
    Query<Entity, Core::EffectEmitterId, IndividualRandomData, LocalTransform, With<EmitEffectTag>> emitting{*this,
                                                                                                             Required};
};

} // namespace

void AddEffectEmitterSystems(SystemRegistry& systems) {
    systems.Add<SpawnEffectEmitterBySpawnersSystem>().In<InitializationGroup>();
    systems.Add<SpawnEffectEmitterOnRoomUnlockSystem>().In<InitializationGroup>();
    systems.Add<SpawnEffectByEmitterSystem>();
}

} // namespace Orvane::Battle
