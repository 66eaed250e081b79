/*
 * Carries mines between the members of a battle. SendMineSystem writes a whole mine into a network
 * object, ReceiveMineSystem turns such an object into an entity and updates it, and two generic
 * systems carry the list of miners. Opening a storage mine goes by events: the member that
 * computes the world receives the request, enters the user in the mine's buffer and sends the
 * answer on the same object. The buffer, once changed, reaches the others through the Users field.
 */
#include "battle/core/interaction/interactable_object_template.h"
#include "battle/core/interaction/interaction_components.h"
#include "battle/core/interaction/interaction_network_events.h"
#include "battle/core/mines/mine_components.h"
#include "battle/core/mines/mine_network_events.h"
#include "battle/core/mines/mine_utils.h"
#include "battle/core/mines/systems/registration.h"
#include "battle/core/movement/movement_components.h"
#include "battle/core/replication/receive_object_system.h"
#include "battle/core/replication/receive_system.h"
#include "battle/core/replication/send_object_system.h"
#include "battle/core/replication/send_system.h"
#include "battle/core/world/is_calculating_allowed.h"
#include "platform/base/collections/list.h"

// Later changes of a mine's state and owner travel as those of any interactable object do.
namespace Orvane::Battle {
namespace {

using Fields = InteractableObjectTemplate;

// As many as the field holds, from the first.
MinerList ToMinerList(const Buffer<MinerBufferElement>& miners) {
    MinerList list;
    // Miners past the limit stay in the sender's buffer, so the check for duplicates in
    // ReceiveMineOpenEventSystem still finds them there.
    for (int index = 0; index < miners.Count() && !list.full(); ++index) {
        list.push_back(miners[index]);
    }
    return list;
}

class SendMineSystem final : public SendObjectSystem<Core::MineId, MineCooldown> {
public:
    SendMineSystem() : SendObjectSystem(Fields::ContainerId, Sync::EndOfSimulation) {}

private:
    // The cooldown is not among the fields. A received mine keeps a Cooldown of 0, for which
    // StartRespawnMineSystem starts no wait, and its return shows as a change of State.
    void WriteFields(Relay::NetworkObjectBuilder& object, Entity mine) override {
        const ExecuteParameters& work = Get<ExecuteParameters>(mine);
        object.SetLong(Fields::ObjectId, Get<Core::MineId>(mine).Value)
            .SetBool(Fields::State, Get<InteractionObjectState>(mine).IsActive)
            .SetLong(Fields::InstanceId, Get<Core::InstanceId>(mine).Value)
            .SetStructure(Fields::Transform, Get<LocalTransform>(mine))
            .SetStructure(Fields::Owner,
                          ExecuteOwnerEvent{.IsInterrupted = work.IsInterrupted, .IsPrivate = work.IsPrivate})
            .SetStructure(Fields::Users, ToMinerList(Get<MinerBufferElement>(mine)));
    }
};

class ReceiveMineSystem final : public ReceiveObjectSystem {
public:
    ReceiveMineSystem() : ReceiveObjectSystem(Fields::ContainerId) {}

private:
    // Sets what stays the same for the life of the object and leaves the rest to UpdateObject. The
    // archetype is the one without Self, and it already holds the components that UpdateObject
    // sets.
    Entity CreateObject(CommandBuffer& commands, const ReceivedObject& received) override {
        const Core::MineId mineId(static_cast<int>(received.Constructor.Get(Fields::ObjectId)));
        const Entity mine = commands.CreateEntity(MineUtils::MineArchetypeComponents());
        commands.Set(mine, mineId);
        commands.Add<TargetPosition>(mine);
        commands.SetEnabled<MineRespawningTag>(mine, false);
        commands.SetName(mine, fmt::format("Mine({0}): {1}", mineId.Value, mine.Index));
        return mine;
    }

    void UpdateObject(CommandBuffer& commands, Entity mine, const ReceivedObject& received) override {
        const Relay::NetworkObjectConstructor& object = received.Constructor;
        commands.Set(mine, Core::InstanceId(static_cast<std::uint16_t>(object.Get(Fields::InstanceId))));
        // The state travels as a number, and anything above 0 means active.
        commands.Set(mine, InteractionObjectState{object.Get(Fields::State) > 0});
        // Owner and Users may be missing from an object. A missing field leaves the component as
        // it is, whereas the fields read with Get are overwritten each time.
        if (const auto work = object.TryGet<ExecuteOwnerEvent>(Fields::Owner)) {
            commands.Set(mine, ExecuteParameters{received.NetworkObjects.EntityOf(work->OwnerId), work->IsInterrupted,
                                                 work->IsPrivate});
        }
        commands.Set(mine, object.Get<LocalTransform>(Fields::Transform));
        if (const auto miners = object.TryGet<MinerList>(Fields::Users)) {
            // The field holds the list as a whole, so it replaces the buffer. Merging would keep
            // miners whom a respawn has cleared at the sender.
            NativeListCodecUtils::OverwriteBuffer(commands.SetBuffer<MinerBufferElement>(mine), *miners);
        }
    }
};

// A request for a mine that is not known here gets no answer.
class ReceiveMineOpenEventSystem final : public ReceiveSystemBase {
    void OnCreate() override { Require<IsCalculatingAllowed>(); }

    void OnUpdate() override {
        for (const auto& [objectId, event] : Reader().GetEvents<OpenMineNetworkEvent>(OpenMineNetworkEvent::EventId)) {
            const Entity mine = FindEntityById(objectId);
            const auto* miners = Find<MinerBufferElement>(mine);
            // Also skips an object that is known but has no buffer of miners.
            if (!miners) {
                continue;
            }
            // A user already listed is not entered twice but still gets the answer, so asking
            // again does no harm. Write is called only when there is something to add.
            if (const MinerBufferElement miner{event.User}; !Contains(*miners, miner)) {
                Write<MinerBufferElement>(mine).Add(miner);
            }
            SendNetworkEvent(*this, mine, MineOpenedNetworkEvent{});
        }
    }
};

} // namespace

void AddMineReplicationSystems(SystemRegistry& systems) {
    systems.Add<SendMineSystem>();
    systems.Add<ReceiveMineOpenEventSystem>();
    systems.Add<SendBufferSystem<MinerBufferElement, MinerList>>(Fields::Users, &ToMinerList)
        .Named("SendMinerListSystem");
    systems.Add<ReceiveMineSystem>();
    // A mine's own update comes first in a frame, so a list that arrives with it is not applied
    // ahead of the object it belongs to.
    systems.Add<ReceiveComponentSystem<MinerBufferElement, MinerList>>(Fields::Users)
        .Named("ReceiveMinerListSystem")
        .After<ReceiveMineSystem>();
}

} // namespace Orvane::Battle
