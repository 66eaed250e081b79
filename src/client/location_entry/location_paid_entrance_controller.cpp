#include "client/location_entry/location_paid_entrance_controller.h"

#include "rules/items/player_items_transfers.h"

namespace Orvane::Client {

void LocationPaidEntranceController::Init() {
    if (globalMapProvider->IsMazeLocation(currentLocationData->Id)) {
        OnMazeEntrance();
    } else {
        OnLocationEntrance();
    }
}

void LocationPaidEntranceController::OnMazeEntrance() {
    const auto price = locationEnterPriceState->MazeLocationEnterPrice;
    if (price && TryPay(*price)) {
        store->Dispatch(State::ConsumeMazeEntranceFeeEvent{});
    }
}

void LocationPaidEntranceController::OnLocationEntrance() {
    const Core::LocationId locationId = currentLocationData->Id;
    const auto* price = locationEnterPriceState->LocationEnterPrices.Find(locationId);
    if (price && TryPay(*price)) {
        store->Dispatch(State::ConsumeEntranceFeeEvent{.Id = locationId});
    }
}

bool LocationPaidEntranceController::TryPay(State::LocationEnterPrice price) {
    if (!Rules::IsEnoughItems(*playerItems, price.Id, price.Count)) {
        return false;
    }
    Rules::SpendItem(*playerItems, *playerItems, price.Id, price.Count);
    return true;
}

} // namespace Orvane::Client
