#pragma once

#include <cstdint>

#include "battle/core/replication/replica.h"
#include "battle/core/replication/templates.h"
#include "platform/ecs/entity_manager.h"

// A player's activity points are counted on an entity of their own.
namespace Orvane::Battle {

struct ActivityPointsProgress {
    int Count = 0;

    bool operator==(const ActivityPointsProgress&) const = default;
};

// On the counter: the player that it belongs to.
struct TargetBattleObject {
    Battle::BattleObjectId BattleObjectId;
};

// On the local player: the counter.
struct ActivityPointsReference {
    Ecs::Entity Value;
};

// A passing view of a counter.
struct ActivityPointsAspect {
    ActivityPointsAspect(const Ecs::EntityManager& entities, Ecs::Entity entity)
        : Entity(entity), PointsRef(entities.Get<ActivityPointsProgress>(entity)) {}

    template <class... Extra>
    static Ecs::Archetype Components() {
        return Ecs::ArchetypeOf<ActivityPointsProgress, TargetBattleObject, Extra...>();
    }

    const Ecs::Entity Entity;
    const ActivityPointsProgress& PointsRef;
};

struct ActivityPointsTemplate {
    static constexpr std::uint16_t Id = Template::Ids::ActivityPoints;
    // The BattleObjectId of the player.
    static constexpr Relay::FieldId::Structure ObjectId{500};
    static constexpr Relay::FieldId::Structure Points{501};
};

namespace ActivityPointsUtils {

inline BattleObjectId ToObjectId(const Relay::NetworkObjectId& id) {
    return {id};
}

} // namespace ActivityPointsUtils

} // namespace Orvane::Battle
