#pragma once

#include <optional>
#include <vector>

#include "battle/core/life/health_change.h"
#include "battle/core/replication/replica.h"
#include "battle/core/teams/team_parameters.h"
#include "battle/core/world/battle_systems.h"
#include "core/ids/ids.h"

namespace Orvane::Battle {

// One health change as its floating number needs it, taken when the change is applied: the health is the one before.
struct HealthChangeIndicatorModel {
    Ecs::Entity Entity;
    Battle::HealthChangeRequest HealthChangeRequest;
    Battle::TeamParameters TeamParameters;
    std::optional<Core::UnitId> UnitId;
    Battle::BattleObjectId BattleObjectId;
    float Health = 0;
    float MaxHealth = 0;
    Vector3 Position;
    Quaternion Rotation = IdentityRotation;
    // Applied to the change for display: undoes the level balance of auto-balanced locations.
    float BalanceMultiplier = 1;
};

// The changes of the frame's fixed steps, in order, on the entity of the system that collects them. Whoever shows
// them clears the list.
struct HealthChangeIndicatorRequests {
    std::vector<HealthChangeIndicatorModel> Requests;
};

void AddHealthChangeIndicatorSystems(SystemRegistry& systems);

} // namespace Orvane::Battle
