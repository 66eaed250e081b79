/*
 * Carries the location's effect source from the member that owns it to the others. The sender
 * builds a network object from each source that has no Replica yet, with both buffers packed into
 * fixed-size lists. The receiver recreates the source from those lists, and separate buffer
 * systems carry the later changes. Both ends use the same field ids and list types, so a change to
 * either must be made for both.
 */
#include "battle/core/effects/chains/systems/declarations.h"
#include "battle/core/replication/network_client_component.h"
#include "battle/core/replication/receive_object_system.h"
#include "battle/core/replication/receive_system.h"
#include "battle/core/replication/send_system.h"
#include "battle/locations/modifiers/location_effect_components.h"
#include "battle/locations/modifiers/location_effect_source.h"
#include "battle/locations/modifiers/systems/registration.h"

namespace Orvane::Battle {
namespace {

using Fields = LocationEffectSourceTemplate;
using Debuff = LocationModifierAstralDebuffBufferElement;
using DebuffList = LocationModifierAstralDebuffList;
using Id = Core::LocationModifierId;
using IdList = LocationModifierIdList;

// A location with more modifiers than the field holds shares the first of them.
template <class List>
List AsManyAsFit(const Buffer<typename List::value_type>& buffer) {
    // If the list has room for three and the buffer holds five, the first three are copied in
    // order and the rest are dropped. An empty buffer gives an empty list.
    List list;
    for (int index = 0; index < buffer.Count() && !list.full(); ++index) {
        list.push_back(buffer[index]);
    }
    return list;
}

// The source has its id at once, since the chains that name it are sent in this same initialization.
class SendLocationEffectSourceSystem final : public System {
    // OnUpdate reads this singleton, so the system must not run without it.
    void OnCreate() override { Require<NetworkClientComponent>(); }

    void OnUpdate() override {
        for (const auto [source, ids, debuffs] : unsent) {
            // Both lists go in as the object is built, and the receiver reads them from its
            // constructor data.
            const Relay::NetworkObject object =
                Singleton<NetworkClientComponent>()
                    .Value->NewObjectBuilder(Fields::Id, AccessGroups::User)
                    .SetStructure(Fields::LocationModifierAstralDebuff, AsManyAsFit<DebuffList>(debuffs))
                    .SetStructure(Fields::LocationModifierIds, AsManyAsFit<IdList>(ids))
                    .Build();
            Set(source, BattleObjectId{object.ObjectId});
            // Adding a component moves an entity in storage, which must not happen while the query
            // is being walked, so this waits for the command buffer. Once Replica is there, the
            // query passes the source over and it is not sent twice.
            Commands(Sync::EndOfInitialization).Add(source, Replica{object});
        }
    }

    Query<Entity, Id, Debuff, With<Self, LocationEffectSource>, Without<Replica>> unsent{*this, Required};
};

class ReceiveLocationEffectSourceSystem final : public ReceiveObjectSystem {
public:
    ReceiveLocationEffectSourceSystem() : ReceiveObjectSystem(Fields::Id) {}

private:
    Entity CreateObject(CommandBuffer& commands, const ReceivedObject& received) override {
        const auto debuffs = received.Constructor.Get<DebuffList>(Fields::LocationModifierAstralDebuff);
        const auto ids = received.Constructor.Get<IdList>(Fields::LocationModifierIds);
        const Entity source = LocationEffectSourceUtils::CreateLocationEffectSource(commands);
        // The new source starts with its modifiers and debuffs filled in, and need not wait for
        // the first update of either field.
        NativeListCodecUtils::OverwriteBuffer(commands.SetBuffer<Debuff>(source), debuffs);
        NativeListCodecUtils::OverwriteBuffer(commands.SetBuffer<Id>(source), ids);
        return source;
    }

    void UpdateObject(CommandBuffer& commands, Entity source, const ReceivedObject& received) override {
        // This is the same object id that the sender set on its own source, so a chain that names
        // it means the same source for both.
        commands.Set(source, BattleObjectId{received.Constructor.NetworkObject.ObjectId});
    }
};

} // namespace

void AddEffectSourceReplicationSystems(SystemRegistry& systems) {
    using Initialization = InitializationGroup;
    systems.Add<SendLocationEffectSourceSystem>().In<Initialization>().Before<Systems::EffectChainInitializeGroup>();
    // The buffer senders cut their lists with the same function as the first send, so an update
    // keeps to the same limit and the same order.
    systems.Add<SendBufferSystem<Id, IdList>>(Fields::LocationModifierIds, &AsManyAsFit<IdList>)
        .Named("SendLocationModifierIdListSystem")
        .In<Initialization>();
    systems.Add<SendBufferSystem<Debuff, DebuffList>>(Fields::LocationModifierAstralDebuff, &AsManyAsFit<DebuffList>)
        .Named("SendLocationModifierAstralDebuffListSystem")
        .In<Initialization>();

    systems.Add<ReceiveLocationEffectSourceSystem>();
    // The two field receivers run after the system that creates sources, because they write to the
    // buffers of a source that must already be there.
    systems.Add<ReceiveComponentSystem<Id, IdList>>(Fields::LocationModifierIds)
        .Named("ReceiveLocationModifierIdListSystem")
        .After<ReceiveLocationEffectSourceSystem>();
    systems.Add<ReceiveComponentSystem<Debuff, DebuffList>>(Fields::LocationModifierAstralDebuff)
        .Named("ReceiveLocationModifierAstralDebuffListSystem")
        .After<ReceiveLocationEffectSourceSystem>();
}

} // namespace Orvane::Battle
