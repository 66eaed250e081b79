/*
 * Links items and the entering of the game to goods packs. Packs are named by id only, so their
 * contents can change without touching these entries.
 */
#pragma once

#include "configuration/core/currency_item.h"
#include "configuration/registry/config_registry.h"
#include "platform/base/types/described_once.h"

namespace Orvane::Rules {

// Only for an item that opens into a goods pack.
struct ItemGoodsPackEntry {
    Core::GoodsPackConfigId GoodsPackConfigId;

    ORVANE_FIELDS(GoodsPackConfigId)
};

// One entry holds a whole list of packs under a single version number, plus a currency reward kept
// apart from that list.
struct EnterRewardsEntry {
    int Version = 0;
    std::vector<Core::GoodsPackConfigId> Rewards;
    Configuration::CurrencyItem SelectFirstClassReward;

    ORVANE_FIELDS(Version, Rewards, SelectFirstClassReward)
};

struct ItemGoodsPackRegistry final : Configuration::ConfigRegistry<Core::ItemId, ItemGoodsPackEntry> {};
struct EnterRewardsRegistry final : Configuration::ConfigRegistry<Core::ConfigId, EnterRewardsEntry> {};

} // namespace Orvane::Rules

ORVANE_DESCRIBED_ONCE(Orvane::Rules::EnterRewardsRegistry::Entry)
ORVANE_DESCRIBED_ONCE(Orvane::Rules::ItemGoodsPackRegistry::Entry)
