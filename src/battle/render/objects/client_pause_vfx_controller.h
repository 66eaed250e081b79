#pragma once

#include <optional>

#include "battle/core/replication/replica.h"
#include "battle/core/units/unit_tags.h"
#include "battle/render/vfx/vfx_effect.h"
#include "core/container/object_component.h"
#include "platform/base/collections/ordered_map.h"
#include "platform/ecs/entity.h"
#include "platform/ecs/query.h"

namespace Orvane::Relay {
class NetworkClient;
}

namespace Orvane::Battle {

class EcsWorld;

// Shows a pause effect on the characters of members whose client has left the room, until they come back or go.
class ClientPauseVFXController final : public ObjectComponent {
    void Init() override;
    void OnFrame() override;
    void CreateVFX(Ecs::Entity player);
    void DestroyVFX(Ecs::Entity player);

    Need<EcsWorld> ecsWorld;
    Need<Relay::NetworkClient> client;
    Handle<VFXEffect> pauseEffect;
    // Pooled effects: one may have gone back to the pool and be shown for someone else since.
    OrderedMap<Ecs::Entity, KeptVFXEffect> effects;
    std::optional<Ecs::Query<Ecs::Entity, Ecs::With<Player, UnitTag, Replica>>> playersQuery;

    ORVANE_FIELDS(ecsWorld, client, pauseEffect)
};

} // namespace Orvane::Battle
