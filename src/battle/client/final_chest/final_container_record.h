#pragma once

#include "core/container/data.h"
#include "core/ids/ids.h"
#include "platform/ecs/entity.h"
#include "platform/relay/records/network_object_id.h"

namespace Orvane::Battle {

// The final chest of one player, defined in the group of its object when the object is placed.
class FinalContainer final : public Data {
public:
    FinalContainer(Core::FinalContainerGradeId gradeId, Relay::NetworkObjectId ownerId, Ecs::Entity entity,
                   std::uint16_t state)
        : FinalContainerGradeId(gradeId), OwnerId(ownerId), Entity(entity), State(state) {}

    const Core::FinalContainerGradeId FinalContainerGradeId;
    // The owner player's unit; its id is also the chest's container id.
    const Relay::NetworkObjectId OwnerId;
    const Ecs::Entity Entity;
    // As it was when the object was placed: closed or consumed.
    const std::uint16_t State;
};

} // namespace Orvane::Battle
