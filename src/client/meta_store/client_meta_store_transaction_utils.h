#pragma once

#include <vector>

#include "platform/base/types/type.h"

// The stored states that the client asks the backend for again after an operation, by kind of operation.
namespace Orvane::Client::MetaStore::ClientMetaStoreTransactionUtils {

// Lootboxes, maze and season rewards, daily enter rewards, battle pass rewards, items from the storage.
const std::vector<Type>& RewardStatesToUpdate();
// Forge, repair, exchanges, rarity upgrades and extraction, fuse, disassembly, rerolls, premium crafts.
const std::vector<Type>& ExchangeStatesToUpdate();
// Purchases for in-game currency.
const std::vector<Type>& ShopStatesToUpdate();

} // namespace Orvane::Client::MetaStore::ClientMetaStoreTransactionUtils
