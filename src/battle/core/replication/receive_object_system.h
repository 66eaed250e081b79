#pragma once

#include <vector>

#include "battle/core/replication/network_client_component.h"
#include "battle/core/replication/network_object_storage.h"
#include "battle/core/replication/systems/declarations.h"
#include "battle/core/replication/templates.h"
#include "battle/core/world/battle_systems.h"

namespace Orvane::Battle {

// A relay object that has arrived, and what it takes to make sense of its fields.
struct ReceivedObject {
    const Relay::NetworkObjectConstructor& Constructor;
    // For fields that name other objects.
    const NetworkObjectStorage& NetworkObjects;
    // In seconds; 0 while the relay has not told it.
    float ServerTime = 0;
    // The object was made by this member, perhaps over an earlier connection, or on its behalf.
    bool IsOwn = false;
};

// Turns the relay objects of one template into entities, which exist from the start of the next frame.
class ReceiveObjectSystem : public System {
public:
    using DefaultGroup = Systems::NetworkSystemGroup;

protected:
    explicit ReceiveObjectSystem(std::uint16_t templateId);

    // Records the entity of an object that has none yet. Its Replica is seen to. Null refuses the object.
    virtual Entity CreateObject(CommandBuffer& commands, const ReceivedObject& object) = 0;
    // Records the object's fields. The entity is deferred if it is new, and real when a reconnect replays the object.
    // An object that is read once, as it is created, needs none.
    virtual void UpdateObject(CommandBuffer&, Entity, const ReceivedObject&) {}

    void OnUpdate() override;

private:
    void Receive(const ReceivedObject& object);

    std::uint16_t templateId;
    std::vector<Ref<Relay::NetworkObjectConstructor>> created;
};

} // namespace Orvane::Battle
