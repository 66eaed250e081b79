/*
 * Builds the configuration of a room from the authoring components below its scene object. Lists
 * take in every authoring of a type, while the terminal and the arena take the first one found.
 * Each authoring converts itself through its own ToConfig.
 */
#include "battle/locations/scene/location_groups.h"

#include "battle/core/arenas/arena_authoring.h"
#include "battle/core/effects/effect_emitter_spawner_config_authoring.h"
#include "battle/core/spawning/spawner_authoring.h"

namespace Orvane::Battle {
namespace {

// The type that an authoring's ToConfig returns, so callers of the helpers name the authoring
// alone.
template <class Authoring>
using ConfigOf = decltype(std::declval<Authoring>().ToConfig());

// Keeps the order of the lookup; a room with no such authoring gives an empty list.
template <class Authoring>
std::vector<ConfigOf<Authoring>> AllBelow(const RoomGroup& room) {
    std::vector<ConfigOf<Authoring>> configs;
    for (const auto& authoring : room.GetComponentsInChildren<Authoring>()) {
        configs.push_back(authoring->ToConfig());
    }
    return configs;
}

// Empty when the room has none; when it has several, those after the first are ignored.
template <class Authoring>
std::optional<ConfigOf<Authoring>> FirstBelow(const RoomGroup& room) {
    const auto authoring = room.GetComponentInChildren<Authoring>();
    return authoring ? std::optional(authoring->ToConfig()) : std::nullopt;
}

} // namespace

Rules::RoomConfig RoomGroup::ToConfig() const {
    // Designated initializers must follow the order in which RoomConfig declares its fields. A
    // room marked as an arena with three unit spawners gets an empty Spawners list, but its traps,
    // mines and local spawners are still collected.
    return {
        .Id = GetId(),
        .IsLocked = isLockedByDefault,
        .IsArena = isArena,
        // The spawners of an arena belong to its waves.
        .Spawners = isArena ? std::vector<Rules::UnitSpawnerConfig>() : AllBelow<UnitSpawnerConfigAuthoring>(*this),
        .Traps = AllBelow<TrapSpawnerConfigAuthoring>(*this),
        .Terminal = FirstBelow<RoomTerminalConfigAuthoring>(*this),
        .Mines = AllBelow<MineSpawnerConfigAuthoring>(*this),
        .LocalSpawners = AllBelow<LocalUnitSpawnerConfigAuthoring>(*this),
        .Arena = FirstBelow<ArenaConfigAuthoring>(*this),
        .EffectEmitters = AllBelow<EffectEmitterSpawnerConfigAuthoring>(*this),
        .SpawnPoints = AllBelow<SpawnPointAuthoring>(*this),
    };
}

} // namespace Orvane::Battle
