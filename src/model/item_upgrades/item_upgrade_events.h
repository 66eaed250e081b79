/*
 * Each event carries its outcome as values and, having no ApplyTo, changes no state itself. The
 * level and tier events are built by WithValue, while the fuse event is filled in by its sender.
 * The level event nests a comparable delta beside the level it started from.
 */
#pragma once

#include "configuration/core/currency_item.h"
#include "core/container/data.h"
#include "core/ids/ids.h"
#include "rules/exchange/exchange_results.h"
#include "state/items/item.h"

// What the upgrade, extraction and fuse screens announce once an upgrade has gone through.
namespace Orvane::Model {

// How far one level upgrade takes an item. Levels are indices from 0; MaxLevel is the top one. All zero while there is
// nothing to level.
struct ItemLevelAndExperienceDelta {
    Rules::ItemLevelUp LevelUpResult;
    // With MaxLevel 9 the levels run from 0 to 9, ten in all.
    std::uint16_t MaxLevel = 0;
    // Read this rather than compare a level with MaxLevel: in the all-zero value level 0 equals
    // MaxLevel, yet this is false.
    bool IsMaxLevel = false;
    int ExperienceDelta = 0;

    bool operator==(const ItemLevelAndExperienceDelta&) const = default;
};

struct ItemLevelUpgradeCompleted : SingletonEvent<ItemLevelUpgradeCompleted> {
    Core::NpcShopId NpcShopId;
    Core::ItemId ItemId;
    std::uint16_t StartLevel = 0;
    bool IsEquipped = false;
    bool IsFullDurability = false;
    ItemLevelAndExperienceDelta Delta;

    static ItemLevelUpgradeCompleted WithValue(Core::NpcShopId npcShopId, Core::ItemId itemId, std::uint16_t startLevel,
                                               bool isEquipped, bool isFullDurability,
                                               const ItemLevelAndExperienceDelta& delta) {
        // Designated initializers must keep the order of the fields, so move both together.
        return {.NpcShopId = npcShopId,
                .ItemId = itemId,
                .StartLevel = startLevel,
                .IsEquipped = isEquipped,
                .IsFullDurability = isFullDurability,
                .Delta = delta};
    }
};

struct ItemTierUpgradeCompleted : SingletonEvent<ItemTierUpgradeCompleted> {
    Core::NpcShopId NpcShopId;
    State::Item SourceItem;
    State::Item ResultItem;
    Configuration::CurrencyItem CurrencyItem;
    Configuration::ItemPrice ItemPrice;

    // The two items share a type: swapped arguments still compile and report the upgrade
    // backwards.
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

// Carries no item; FuseItemCreate has already told the first one made.
struct FuseCompleted : Event {
    Core::NpcShopId NpcShopId;
    Core::RecipeId RecipeId;
};

} // namespace Orvane::Model
