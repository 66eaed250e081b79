#pragma once

#include "core/container/object_component.h"
#include "core/store/store.h"
#include "core/time/time_provider_interface.h"
#include "model/battle/respawn_events.h"
#include "model/flow/flow_events.h"
#include "model/flow/location_exit_operation.h"
#include "model/global_map/global_map_markers.h"
#include "model/shop/shop_events.h"
#include "rules/availability/availability_service.h"
#include "rules/shop/config/special_offer_registries.h"
#include "state/player/player_location_state.h"
#include "state/shop/special_offers_state.h"

namespace Orvane::Client::MatchFlow {
class LocationExitService;
}

namespace Orvane::Model {
struct NotificationState;
}

namespace Orvane::Client::Shop {

// Activates the special offers of one trigger. It waits for its scene to finish loading.
class AbstractShopSpecialOfferTriggerController : public ObjectComponent {
public:
    // By priority. The rules of each offer see the activations before it, and an active offer is never extended.
    void TryActivateSpecialOffers();

protected:
    virtual Rules::ShopSpecialOfferTriggerType Trigger() const = 0;

    // An override calls this first.
    void Init() override;

private:
    struct SpecialOfferData {
        Core::ShopSpecialOfferId Id;
        const Rules::SpecialOfferActivationAvailabilityEntry* Activation;
        int DurationInSeconds;
    };

    Need<IStore> store;
    Need<Rules::IAvailabilityService> availabilityService;
    Need<Core::ITimeProvider> timeProvider;
    Need<State::ShopSpecialOffersState> shopSpecialOffersState;
    Need<Rules::ShopSpecialOfferRegistry> shopSpecialOfferRegistry;
    Need<Rules::ShopSpecialOfferActivationAvailabilityRegistry> specialOfferActivationAvailabilityRegistry;
    Need<Model::LoadCompleted> loadCompleted;
    std::vector<SpecialOfferData> suitableSpecialOffer;

    ORVANE_FIELDS(store, availabilityService, timeProvider, shopSpecialOffersState, shopSpecialOfferRegistry,
                  specialOfferActivationAvailabilityRegistry, loadCompleted)
};

// Fires as the global map is entered: it stands in the map's group, which alone defines GlobalMapIsActive.
class ShopSpecialOfferGlobalMapEnterTriggerController final : public AbstractShopSpecialOfferTriggerController {
    Rules::ShopSpecialOfferTriggerType Trigger() const override {
        return Rules::ShopSpecialOfferTriggerType::OnGlobalMapEnter;
    }

    void Init() override;

    Need<Model::GlobalMapIsActive> globalMapIsActive;

    ORVANE_FIELDS(globalMapIsActive)
};

// Fires as a location is entered; in the map's group it stays off.
class ShopSpecialOfferLocationEnterTriggerController final : public AbstractShopSpecialOfferTriggerController {
    Rules::ShopSpecialOfferTriggerType Trigger() const override {
        return Rules::ShopSpecialOfferTriggerType::OnLocationEnter;
    }

    void Init() override;

    Not<Model::GlobalMapIsActive> globalMapIsActive;

    ORVANE_FIELDS(globalMapIsActive)
};

// Fires as the player leaves a location, first of all the steps of leaving, and never holds the way out.
class ShopSpecialOfferLocationExitTriggerController final : public AbstractShopSpecialOfferTriggerController,
                                                            public Model::ILocationExitOperation {
public:
    int Priority() const override { return Model::LocationExitPriorities::ShopSpecialOfferExitTrigger; }
    bool Interrupt() const override { return false; }
    void ExecuteLocationExit() override { TryActivateSpecialOffers(); }

private:
    Rules::ShopSpecialOfferTriggerType Trigger() const override {
        return Rules::ShopSpecialOfferTriggerType::OnLocationExit;
    }

    void Init() override;

    Need<Model::NotificationState> notificationState;
    Need<MatchFlow::LocationExitService> locationExitService;

    ORVANE_FIELDS(notificationState, locationExitService)
};

// Fires in the first scene that has one of these after the player respawned, unless that was in the tutorial.
class ShopSpecialOfferRespawnOnHomeLocationTriggerController final : public AbstractShopSpecialOfferTriggerController {
    Rules::ShopSpecialOfferTriggerType Trigger() const override {
        return Rules::ShopSpecialOfferTriggerType::OnRespawnOnHomeLocation;
    }

    void Init() override;
    void OnRespawn(const Model::InitRespawn& respawn);

    Need<State::PlayerLocationState> playerLocationState;

    ORVANE_FIELDS(playerLocationState)
    ORVANE_HANDLERS(OnRespawn)
};

// Lets purchase limits start afresh with every activation. It must stand in or below the group of the triggers.
class ShopSpecialOfferActivationLimitResetController final : public ObjectComponent {
    void OnActivated(const Model::ShopSpecialOfferActivated& activated);

    Need<IStore> store;
    Need<Rules::ShopSpecialOfferActivationLimitResetRegistry> shopSpecialOfferActivationLimitResetRegistry;

    ORVANE_FIELDS(store, shopSpecialOfferActivationLimitResetRegistry)
    ORVANE_HANDLERS(OnActivated)
};

} // namespace Orvane::Client::Shop
