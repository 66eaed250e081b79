#pragma once

#include "platform/base/random/random.h"
#include "rules/exchange/config/npc_shop_registries.h"
#include "rules/exchange/exchange_results.h"
#include "rules/items/item_modifier_generation_service.h"
#include "rules/items/item_modifier_service.h"
#include "rules/items/player_items_transfers.h"

// A rarity upgrade costs an item some levels, and gives it the modifiers of the next rarity and a new choice of its
// first one.
namespace Orvane::Rules {

struct UpgradeRarityRecipe {
    bool CanUpgrade = false;
    Core::RarityType NextRarity{};
    Configuration::CurrencyItem Currency;
    Configuration::ItemPrice Essence;
    int NewModifiersCount = 0; // to choose from

    bool operator==(const UpgradeRarityRecipe&) const = default;
};

class IItemRarityUpgradeService : public virtual Object {
public:
    virtual UpgradeRarityRecipe GetUpgradeRarityRecipe(const State::Item& item, Core::NpcShopId shopId) const = 0;
    // Only works out the new item, which must have a recipe.
    virtual ExchangeStatus UpgradeItemRarity(const State::Item& item, Core::NpcShopId shopId, State::Item& result) = 0;
};

class ItemRarityUpgradeService final : public IItemRarityUpgradeService {
public:
    ItemRarityUpgradeService(Ref<NpcShopUpgradeRarityRegistry> shops, Ref<Configuration::ItemRegistry> items,
                             Ref<ItemRaritiesRegistry> rarities, Ref<IItemModifierService> modifiers,
                             Ref<IItemModifierGenerationService> generation);

    UpgradeRarityRecipe GetUpgradeRarityRecipe(const State::Item& item, Core::NpcShopId shopId) const override;
    ExchangeStatus UpgradeItemRarity(const State::Item& item, Core::NpcShopId shopId, State::Item& result) override;

private:
    Ref<NpcShopUpgradeRarityRegistry> shops;
    Ref<Configuration::ItemRegistry> items;
    Ref<ItemRaritiesRegistry> rarities;
    Ref<IItemModifierService> modifiers;
    Ref<IItemModifierGenerationService> generation;
    Random random;
};

namespace ItemRarityUpgradeOperations {

// The modifier slot that an upgrade opens.
inline constexpr int ArmorModifierIndex = 0;

// The shop's RequiredItemRank is for the screen to check.
UpgradeRarityRecipe GetUpgradeRarityRecipe(const NpcShopUpgradeRarityRegistry& shops,
                                           const Configuration::ItemRegistry& items, const State::Item& item,
                                           Core::NpcShopId shopId);
ExchangeStatus HasEnoughItems(const UpgradeRarityRecipe& recipe, IPlayerItemIndex& playerItems);

RerollResult UpgradeRarity(IItemRarityUpgradeService& service, IStore& store, State::SlotReference reference,
                           Core::NpcShopId shopId, IPlayerContainers& containers, IPlayerItemIndex& itemIndex,
                           IItemModifierService& modifierService, bool isFree);

} // namespace ItemRarityUpgradeOperations

} // namespace Orvane::Rules
