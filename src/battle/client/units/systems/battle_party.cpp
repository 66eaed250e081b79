#include "battle/client/proxies/store_proxy_system.h"
#include "battle/client/units/systems/registration.h"
#include "battle/core/life/destroy_tombstone.h"
#include "battle/core/replication/replica.h"
#include "battle/core/units/unit_tags.h"
#include "model/party/battle_party_state.h"

namespace Orvane::Battle {

namespace {

// A player that another client simulates joins the battle party in the first step after its replica is made or
// written. The change filter works per chunk, so a member may be announced again; the set absorbs that.
class AddBattlePartyMemberToStoreProxySystem final
    : public BaseStoreProxySystem<Replica, Model::BattlePartyMemberAddedEvent, With<Player, UserIdComponent>,
                                  Without<DestroyTombstone, Self>, Changed<Replica>> {
    std::optional<Model::BattlePartyMemberAddedEvent> TryConvertToEventSourcingEvent(Entity,
                                                                                     const Replica& replica) override {
        return Model::BattlePartyMemberAddedEvent{.ObjectId = replica.NetworkObject.ObjectId};
    }
};

// It leaves once it carries its tombstone.
class RemoveBattlePartyMemberToStorePoxySystem final
    : public BaseStoreProxySystem<Replica, Model::BattlePartyMemberRemovedEvent,
                                  With<Player, UserIdComponent, DestroyTombstone>, Without<Self>,
                                  Changed<Replica, DestroyTombstone>> {
    std::optional<Model::BattlePartyMemberRemovedEvent>
    TryConvertToEventSourcingEvent(Entity, const Replica& replica) override {
        return Model::BattlePartyMemberRemovedEvent{.ObjectId = replica.NetworkObject.ObjectId};
    }
};

} // namespace

void AddBattlePartySystems(SystemRegistry& systems) {
    systems.Add<AddBattlePartyMemberToStoreProxySystem>().In<SimulationGroup>().Last();
    systems.Add<RemoveBattlePartyMemberToStorePoxySystem>();
}

} // namespace Orvane::Battle
