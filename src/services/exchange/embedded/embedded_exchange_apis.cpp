/*
 * Runs the exchange operations in process, by handing each request to the shared rule functions
 * together with the store, the player's items and the registries that the rule reads. Each struct
 * is a thin adapter: it gets its dependencies from the container, forwards the caller's arguments
 * and returns the rule's result as a task. No method awaits anything, so a rule runs from start to
 * end without suspending in between. The store and the player's items come from a common base, and
 * the changes are made through them. The registration function at the end is the single way in
 * from outside, as the structs themselves are local to this source.
 */
#include "services/exchange/embedded/embedded_exchange_apis.h"

#include "core/container/dependency_tree.h"
#include "core/container/injected.h"
#include "core/store/store.h"
#include "rules/containers/player_items_interface.h"
#include "rules/exchange/accessory_disassembly.h"
#include "rules/exchange/altar_desires.h"
#include "rules/exchange/blacksmith.h"
#include "rules/exchange/craft.h"
#include "rules/exchange/exchanger.h"
#include "rules/exchange/fuse.h"
#include "rules/exchange/item_repair.h"
#include "rules/exchange/level_upgrade.h"
#include "rules/exchange/modifier_reroll.h"
#include "rules/exchange/player_storage.h"
#include "rules/exchange/rarity_extraction.h"
#include "rules/exchange/rarity_upgrade.h"
#include "rules/exchange/tier_upgrade.h"
#include "services/exchange/exchange_apis.h"

namespace Orvane::Services {
namespace {

using namespace Rules;
using Configuration::ItemRegistry;
using Core::NpcShopId;
using State::SlotReference;

// What every rule works on.
struct EmbeddedApi : virtual Object {
    // The derived structs list only the fields they add in their own ORVANE_FIELDS; these two are
    // listed once, here.
    Need<IStore> store;
    // Most rules take this object for two parameters in a row, which is why it appears twice in
    // the calls below. Both arguments must stay the same object, or a rule would work on two
    // different sets of items.
    Need<IPlayerItems> playerItems;
    ORVANE_FIELDS(store, playerItems)
};

// EmbeddedApi and the interface both derive virtually from Object, so the struct has one Object
// base and not two. The same holds for the other adapters.
struct EmbeddedItemRarityUpgradeServiceApi final : EmbeddedApi, IItemRarityUpgradeServiceApi {
    Task<RerollResult> UpgradeItemRarityAsync(SlotReference reference, NpcShopId shopId) override {
        // A co_return without a co_await is enough to make this a coroutine. An exception from the
        // rule is thus stored in the task and surfaces where the caller awaits it, as it would for
        // a failed remote call.
        co_return ItemRarityUpgradeOperations::UpgradeRarity(*service, *store, reference, shopId, *playerItems,
                                                             *playerItems, *modifiers, false);
    }

    Need<IItemRarityUpgradeService> service;
    Need<IItemModifierService> modifiers;
    ORVANE_FIELDS(service, modifiers)
};

struct EmbeddedItemTierUpgradeServiceApi final : EmbeddedApi, IItemTierUpgradeServiceApi {
    Task<ItemTierUpgradeResult> UpgradeItemTierAsync(SlotReference reference, NpcShopId shopId) override {
        // Takes the same arguments as the rarity upgrade, but without a modifier service, and
        // returns a result type of its own.
        co_return ItemTierUpgradeOperations::UpgradeTier(*service, *store, reference, shopId, *playerItems,
                                                         *playerItems, false);
    }

    Need<IItemTierUpgradeService> service;
    ORVANE_FIELDS(service)
};

struct EmbeddedItemLevelUpgradeServiceApi final : EmbeddedApi, IItemLevelUpgradeServiceApi {
    Task<ItemLevelUpgradeResult> LevelUpItemAsync(SlotReference target, std::vector<SlotReference> sourceItems,
                                                  std::vector<Configuration::ItemPrice> resources) override {
        // The braces gather five registries into one parameter object. They are matched by
        // position, so their order has to follow the members of that type.
        co_return ItemLevelUpgradeOperations::LevelUp(*playerItems, *playerItems, *store, target, sourceItems,
                                                      resources,
                                                      {*items, *leveling, *levelPresets, *donations, *donationPresets});
    }

    Need<ItemRegistry> items;
    Need<ItemLevelingRegistry> leveling;
    Need<ItemLevelPresetRegistry> levelPresets;
    Need<ItemDonationRegistry> donations;
    Need<ItemLevelDonationPresetRegistry> donationPresets;
    ORVANE_FIELDS(items, leveling, levelPresets, donations, donationPresets)
};

struct EmbeddedRerollModifierServiceApi final : EmbeddedApi, IRerollModifierServiceApi {
    Task<RerollResult> RerollItemModifierAsync(SlotReference reference, std::uint8_t modifierIndex) override {
        // Here the reroll settings and the item registry come on top of the modifier service that
        // the rarity upgrade also uses.
        co_return RerollModifierOperations::RerollItemModifier(*store, reference, modifierIndex, *playerItems,
                                                               *playerItems, *modifiers, *rerolls, *items);
    }

