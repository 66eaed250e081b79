#pragma once

#include "platform/base/random/random.h"
#include "rules/exchange/config/altar_desires_registry.h"
#include "rules/items/item_creation_service.h"
#include "state/rewards/altars_state.h"

namespace Orvane::Rules::AltarDesiresUtils {

// Each altar with a bought chance may turn one item of its rarity, out of the list that its wish is in, into the wish.
// Gives the altars whose wish is now among the items, for the caller to reset. An altar whose wish is no longer
// configured does nothing.
std::vector<Core::AltarId> ReplaceItemsByAltar(State::ItemList& items, const State::AltarsState& altarsState,
                                               const AltarDesiresRegistry& altars, Random& random,
                                               IItemCreationService& itemCreation);

} // namespace Orvane::Rules::AltarDesiresUtils
