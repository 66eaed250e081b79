#include "state/inventory/currency_state.h"

#include "platform/base/exception.h"

namespace Orvane::State {

void PlayerCurrencyChangedEvent::ApplyTo(CurrencyState& state) const {
    const std::int64_t amount = std::int64_t{state.Currency.GetOrDefault(Id)} + Delta;
    if (!std::in_range<std::uint32_t>(amount)) {
        throw OverflowException("The amount of currency {0} cannot become {1}", Id, amount);
    }
    state.Currency.Set(Id, static_cast<std::uint32_t>(amount));
}

} // namespace Orvane::State
