/*
 * Links the battle world with the code outside it in two ways. StoreAuthoring puts the store into
 * the world as a singleton, through which store proxies dispatch their events, and a proxy system
 * carries the player counts out to the game group.
 */
#include "battle/client/proxies/systems/module.h"

#include "battle/client/proxies/di_proxy_system.h"
#include "battle/client/proxies/store_proxy_system.h"
#include "battle/core/match/players_counter.h"
#include "battle/core/match/systems/declarations.h"
#include "battle/core/world/battle_systems.h"
#include "battle/core/world/ecs_world.h"
#include "core/container/object_component.h"
#include "core/store/store.h"
#include "model/battle/players_count_data.h"
#include "platform/base/types/registry.h"

namespace Orvane::Battle {

namespace {

// Store proxies wait for this.
class StoreAuthoring final : public ObjectComponent {
    void Init() override {
        Ecs::World& entities = world->Value();
        // Store proxies Require StoreReference, so they stay idle until this entity exists.
        entities.SetName(entities.CreateEntityWith(StoreReference{store}), "Store");
    }

    Need<IStore> store;
    Need<EcsWorld> world;

    ORVANE_FIELDS(store, world)
};

// The one PlayersCountData is defined once, and follows the counter from then on.
class PlayerCountGameGroupDIProxySystem final : public GameGroupDIProxySystem<PlayersCounter, Changed<PlayersCounter>> {
    // A value is returned for every changed counter; whether it gets defined is decided by the
    // base, which first looks for one of its class in the group.
    Value TryConvertToDIData(Entity, const PlayersCounter& players) override {
        return Model::PlayersCountData::WithValues(players.Count, players.AliveCount);
    }
};

} // namespace

void RegisterProxyTypes(Module& module) {
    module.Add<StoreAuthoring>();
    // Placed after the counter system so that a count written there is seen in the same update.
    BattleSystems()
        .Add<PlayerCountGameGroupDIProxySystem>()
        .In<InitializationGroup>()
        .After<Systems::PlayerCounterSystem>();
}

} // namespace Orvane::Battle
