/*
 * Carries arenas and their completion from the member that calculates them to the others. An arena
 * is sent as an object with its id and state, and its state also travels as a field of its own.
 * The receiving side rebuilds a reduced arena from the object, and turns the completion message
 * back into a local event entity, so that the same completion group runs there.
 */
#include "battle/core/arenas/arena_template.h"
#include "battle/core/arenas/arena_utils.h"
#include "battle/core/arenas/systems/registration.h"
#include "battle/core/replication/receive_object_system.h"
#include "battle/core/replication/receive_system.h"
#include "battle/core/replication/send_object_system.h"
#include "battle/core/replication/send_system.h"

namespace Orvane::Battle {
namespace {

// WriteFields supplies what ReceiveArenasSystem reads back: the id, from which the arena is
// created, and the state. The counters of ArenaInfo are not sent.
class SendArenasSystem final : public SendObjectSystem<ArenaState, ArenaInfo> {
public:
    SendArenasSystem() : SendObjectSystem(ArenaTemplate::Id, Sync::BeginOfSimulation) {}

private:
    void WriteFields(Relay::NetworkObjectBuilder& object, Entity arena) override {
        object.SetLong(ArenaTemplate::ArenaId, Get<ArenaInfo>(arena).ArenaId)
            .SetStructure(ArenaTemplate::ArenaState, Get<ArenaState>(arena));
    }
};

class SendArenaCompletedNetworkEventSystem final : public System {
    void OnUpdate() override {
        for (const ArenaCompletedEventComponent& event : events) {
            SendNetworkEvent(*this, FindArena(event.ArenaIndex), ArenaCompletedNetworkEvent{event.ArenaIndex});
        }
    }

    // Looks among the arenas that carry Self and Replica and compares the index within the
    // location, not the ArenaId. The result is a null entity when none has that index.
    Entity FindArena(int index) const {
        for (const auto [arena, info] : ownArenas) {
            if (info.ArenaIndex == index) {
                return arena;
            }
        }
        return {};
    }

    Query<ArenaCompletedEventComponent> events{*this};
    Query<Entity, ArenaInfo, With<ArenaState, Self, Replica>> ownArenas{*this};
};

class ReceiveArenasSystem final : public ReceiveObjectSystem {
public:
    ReceiveArenasSystem() : ReceiveObjectSystem(ArenaTemplate::Id) {}

private:
    Entity CreateObject(CommandBuffer& commands, const ReceivedObject& object) override {
        const auto arenaId = static_cast<int>(object.Constructor.Get(ArenaTemplate::ArenaId));
        // The new arena gets no ArenaWaveSpawnDelay, which the queries for starting waves and
        // counting kills both ask for, so a received arena is not picked up by them.
        const Entity arena = commands.CreateEntityWith(ArenaInfo{.ArenaId = arenaId}, ArenaState{});
        commands.SetName(arena, fmt::format("Arena:{0}", arenaId));
        return arena;
    }

    void UpdateObject(CommandBuffer& commands, Entity arena, const ReceivedObject& object) override {
        // A message without the field leaves the arena's present state as it is.
        if (const auto state = object.Constructor.TryGet<ArenaState>(ArenaTemplate::ArenaState)) {
            commands.Set(arena, *state);
        }
    }
};

class ReceiveArenaCompletedNetworkEventSystem final : public ReceiveSystem<ArenaCompletedNetworkEvent> {
    void Set(CommandBuffer& commands, Entity, const ArenaCompletedNetworkEvent& event) override {
        // The entity that the message came with is ignored; the index alone identifies the arena
        // to the systems that handle the event.
        ArenaUtils::CreateArenaCompletedEvent(commands, event.ArenaIndex);
    }
};

} // namespace

void AddArenaReplicationSystems(SystemRegistry& systems) {
    systems.Add<SendArenasSystem>();
    systems.Add<SendArenaCompletedNetworkEventSystem>();
    // Sender and receiver of the state must name the same field id, which is also the one used in
    // WriteFields.
    systems.Add<SendStructureSystem<ArenaState>>(ArenaTemplate::ArenaState).Named("SendArenaStateSystem");
    systems.Add<ReceiveArenasSystem>();
    systems.Add<ReceiveComponentSystem<ArenaState>>(ArenaTemplate::ArenaState).Named("ReceiveArenaStateSystem");
    systems.Add<ReceiveArenaCompletedNetworkEventSystem>();
}

} // namespace Orvane::Battle
