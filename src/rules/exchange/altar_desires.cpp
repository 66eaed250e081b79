/*
 * Lets a player pay currency to raise the chance at an altar. An unknown altar or too small a
 * balance is answered with a status before anything is spent; after the payment, the raise itself
 * is left to an event in the store.
 */
#include "rules/exchange/altar_desires.h"

#include "core/store/store.h"
#include "rules/items/player_items_transfers.h"
#include "state/rewards/altars_state.h"

namespace Orvane::Rules {

ExchangeStatus AltarDesiresOperations::IncreaseChancePremium(const State::CurrencyState& currencyState, IStore& store,
                                                             Core::AltarId altarId,
                                                             const AltarDesiresRegistry& registry) {
    const AltarDesiresConfigEntry* altar = registry.TryGet(altarId);
    if (!altar) {
        return ExchangeStatus::NoRecipe;
    }
    // This cost has its own Delta, apart from the one in IncreaseCost.
    const AltarPaidIncreaseCost& cost = altar->PaidIncreaseCost;
    if (!IsEnoughCurrency(currencyState, cost.Item)) {
        return ExchangeStatus::NoCurrency;
    }

    SpendCurrency(store, cost.Item);
    store.Dispatch(State::AltarChanceIncreasedEvent{.Id = altarId, .Delta = cost.Delta, .IsPaid = true});
    return ExchangeStatus::Success;
}

} // namespace Orvane::Rules
