#pragma once

#include "core/container/injected.h"
#include "core/store/store.h"
#include "platform/base/random/random.h"
#include "rules/exchange/config/altar_desires_registry.h"
#include "rules/items/item_creation_service.h"
#include "rules/items/player_items_transfers.h"
#include "rules/rewards/open_results.h"
#include "rules/shop/config/loot_box_registries.h"

// In both services the label and the icon are those of the kit for what does not fit, and a lootbox that is configured
// so that it cannot be rolled counts as unknown.
namespace Orvane::Rules {

namespace LootboxUtils {

// -1 when nothing has weight.
int GetIndexByWeight(std::span<const float> weights, Random& random);
const LootBoxCategory& GetRandomCategory(const LootBoxEntry& entry, Random& random);
State::Item GetRandomElement(const State::ItemList& items, Random& random);

} // namespace LootboxUtils

class ILootBoxService : public virtual Object {
public:
    virtual LootBoxOpenResult OpenLootBox(Core::LootBoxId lootBoxId, std::uint32_t count, int labelId,
                                          const std::string& iconGuid) = 0;
};

// Takes the price, keeps the group's count of misses for each guaranteed rarity, and lets the altars act.
class LootBoxService final : public ILootBoxService {
public:
    LootBoxOpenResult OpenLootBox(Core::LootBoxId lootBoxId, std::uint32_t count, int labelId,
                                  const std::string& iconGuid) override;

private:
    struct LootBoxGenerateResult {
        State::ItemList Items;
        StoreEvents LootBoxEvents;
    };

    LootBoxGenerateResult GenerateLootBoxReward(const LootBoxEntry& box, const LootBoxGroupEntry& group,
                                                std::uint32_t count);

    Need<LootBoxRegistry> boxes;
    Need<LootBoxGroupRegistry> groups;
    Need<AltarDesiresRegistry> altars;
    Need<Configuration::ItemRegistry> items;
    Need<IItemCreationService> itemCreation;
    Need<IPlayerContainers> containers;
    Need<IPlayerItemIndex> index;
    Need<IStore> store;
    Random random;

    ORVANE_FIELDS(boxes, groups, altars, items, itemCreation, containers, index, store)
};

// One plain roll. Whatever a turn of the wheel costs is for the caller to take.
class WheelOfFortuneService final : public virtual Object {
public:
    LootBoxOpenResult GetRewards(Core::LootBoxId lootBoxId, int labelId, const std::string& iconGuid);

private:
    Need<IStore> store;
    Need<IItemCreationService> itemCreation;
    Need<IPlayerContainers> containers;
    Need<LootBoxRegistry> boxes;
    Need<Configuration::ItemRegistry> items;
    Random random;

    ORVANE_FIELDS(store, itemCreation, containers, boxes, items)
};

} // namespace Orvane::Rules
