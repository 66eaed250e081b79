/*
 * Makes the spawning code known to the rest of the program through a single call. The scene
 * components go to the module, the codecs to the network layer, and the systems to the registry of
 * the battle. A new authoring component, network record or set of systems has to be added to the
 * matching part of that call.
 */
#include "battle/core/spawning/systems/module.h"

#include "battle/core/spawning/kills_to_spawn_progress.h"
#include "battle/core/spawning/respawn_parameters.h"
#include "battle/core/spawning/spawn_network_events.h"
#include "battle/core/spawning/spawn_parent_authoring.h"
#include "battle/core/spawning/spawner_authoring.h"
#include "battle/core/spawning/systems/registration.h"
#include "battle/core/units/unit_root.h"
#include "platform/base/types/registry.h"
#include "relay/codecs/record_codec.h"

namespace Orvane::Battle {
namespace {

// Gives the template's instance a plain class name under which it can be registered.
class UnitSpawnParentAuthoring final : public SpawnParentAuthoring<UnitSpawnParent> {};

using RespawnParametersCodec = Relay::RecordCodec<RespawnParameters>;
using LocationAutoBalanceCodec = Relay::RecordCodec<LocationAutoBalance>;
using KillsToSpawnOpponentsProgressCodec = Relay::RecordCodec<KillsToSpawnOpponentsProgress>;
using SpawnUnitNetworkEventCodec = Relay::RecordCodec<SpawnUnitNetworkEvent>;
using ScenarioSpawnUnitNetworkEventCodec = Relay::RecordCodec<ScenarioSpawnUnitNetworkEvent>;
using SpawnAllyNetworkEventCodec = Relay::RecordCodec<SpawnAllyNetworkEvent>;
using ResetLocationNetworkEventCodec = Relay::RecordCodec<ResetLocationNetworkEvent>;
using DebugRemoveAlliesNetworkEventCodec = Relay::RecordCodec<DebugRemoveAlliesNetworkEvent>;

} // namespace

void RegisterSpawningTypes(Module& module) {
    // Only the concrete components are listed; their shared bases are not placed in a scene by
    // themselves.
    module.Add<UnitSpawnerConfigAuthoring, LocalUnitSpawnerConfigAuthoring, SpawnPointAuthoring,
               MineSpawnerConfigAuthoring, TrapSpawnerConfigAuthoring, RoomTerminalConfigAuthoring, Spawner,
               SpawnerGroup, UnitSpawnParentAuthoring>();
    // The three reserved events have codecs too, though this client neither sends nor handles
    // them.
    Relay::RegisterCodecs<RespawnParametersCodec, LocationAutoBalanceCodec, KillsToSpawnOpponentsProgressCodec,
                          SpawnUnitNetworkEventCodec, ScenarioSpawnUnitNetworkEventCodec, SpawnAllyNetworkEventCodec,
                          ResetLocationNetworkEventCodec, DebugRemoveAlliesNetworkEventCodec>();

    // Each function adds its own systems to the one registry, so a constraint such as After can
    // name a system that another function adds.
    SystemRegistry& systems = BattleSystems();
    AddSpawnerSystems(systems);
    AddRespawnSystems(systems);
    AddSpawnInitializationSystems(systems);
    AddUnitSpawnReplicationSystems(systems);
    AddPlayerSpawnReplicationSystems(systems);
    AddKillsToSpawnSystems(systems);
}

} // namespace Orvane::Battle
