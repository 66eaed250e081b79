#include "battle/core/replication/receive_object_system.h"

#include "platform/base/log.h"

namespace Orvane::Battle {
namespace {

// An object is handed out for one update only, so it cannot wait for the time to be known.
float ServerTimeOf(const Relay::NetworkClient& client) {
    try {
        return static_cast<float>(client.GetServerTimeInMs()) / 1000.0f;
    } catch (const Relay::ServerTimeNotDefinedException&) {
        return 0;
    }
}

} // namespace

ReceiveObjectSystem::ReceiveObjectSystem(std::uint16_t templateId) : templateId(templateId) {
    Require<NetworkClientComponent, NetworkObjectStorage>();
}

void ReceiveObjectSystem::OnUpdate() {
    const Ref<Relay::NetworkClient> client = Singleton<NetworkClientComponent>().Value;
    if (!client->Reader.HasCreateObjectsInCurrentUpdate()) {
        return;
    }
    created.clear();
    client->Reader.CollectCreatedObjectsInCurrentUpdate(templateId, created);
    const float serverTime = ServerTimeOf(*client);
    for (const auto& constructor : created) {
        const bool isOwn = constructor->NetworkObject.ObjectId.MemberId() == client->MemberId;
        // One malformed object must not cost the rest of the batch their entities.
        Log::Guarded([&] { Receive({*constructor, Singleton<NetworkObjectStorage>(), serverTime, isOwn}); });
    }
}

void ReceiveObjectSystem::Receive(const ReceivedObject& object) {
    CommandBuffer& commands = GroupCommands();
    Entity entity = object.NetworkObjects.EntityOf(object.Constructor.NetworkObject.ObjectId);
    if (entity.IsNull()) {
        entity = CreateObject(commands, object);
        if (entity.IsNull()) {
            return;
        }
        commands.Add(entity, Replica{object.Constructor.NetworkObject});
    }
    UpdateObject(commands, entity, object);
}

} // namespace Orvane::Battle
