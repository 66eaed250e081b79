#pragma once

#include <cstdint>

#include "battle/core/replication/network_client_component.h"
#include "battle/core/replication/replica.h"
#include "battle/core/replication/templates.h"
#include "battle/core/world/battle_systems.h"

namespace Orvane::Battle {

// Makes a relay object for each entity of this client that has these components and no object yet. Later changes are
// the business of the senders of its fields.
template <class... Components>
class SendObjectSystem : public System {
protected:
    // The entity gets its Replica at `playback`, which must come before the system's next run.
    SendObjectSystem(std::uint16_t templateId, Sync playback) : templateId(templateId), playback(playback) {
        Require<NetworkClientComponent>();
    }

    virtual void WriteFields(Relay::NetworkObjectBuilder& object, Entity entity) = 0;

private:
    void OnUpdate() final {
        Relay::NetworkClient& client = *Singleton<NetworkClientComponent>().Value;
        const Relay::NetworkChannelContext channel(client, Relay::ReliabilityGuaranteesChannel::ReliableSequence);
        for (const Entity entity : unsent) {
            Relay::NetworkObjectBuilder object = client.NewObjectBuilder(templateId, AccessGroups::User);
            WriteFields(object, entity);
            Commands(playback).Add(entity, Replica{object.Build()});
        }
    }

    std::uint16_t templateId;
    Sync playback;
    Query<With<Self, Components...>, Without<Replica>> unsent{*this, Required};
};

} // namespace Orvane::Battle
