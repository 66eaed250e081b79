/*
 * Starts special offers when their trigger occurs. The base Init gathers the offers of the
 * controller's own trigger, and TryActivateSpecialOffers checks them, stores their end times and
 * announces them, upon which the last controller resets purchase counts. The enter triggers try at
 * once in Init, the exit trigger waits to be run by the exit service, and the respawn trigger
 * depends on a process-wide flag.
 */
#include "client/special_offers/trigger_controllers.h"

#include "client/match_flow/location_exit_service.h"
#include "configuration/core/location_constant.h"
#include "model/screens/notification_state.h"
#include "platform/base/collections/sort.h"
#include "state/shop/shop_state.h"

namespace Orvane::Client::Shop {

namespace {

// Outlives the scene in which the player died.
struct RespawnMemory {
    bool IsRespawnInited = false;
};

} // namespace

void AbstractShopSpecialOfferTriggerController::Init() {
    // Without this a repeated Init would list each offer twice.
    suitableSpecialOffer.clear();
    for (const auto& [id, activation] : *specialOfferActivationAvailabilityRegistry) {
        if (activation.Trigger == Trigger()) {
            // The pointer refers to the registry's own entry, so it holds only while the registry
            // keeps that entry in place.
            suitableSpecialOffer.push_back({id, &activation, shopSpecialOfferRegistry->Get(id).DurationInSeconds});
        }
    }
    // Being stable, the sort leaves equal priorities in registry order: 1, 5, 5 becomes 5, 5, 1
    // with the two fives as they were.
    StableSortByDescending(suitableSpecialOffer, [](const auto& offer) { return offer.Activation->Priority; });
}

void AbstractShopSpecialOfferTriggerController::TryActivateSpecialOffers() {
    for (const SpecialOfferData& offer : suitableSpecialOffer) {
        const DateTime now = timeProvider->Current();
        if (State::IsSpecialOfferActive(*shopSpecialOffersState, offer.Id, now) ||
            !availabilityService->IsAvailable(offer.Activation->Rules, now)) {
            continue;
        }
        // Dispatched before the message goes out, so its handlers can find the new end time in the
        // store. With 3600 seconds at 12:00 that is 13:00.
        store->Dispatch(State::ShopSpecialOfferStateChangedEvent{.Id = offer.Id,
                                                                 .EndTime = now.AddSeconds(offer.DurationInSeconds)});
        Send(Model::ShopSpecialOfferActivated{.Id = offer.Id});
    }
}

void ShopSpecialOfferGlobalMapEnterTriggerController::Init() {
    AbstractShopSpecialOfferTriggerController::Init();
    TryActivateSpecialOffers();
}

void ShopSpecialOfferLocationEnterTriggerController::Init() {
    AbstractShopSpecialOfferTriggerController::Init();
    TryActivateSpecialOffers();
}

void ShopSpecialOfferLocationExitTriggerController::Init() {
    AbstractShopSpecialOfferTriggerController::Init();
    locationExitService->RegisterOperation(Ref<Model::ILocationExitOperation>(this));
}

void ShopSpecialOfferRespawnOnHomeLocationTriggerController::Init() {
    AbstractShopSpecialOfferTriggerController::Init();
    // Reads and clears the flag in one step, so one respawn fires once and not again in later
    // scenes. The base Init has to run first, or the list would still be empty.
    if (std::exchange(ProcessState::Get<RespawnMemory>().IsRespawnInited, false)) {
        TryActivateSpecialOffers();
    }
}

void ShopSpecialOfferRespawnOnHomeLocationTriggerController::OnRespawn(const Model::InitRespawn&) {
    if (playerLocationState->CurrentLocationId != Configuration::LocationConstant::TutorialCatacombId) {
        ProcessState::Get<RespawnMemory>().IsRespawnInited = true;
    }
}

void ShopSpecialOfferActivationLimitResetController::OnActivated(const Model::ShopSpecialOfferActivated& activated) {
    // An activated offer need not have an entry of its own, as a default one then stands in.
    const auto& entry = shopSpecialOfferActivationLimitResetRegistry->GetOrDefault(activated.Id);
    for (const Core::ShopOfferConfigId id : entry.ShopOfferIds) {
        store->Dispatch(State::ShopPurchasedOfferCurrentCountResetEvent{.Id = id});
    }
}

} // namespace Orvane::Client::Shop
