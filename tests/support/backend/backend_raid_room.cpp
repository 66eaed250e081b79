#include "support/backend/backend_raid_room.h"

#include "battle/core/life/health_change.h"
#include "battle/core/life/life_cycle.h"
#include "battle/core/spawning/spawn_components.h"
#include "battle/core/units/unit_tags.h"
#include "platform/ecs/query.h"

namespace Orvane::Testing {

using namespace Battle;

RaidRoomMember::RaidRoomMember(BackendRules& rules, Ref<Relay::NetworkClient> client, Core::LocationId location)
    : RoomMember(rules, std::move(client), "Raid room member"), stage(location) {
    Open(location);
}

void RaidRoomMember::OnFrame() {
    if (fellingFor > 0 && IsFilled()) {
        FellTheFoes();
    }
    const std::optional<Core::LocationId> next = Authority().AgreedStage();
    if (next && *next != stage) {
        Leave();
        stage = *next;
        Open(stage);
    }
}

void RaidRoomMember::FellTheFoes() const {
    Ecs::World& world = World();
    if (Ecs::Query<Ecs::With<Player, UnitTag>, Ecs::Without<Core::AllyId>>(world).Count() < fellingFor) {
        return;
    }
    for (const Ecs::Entity foe :
         Ecs::Query<Ecs::With<LocationProgressTarget, UnitTag>, Ecs::Without<DeadTag>>(world).Entities()) {
        world.Write<HealthChangeRequestElement>(foe).Add({.Delta = 1e6f, .HealthChangeType = HealthChangeType::Damage});
    }
}

} // namespace Orvane::Testing
