/*
 * Declares the tier upgrade in two layers. The service answers questions about a single item and
 * changes nothing the player owns, while the free functions work on the player's containers and
 * purse. UpgradeTier takes the service by its interface, and the service's recipe comes from the
 * free lookup of the same name.
 */
#pragma once

#include "rules/exchange/config/npc_shop_registries.h"
#include "rules/exchange/exchange_results.h"
#include "rules/items/item_modifier_service.h"
#include "rules/items/player_items_transfers.h"

// A tier upgrade turns an item into its counterpart of the next tier. It keeps all else but its unique modifiers.
namespace Orvane::Rules {

// A default recipe means that no upgrade exists. The other fields count only while CanUpgrade is
// set.
struct UpgradeTierRecipe {
    bool CanUpgrade = false;
    Core::ItemId NewItemId;
    Configuration::CurrencyItem Currency;
    Configuration::ItemPrice Essence;

    bool operator==(const UpgradeTierRecipe&) const = default;
};

class IItemTierUpgradeService : public virtual Object {
public:
    virtual UpgradeTierRecipe GetUpgradeTierRecipe(const State::Item& item, Core::NpcShopId shopId) const = 0;
    // Only works out the new item.
    virtual ExchangeStatus UpgradeItemTier(const State::Item& item, Core::NpcShopId shopId, State::Item& result) = 0;
};

// Binds the shop and item registries to the lookup, so that callers need to pass just an item and
// a shop.
class ItemTierUpgradeService final : public IItemTierUpgradeService {
public:
    ItemTierUpgradeService(Ref<NpcShopUpgradeTierRegistry> shops, Ref<Configuration::ItemRegistry> items,
                           Ref<IItemModifierService> modifiers)
        : shops(std::move(shops)), items(std::move(items)), modifiers(std::move(modifiers)) {}

    UpgradeTierRecipe GetUpgradeTierRecipe(const State::Item& item, Core::NpcShopId shopId) const override;
    ExchangeStatus UpgradeItemTier(const State::Item& item, Core::NpcShopId shopId, State::Item& result) override;

private:
    Ref<NpcShopUpgradeTierRegistry> shops;
    Ref<Configuration::ItemRegistry> items;
    Ref<IItemModifierService> modifiers;
};

namespace ItemTierUpgradeOperations {

UpgradeTierRecipe GetUpgradeTierRecipe(const NpcShopUpgradeTierRegistry& shops,
                                       const Configuration::ItemRegistry& items, const State::Item& item,
                                       Core::NpcShopId shopId);
// NoRecipe comes before any look at the player's items, so an empty recipe does not pass as one
// that costs nothing.
ExchangeStatus HasEnoughItems(const UpgradeTierRecipe& recipe, IPlayerItemIndex& playerItems);

// A slot without an item gives NoItem. On any status but Success, neither the slot nor the
// player's currency and essence have been touched.
ItemTierUpgradeResult UpgradeTier(IItemTierUpgradeService& service, IStore& store, State::SlotReference reference,
                                  Core::NpcShopId shopId, IPlayerContainers& containers, IPlayerItemIndex& itemIndex,
                                  bool isFree);

} // namespace ItemTierUpgradeOperations

} // namespace Orvane::Rules
