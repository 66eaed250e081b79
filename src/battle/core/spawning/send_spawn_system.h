#pragma once

#include <cstdint>

#include "battle/core/replication/network_client_component.h"
#include "battle/core/replication/replica.h"
#include "battle/core/replication/templates.h"
#include "battle/core/spawning/spawn_request.h"
#include "battle/core/world/battle_systems.h"
#include "battle/core/world/systems/declarations.h"

namespace Orvane::Battle {

// Makes the relay object of each unit that this client is spawning, for the requests that pass the filters. The unit
// has it at once, so that the rest of the spawn group can read its id. One without a Replica is not shared.
template <class... RequestFilters>
class SendSpawnSystem : public System {
public:
    using DefaultGroup = Systems::SpawnSystemGroup;

protected:
    explicit SendSpawnSystem(std::uint16_t templateId) : templateId(templateId) { Require<NetworkClientComponent>(); }

    virtual void WriteFields(Relay::NetworkObjectBuilder& object, Entity unit, Entity request) = 0;

private:
    void OnUpdate() final {
        Relay::NetworkClient& client = *Singleton<NetworkClientComponent>().Value;
        const Relay::NetworkChannelContext channel(client, Relay::ReliabilityGuaranteesChannel::ReliableSequence);
        for (const auto [requestEntity, request] : requests) {
            if (Has<Replica>(request.Entity)) {
                Relay::NetworkObjectBuilder object = client.NewObjectBuilder(templateId, AccessGroups::User);
                WriteFields(object, request.Entity, requestEntity);
                Set(request.Entity, Replica{object.Build()});
            }
        }
    }

    std::uint16_t templateId;
    Query<Entity, SpawnRequest, With<Self>, RequestFilters...> requests{*this, Required};
};

} // namespace Orvane::Battle
