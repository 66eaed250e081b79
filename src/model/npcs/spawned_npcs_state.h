#pragma once

#include <glm/vec3.hpp>

#include "core/ids/ids.h"
#include "core/store/event_source.h"
#include "platform/base/collections/ordered_map.h"

namespace Orvane::Model {

struct NpcPlacementState {
    glm::vec3 Position{};
    // The yaw in degrees.
    float EulerY = 0;

    bool operator==(const NpcPlacementState&) const = default;
};

// Where the characters of the current location stand, for the run of the client only.
struct SpawnedNpcsState final : IMutableState {
    OrderedMap<Core::NpcId, NpcPlacementState> Npcs;
};

struct NpcSpawnParameters {
    Core::NpcId NpcId;
    glm::vec3 Position{};
    float EulerY = 0;
};

// A character that already stands somewhere keeps its first place.
struct NpcSpawnedEvent : EventSource<SpawnedNpcsState> {
    NpcSpawnParameters Parameters;

    void ApplyTo(SpawnedNpcsState& state) const {
        state.Npcs.TryAdd(Parameters.NpcId, {.Position = Parameters.Position, .EulerY = Parameters.EulerY});
    }
};

struct SpawnedNpcsClearedEvent : EventSource<SpawnedNpcsState> {
    void ApplyTo(SpawnedNpcsState& state) const { state.Npcs.Clear(); }
};

} // namespace Orvane::Model
