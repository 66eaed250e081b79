#pragma once

#include "core/declarations.h"
#include "rules/exchange/config/altar_desires_registry.h"
#include "rules/exchange/exchange_results.h"
#include "state/inventory/currency_state.h"

namespace Orvane::Rules::AltarDesiresOperations {

// Every call that is paid for raises the chance again; allowing only one is the screen's business.
ExchangeStatus IncreaseChancePremium(const State::CurrencyState& currencyState, IStore& store, Core::AltarId altarId,
                                     const AltarDesiresRegistry& registry);

} // namespace Orvane::Rules::AltarDesiresOperations
