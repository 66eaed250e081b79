#pragma once

#include "core/ids/ids.h"
#include "core/store/store.h"
#include "rules/goods_packs/unpacking_result.h"

namespace Orvane::Rules::GiftGrants {

// A gift's currency, experience and doubled experience outlast the restart of the tutorial's keep, which hands the
// gift again and plays the quests that grant them again: they are the player's once. A gift given before gives the
// rest of what it holds (items, which the restart takes back, and what cannot be had twice), and none of these.
bool WasGivenBefore(const GoodsPackUnpackingResult& result, IStore& store, Core::GoodsPackConfigId pack);

// The pack holds one of these and is given for the first time: it is marked as received with its currency.
void AddLasting(GoodsPackUnpackingResult& result, Core::GoodsPackConfigId pack);

} // namespace Orvane::Rules::GiftGrants
