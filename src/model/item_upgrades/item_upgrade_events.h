#pragma once

#include "configuration/core/currency_item.h"
#include "core/container/data.h"
#include "core/ids/ids.h"
#include "rules/exchange/exchange_results.h"
#include "state/items/item.h"

// What the upgrade, extraction and fuse screens announce once an upgrade has gone through.
namespace Orvane::Model {

// How far one level upgrade took an item. Levels are indices from 0; MaxLevel is the top one.
struct ItemLevelUpgradeDelta {
    Rules::ItemLevelUp LevelUpResult;
    std::uint16_t MaxLevel = 0;
    bool IsMaxLevel = false;
    int ExperienceDelta = 0;
};

struct ItemLevelUpgradeCompleted : Event {
    Core::NpcShopId NpcShopId;
    Core::ItemId ItemId;
    std::uint16_t StartLevel = 0;
    bool IsEquipped = false;
    bool IsFullDurability = false;
    ItemLevelUpgradeDelta Delta;
};

struct ItemTierUpgradeCompleted : SingletonEvent<ItemTierUpgradeCompleted> {
    Core::NpcShopId NpcShopId;
    State::Item SourceItem;
    State::Item ResultItem;
    Configuration::CurrencyItem CurrencyItem;
    Configuration::ItemPrice ItemPrice;

    static ItemTierUpgradeCompleted WithValue(Core::NpcShopId npcShopId, const State::Item& sourceItem,
                                              const State::Item& resultItem, Configuration::CurrencyItem currencyItem,
                                              Configuration::ItemPrice itemPrice) {
        return {.NpcShopId = npcShopId,
                .SourceItem = sourceItem,
                .ResultItem = resultItem,
                .CurrencyItem = currencyItem,
                .ItemPrice = itemPrice};
    }
};

struct FuseCompleted : Event {
    Core::NpcShopId NpcShopId;
    Core::RecipeId RecipeId;
};

} // namespace Orvane::Model
