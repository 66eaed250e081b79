#pragma once

#include <span>
#include <vector>

#include "battle/core/life/life_cycle.h"
#include "battle/core/teams/team_parameters.h"
#include "battle/core/units/blockers.h"
#include "battle/core/units/unit_tags.h"
#include "platform/ecs/local_transform.h"
#include "platform/ecs/query.h"
#include "platform/ecs/system.h"
#include "platform/relay/records/network_object_id.h"

namespace Orvane::Battle {

// What targeting needs to know of one candidate.
struct EffectTargetUnit {
    Ecs::Entity Entity;
    Vector3 Position;
    // The scale of its transform.
    float Radius = 0;
    TeamParameters Team;
    bool PvPMode = false;
    bool IsTargetBlocked = false;
    Relay::NetworkObjectId ObjectId;
};

// A field of a system that looks for targets: the units that are neither knocked down nor dead.
class EffectTargetUnits {
public:
    explicit EffectTargetUnits(Ecs::System& owner, const Ecs::QueryFilter& extra = {})
        : entities(owner), query(owner, extra) {}

    // The candidates as they are now, in an order that all members share, so that the same draws pick the same units.
    // Valid until the next call.
    std::span<const EffectTargetUnit> Snapshot();

private:
    const Ecs::EntityManager& entities;
    Ecs::Query<Ecs::Entity, Ecs::LocalTransform, TeamParameters, PvPMode, TargetBlocker, Ecs::Present<TargetBlocker>,
               Ecs::With<UnitTag>, Ecs::Without<KnockdownTag, DeadTag>>
        query;
    std::vector<EffectTargetUnit> units;
};

} // namespace Orvane::Battle
