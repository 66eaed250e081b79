#pragma once

#include "configuration/core/currency_item.h"
#include "state/items/item.h"

namespace Orvane::Rules {

enum class FinalContainerOpenError : std::uint16_t {
    None,
    NotEnoughResources,
    AlreadyOpened,
    UnknownUser,
    NoRewards,
    CouldNotLoadOrSaveState,
    UnknownLocation,
    LocationMismatch
};
ORVANE_ENUM(FinalContainerOpenError, None, NotEnoughResources, AlreadyOpened, UnknownUser, NoRewards,
            CouldNotLoadOrSaveState, UnknownLocation, LocationMismatch)

// What came of opening a final container.
struct OpenResult {
    OpenResult() = default;
    OpenResult(FinalContainerOpenError error) : Error(error) {}
    OpenResult(State::ItemList rewards) : Rewards(std::move(rewards)) {}

    FinalContainerOpenError Error = FinalContainerOpenError::None;
    State::ItemList Rewards;
    int EnergyKeysCost = 0;
    Configuration::CurrencyItem SpendPrice;
    // The service stored the rewards where they go with the price, in one change: the opener only shows them.
    bool RewardsStored = false;
    // The service put the rewards, or none for a draw that goes to the storage, into the chest's container of the
    // location's stored record and marked it opened, with the price: the opener finds the chest there.
    bool ChestStored = false;
};

} // namespace Orvane::Rules