    Need<IItemModifierService> modifiers;
    Need<RerollModifierRegistry> rerolls;
    Need<ItemRegistry> items;
    ORVANE_FIELDS(modifiers, rerolls, items)
};

struct EmbeddedRarityExtractionServiceApi final : EmbeddedApi, IRarityExtractionServiceApi {
    Task<RarityExtractionResult> ExtractRarityAsync(SlotReference reference) override {
        co_return RarityExtractionOperations::ExtractRarityFromItem(*service, *store, *items, reference, random,
                                                                    *playerItems, *playerItems);
    }

    // Kept as a member so that one generator serves successive extractions instead of a new one
    // being made for each call. It is not injected, hence its absence from ORVANE_FIELDS.
    Random random;
    Need<IRarityExtractionService> service;
    Need<ItemRegistry> items;
    ORVANE_FIELDS(service, items)
};

struct EmbeddedBlacksmithServiceApi final : EmbeddedApi, IBlacksmithServiceApi {
    Task<ExchangeStatus> ForgeItemAsync(SlotReference reference, NpcShopId shopId) override {
        // This rule takes the slot and the shop first and the store after the items, unlike the
        // upgrades above, so a call copied from them needs its arguments put in a new order.
        co_return BlacksmithServiceOperations::ForgeItem(reference, shopId, *playerItems, *playerItems, *store, *shops,
                                                         *elementals);
    }

    Need<NpcShopBlacksmithRegistry> shops;
    Need<ItemModifierElementalRegistry> elementals;
    ORVANE_FIELDS(shops, elementals)
};

struct EmbeddedExchangerServiceApi final : EmbeddedApi, IExchangerServiceApi {
    Task<ExchangeResult> ExchangeItemsAsync(NpcShopId shopId, std::uint8_t sectionIndex, std::uint16_t exchangeIndex,
                                            std::uint32_t count) override {
        // The section and the exchange are passed as plain indices and looked up by the rule in
        // the shop registry, so they are only meaningful together with the shopId they were read
        // from.
        co_return ExchangerOperations::ExchangeItems(*playerItems, *playerItems, *store, shopId, sectionIndex,
                                                     exchangeIndex, count, *shops, *items);
    }

    Task<ExchangeResult> ExchangeAllAsync(NpcShopId shopId, std::uint8_t sectionIndex, int reputationLevel) override {
        // No exchange index or count is given here: the rule gets the section and the reputation
        // level and settles the rest itself.
        co_return ExchangerOperations::ExchangeAll(*playerItems, *playerItems, *store, shopId, sectionIndex,
                                                   reputationLevel, *shops, *items);
    }

    Need<NpcShopExchangerRegistry> shops;
    Need<ItemRegistry> items;
    ORVANE_FIELDS(shops, items)
};

struct EmbeddedRepairServiceApi final : EmbeddedApi, IRepairServiceApi {
    Task<ExchangeStatus> RepairItemAsync(NpcShopId shopId, int shopTier, SlotReference reference) override {
        // The time is read once per call and handed in, so the rule sees a single moment
        // throughout. It comes from this machine's clock. The two states are fetched from the
        // store on each call and not kept as fields, so a repair works on what the store holds at
        // that point.
        co_return ItemRepairOperations::RepairItem(*playerItems, *playerItems, *store, shopId, shopTier, reference,
                                                   DateTime::UtcNow(), *store->Get<State::NpcRepairsState>(),
                                                   *store->Get<State::PlayerTimeState>(), *prices, *shops, *items);
    }

    Need<ItemsRepairRegistry> prices;
    Need<NpcShopRepairRegistry> shops;
    Need<ItemRegistry> items;
    ORVANE_FIELDS(prices, shops, items)
};

struct EmbeddedAltarDesiresServiceApi final : EmbeddedApi, IAltarDesiresServiceApi {
    Task<ExchangeStatus> IncreaseChancePremiumAsync(Core::AltarId altarId) override {
        // The one rule here that gets the currency state itself instead of the player's items, as
        // it is given no slot to act on.
        co_return AltarDesiresOperations::IncreaseChancePremium(*store->Get<State::CurrencyState>(), *store, altarId,
                                                                *altars);
    }

