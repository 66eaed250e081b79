#pragma once

#include "battle/client/network/battle_network_request_service.h"
#include "battle/client/player/player_entity.h"
#include "battle/core/world/ecs_world.h"
#include "client/death/death_notification_types.h"
#include "configuration/localization/localization_provider.h"
#include "core/container/object_component.h"
#include "core/store/store.h"
#include "model/battle/player_in_game_state.h"
#include "model/battle/respawn_events.h"
#include "model/flow/first_location_loader.h"
#include "model/maze/maze_battle_events.h"
#include "platform/base/async/task.h"
#include "rules/durability/durability_lose_provider.h"
#include "rules/durability/durability_service.h"
#include "rules/locations/location_registry.h"
#include "services/shop/shop_purchase_service_interface.h"
#include "state/inventory/player_inventory_state.h"
#include "state/player/player_location_state.h"
#include "state/player/player_resurrection_state.h"

namespace Orvane::Client::LifeCycle {

// Every way back from a death screen: free, or paid with a resurrection token that is bought first when the player
// holds none. It decides, spends and announces; PlayerRespawnController carries it out in the battle.
class RespawnService final : public virtual Object {
public:
    static constexpr Core::UILocalizationId disconnectLocalizationId{-1490356022};

    RespawnService(Ref<IStore> store, Handle<GroupComponent> group,
                   Ref<State::PlayerResurrectionState> playerResurrectionState,
                   Ref<Services::IShopPurchaseService> purchaseService, Ref<Rules::LocationRegistry> locationRegistry,
                   Ref<State::PlayerLocationState> playerLocationState,
                   Ref<Configuration::ILocalizationProvider> localizationProvider);

    void FreeRespawn(DeathNotificationType notificationType, DeathNotificationVisibleState visibleState);
    // The offer is bought only when the player has no token; an empty offer spends a token that is already there.
    Task<> PaidRespawnAsync(Core::ShopOfferConfigId shopOfferConfigId, DeathNotificationType notificationType,
                            DeathNotificationVisibleState visibleState,
                            Ref<Battle::IBattleNetworkRequestService> battleNetworkRequestService,
                            Snapshot<Model::PlayerInGameState> playerInGameState, bool noServer);

private:
    void ShowDisconnected();

    const TimeSpan pingCheckTimeOut = TimeSpan::FromSeconds(10);
    Ref<IStore> store;
    Handle<GroupComponent> targetGroup;
    Ref<State::PlayerResurrectionState> playerResurrectionState;
    Ref<Services::IShopPurchaseService> purchaseService;
    Ref<Rules::LocationRegistry> locationRegistry;
    Ref<State::PlayerLocationState> playerLocationState;
    Ref<Configuration::ILocalizationProvider> localizationProvider;
};

// Brings the local player back, in place or by leaving the battle, as RespawnService asks. A paid resurrection spends
// its token here, where it happens: one refused because the player's unit is gone or already up spends nothing.
class PlayerRespawnController final : public ObjectComponent {
    void OnRespawnSelf(const Model::InitPaidResurrect&);
    void OnRespawnInMaze(const Model::InitMazeResurrection& resurrection);
    void OnRespawn(const Model::InitRespawn&);
    bool IsPlayerDown() const;
    void ResurrectInPlace(Core::EffectChainId effect, bool spendsToken);
    Task<> RespawnAsync();

    Need<IStore> store;
    Need<Battle::EcsWorld> world;
    Need<Battle::PlayerEntity> playerEntity;
    Need<State::PlayerLocationState> playerLocationState;
    Need<Model::IFirstLocationLoader> firstLocationLoader;
    Need<State::PlayerInventoryState> inventoryState;
    Need<PlayerResurrectionConfigRegistry> playerResurrectionConfigRegistry;
    Need<Rules::DurabilityService> durabilityService;
    Need<Rules::DurabilityLoseProvider> durabilityLoseProvider;

    ORVANE_FIELDS(store, world, playerEntity, playerLocationState, firstLocationLoader, inventoryState,
                  playerResurrectionConfigRegistry, durabilityService, durabilityLoseProvider)
    ORVANE_HANDLERS(OnRespawnSelf, OnRespawnInMaze, OnRespawn)
};

} // namespace Orvane::Client::LifeCycle
