#pragma once

#include "platform/base/collections/ordered_map.h"
#include "platform/ecs/entity.h"
#include "platform/relay/records/network_object_id.h"

namespace Orvane::Battle {

// A singleton: the entity of every relay object that is known here, as of the start of this frame's simulation.
struct NetworkObjectStorage {
    OrderedMap<Relay::NetworkObjectId, Ecs::Entity> IdToEntity;

    // The null entity for an unknown object, and for the empty id.
    Ecs::Entity EntityOf(const Relay::NetworkObjectId& id) const { return IdToEntity.GetOrDefault(id); }
};

} // namespace Orvane::Battle
