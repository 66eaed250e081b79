/*
 * Turns SendOptions into the entity query of a sender and, on update, passes each match that has
 * an object id to the subclass's Send.
 */
#include "battle/core/replication/send_system.h"

namespace Orvane::Battle {
namespace {

QueryFilter FilterOf(Ecs::ComponentType component, const SendOptions& options) {
    QueryFilter filter = options.Filter;
    if (options.OnlyOwn) {
        filter.With(Ecs::ComponentType::Of<Self>());
    }
    if (options.OnlyChanged) {
        // What was written before the entity had its object goes out when it gets one.
        filter.Changed(component).Changed(Ecs::ComponentType::Of<Replica>());
    }
    // Needed in both modes, because SendComponentSystem::Send reads the component with Get and has
    // no branch for an entity that lacks it.
    return filter.With(component);
}

} // namespace

SendSystem::SendSystem(Ecs::ComponentType component, const SendOptions& options)
    : channel(options.Channel), query(*this, FilterOf(component, options)) {
    Require<NetworkClientComponent>();
}

void SendSystem::OnUpdate() {
    if (query.IsEmpty()) {
        return;
    }
    const Ref<Relay::NetworkClient> client = Singleton<NetworkClientComponent>().Value;
    // Must live until the loop ends, since it puts the writes made by Send on this sender's
    // channel.
    const Relay::NetworkChannelContext onChannel(*client, channel);
    for (const auto [entity, replica] : query) {
        if (replica.NetworkObject.ObjectId != Relay::NetworkObjectId::Empty) {
            Send(client->Writer, replica.NetworkObject.ObjectId, entity);
        }
    }
}

} // namespace Orvane::Battle
