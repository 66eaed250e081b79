/*
 * Charges the entrance fee in Init, taking either the maze price or the price listed for this
 * location. The fee is marked as consumed only after TryPay succeeds, so an unpaid one stays in
 * the price state. No price means no charge and no event.
 */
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

// A fee in a currency is taken from the purse, any other from the containers.
bool LocationPaidEntranceController::TryPay(State::LocationEnterPrice price) {
    // A count of zero skips the purse and goes on to the item check. So does a purse that is
    // short: with 40 held of a price of 100, nothing is taken here.
    if (playerItems->GetCurrencyCount(price.Id) >= price.Count && price.Count > 0) {
        Rules::SpendCurrency(*store, {.Id = price.Id, .Count = price.Count});
        return true;
    }
    if (!Rules::IsEnoughItems(*playerItems, price.Id, price.Count)) {
        return false;
    }
    Rules::SpendItem(*playerItems, *playerItems, price.Id, price.Count);
    return true;
}

} // namespace Orvane::Client