    Need<AltarDesiresRegistry> altars;
    ORVANE_FIELDS(altars)
};

struct EmbeddedFuseServiceApi final : EmbeddedApi, IFuseServiceApi {
    Task<FuseResult> FuseItemsAsync(Core::RecipeId recipeId, std::vector<SlotReference> sourceReferences) override {
        // The source slots are passed as one list next to the recipe, and the item creation
        // service is there to make the result.
        co_return FuseOperations::FuseItems(*playerItems, *playerItems, *store, recipeId, sourceReferences, *recipes,
                                            *itemCreation);
    }

    Need<IItemCreationService> itemCreation;
    Need<RecipeFuseParametersRegistry> recipes;
    ORVANE_FIELDS(itemCreation, recipes)
};

struct EmbeddedCraftServiceApi final : EmbeddedApi, ICraftServiceApi {
    Task<CraftResult> CraftPremiumAsync(Core::RecipeId recipeId, bool isForceEquip) override {
        // Both recipe registries are needed, and the rule takes playerRecipes before recipes, the
        // reverse of the order in which the fields are declared.
        co_return CraftOperations::CraftPremium(*playerItems, *playerItems, *store, recipeId, isForceEquip,
                                                *itemCreation, *playerRecipes, *recipes, *items, *armors);
    }

    Need<IItemCreationService> itemCreation;
    Need<RecipeRegistry> recipes;
    Need<PlayerCraftRecipeRegistry> playerRecipes;
    Need<ItemRegistry> items;
    Need<ArmorRegistry> armors;
    ORVANE_FIELDS(itemCreation, recipes, playerRecipes, items, armors)
};

struct EmbeddedAccessoryDisassembleServiceApiApi final : EmbeddedApi, IAccessoryDisassembleServiceApi {
    Task<AccessoryDisassembleResult> DisassembleAccessoryAsync(SlotReference slotReference) override {
        // The slot is the caller's only input. The shops, the recipes and the items are all
        // registry lookups that the rule makes for itself.
        co_return AccessoryDisassembleOperations::DisassembleAccessory(
            *store, slotReference, *playerItems, *playerItems, *itemCreation, *shops, *recipes, *items);
    }

    Need<IItemCreationService> itemCreation;
    Need<NpcShopAccessoryDisassembleRegistry> shops;
    Need<RecipeDisassemblyParametersRegistry> recipes;
    Need<ItemRegistry> items;
    ORVANE_FIELDS(itemCreation, shops, recipes, items)
};

// ClientPlayerStorageService calls these two methods only when a currency is among the items. In
// local play that credit is therefore made here, on the client's store, still inside the
// transaction which that service opens.
struct EmbeddedPlayerStorageServiceApi final : EmbeddedApi, IPlayerStorageServiceApi {
    Task<PlayerStorageMoveStatus>
    MoveItemsToInventoryOrCurrencyAsync(std::vector<State::ContainerReference> containerReferences) override {
        // The items are passed once here, and the answer is a bare status without a list of what
        // was moved.
        co_return PlayerStorageOperations::MoveItemsToInventoryOrCurrency(*playerItems, *store, containerReferences,
                                                                          *items);
    }

    Task<PlayerStorageMoveStatus> MoveItemToInventoryOrCurrencyAsync(SlotReference slot) override {
        co_return PlayerStorageOperations::MoveItemToInventoryOrCurrency(*playerItems, *store, slot, *items);
    }

    Need<ItemRegistry> items;
    ORVANE_FIELDS(items)
};

} // namespace

// The adapters make no remote calls, so unlike the online registration this one takes no
// cancellation token. The list has to cover the same interfaces as the online one: an interface
// left out here would resolve online and be missing in local play. Some adapters also need rule
// services, which the activator registers in the same tree beforehand.
void RegisterEmbeddedExchangeApis(DependencyTree& tree) {
    tree.Register<EmbeddedItemRarityUpgradeServiceApi>();
    tree.Register<EmbeddedRerollModifierServiceApi>();
    tree.Register<EmbeddedRarityExtractionServiceApi>();
    tree.Register<EmbeddedBlacksmithServiceApi>();
    tree.Register<EmbeddedExchangerServiceApi>();
    tree.Register<EmbeddedRepairServiceApi>();
    tree.Register<EmbeddedAltarDesiresServiceApi>();
    tree.Register<EmbeddedItemLevelUpgradeServiceApi>();
    tree.Register<EmbeddedFuseServiceApi>();
    tree.Register<EmbeddedCraftServiceApi>();
    tree.Register<EmbeddedPlayerStorageServiceApi>();
    tree.Register<EmbeddedAccessoryDisassembleServiceApiApi>();
    tree.Register<EmbeddedItemTierUpgradeServiceApi>();
}

} // namespace Orvane::Services
