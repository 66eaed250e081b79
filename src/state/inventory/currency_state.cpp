/*
 * Changes currency amounts and refuses results that do not fit 32 unsigned bits. Sums are made in
 * 64 bits, so the check sees the true value.
 */
#include "state/inventory/currency_state.h"

#include <algorithm>

#include "platform/base/exception.h"

namespace Orvane::State {

void PlayerCurrencyChangedEvent::ApplyTo(CurrencyState& state) const {
    // An amount of 5 with a Delta of -8 gives -3 here, which throws before anything is stored.
    const std::int64_t amount = std::int64_t{state.Currency.GetOrDefault(Id)} + Delta;
    if (!std::in_range<std::uint32_t>(amount)) {
        throw OverflowException("The amount of currency {0} cannot become {1}", Id, amount);
    }
    state.Currency.Set(Id, static_cast<std::uint32_t>(amount));
}

void GiftCurrencyReceivedEvent::ApplyTo(CurrencyState& state) const {
    if (HasReceivedGiftCurrency(state, Gift)) {
        return;
    }
    // Summing into a copy keeps the state whole if a later currency of the gift overflows.
    OrderedMap<Core::ItemId, std::uint32_t> sums = state.Currency;
    for (const auto& [id, count] : Currency) {
        const std::uint64_t amount = std::uint64_t{sums.GetOrDefault(id)} + count;
        if (!std::in_range<std::uint32_t>(amount)) {
            throw OverflowException("The amount of currency {0} cannot become {1}", id, amount);
        }
        sums.Set(id, static_cast<std::uint32_t>(amount));
    }
    state.Currency = std::move(sums);
    // Recorded only after the sums succeed, so a gift that threw can be applied again.
    state.ReceivedGifts.push_back(Gift);
}

bool HasReceivedGiftCurrency(const CurrencyState& state, Core::GoodsPackConfigId gift) {
    return std::ranges::find(state.ReceivedGifts, gift) != state.ReceivedGifts.end();
}

} // namespace Orvane::State
