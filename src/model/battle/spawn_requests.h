#pragma once

#include <optional>

#include "core/container/data.h"
#include "core/ids/ids.h"
#include "platform/base/math/vector.h"

namespace Orvane::Model {

// Asks for a unit. A zero position stands for "near the player", and a zero turn for "towards the player".
struct SpawnUnitRequest : Event {
    Core::UnitId UnitId;
    Vector3 Position;
    float EulerY = 0;
    int ScenarioId = 0;

    bool RequestedByScenario() const { return ScenarioId != 0; }
};

// For debugging tools; the client itself does not answer these three.
struct DebugSpawnAlly : Event {
    Core::AllyId AllyId;
    std::optional<Vector3> Position;
};

struct DebugRemoveAllies : SingletonEvent<DebugRemoveAllies> {};
struct ResetLocation : SingletonEvent<ResetLocation> {};

} // namespace Orvane::Model
