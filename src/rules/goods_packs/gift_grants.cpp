/*
 * Tells whether a gift was received before, and notes first-time gifts in the unpacking result
 * without writing to the store.
 */
#include "rules/goods_packs/gift_grants.h"

#include <algorithm>

#include "state/inventory/currency_state.h"

namespace Orvane::Rules::GiftGrants {

bool WasGivenBefore(const GoodsPackUnpackingResult& result, IStore& store, Core::GoodsPackConfigId pack) {
    return result.IsGift && State::HasReceivedGiftCurrency(*store.Get<State::CurrencyState>(), pack);
}

void AddLasting(GoodsPackUnpackingResult& result, Core::GoodsPackConfigId pack) {
    // The search keeps a pack listed once, however often it is added.
    if (result.IsGift && std::ranges::find(result.LastingGifts, pack) == result.LastingGifts.end()) {
        result.LastingGifts.push_back(pack);
    }
}

} // namespace Orvane::Rules::GiftGrants
