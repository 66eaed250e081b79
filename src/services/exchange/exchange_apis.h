/*
 * Separates the callers of the exchange operations from the place where these are carried out. Two
 * sets of classes implement the interfaces, one sending requests to the backend and one running
 * the rules on the local store, and the activator registers exactly one of them. Each method
 * returns a task even where the answer could be ready at once, so that callers await both sets in
 * the same way. Ids, indices and slot references are passed instead of items, which leaves the
 * lookup to the side that applies the rule.
 */
#pragma once

#include "platform/base/async/task.h"
#include "rules/exchange/exchange_results.h"
#include "state/containers/container_reference.h"

// The operations of the item economy, which the backend carries out, or in local play the client itself. They change
// stored state, so call them inside a transaction. A refusal is a status in the result; only a failed call throws.
namespace Orvane::Services {

class IItemRarityUpgradeServiceApi : public virtual Object {
public:
    // A slot reference names a container and a slot id, not an item. The operation acts on what
    // lies in that slot when it runs, so a reference kept across other moves may point at
    // something else.
    virtual Task<Rules::RerollResult> UpgradeItemRarityAsync(State::SlotReference reference,
                                                             Core::NpcShopId shopId) = 0;
};

class IItemTierUpgradeServiceApi : public virtual Object {
public:
    virtual Task<Rules::ItemTierUpgradeResult> UpgradeItemTierAsync(State::SlotReference reference,
                                                                    Core::NpcShopId shopId) = 0;
};

class IItemLevelUpgradeServiceApi : public virtual Object {
public:
    // The lists are taken by value because the implementations are coroutines: a reference
    // parameter could dangle once the coroutine is suspended, while a copy lives in its frame.
    virtual Task<Rules::ItemLevelUpgradeResult> LevelUpItemAsync(State::SlotReference target,
                                                                 std::vector<State::SlotReference> sourceItems,
                                                                 std::vector<Configuration::ItemPrice> resources) = 0;
};

class IRerollModifierServiceApi : public virtual Object {
public:
    // Shares its result type with the rarity upgrade, so a change to RerollResult affects both.
    virtual Task<Rules::RerollResult> RerollItemModifierAsync(State::SlotReference reference,
                                                              std::uint8_t modifierIndex) = 0;
};

class IRarityExtractionServiceApi : public virtual Object {
public:
    virtual Task<Rules::RarityExtractionResult> ExtractRarityAsync(State::SlotReference reference) = 0;
};

class IBlacksmithServiceApi : public virtual Object {
public:
    virtual Task<Rules::ExchangeStatus> ForgeItemAsync(State::SlotReference reference, Core::NpcShopId shopId) = 0;
};

class IExchangerServiceApi : public virtual Object {
public:
    // The sectionIndex counts within the shop and the exchangeIndex within that section, so 0 and
    // 2 mean the third exchange of the first section.
    virtual Task<Rules::ExchangeResult> ExchangeItemsAsync(Core::NpcShopId shopId, std::uint8_t sectionIndex,
                                                           std::uint16_t exchangeIndex, std::uint32_t count) = 0;
    // The reputation level comes from the caller and is forwarded as given by both
    // implementations.
    virtual Task<Rules::ExchangeResult> ExchangeAllAsync(Core::NpcShopId shopId, std::uint8_t sectionIndex,
                                                         int reputationLevel) = 0;
};

class IRepairServiceApi : public virtual Object {
public:
    virtual Task<Rules::ExchangeStatus> RepairItemAsync(Core::NpcShopId shopId, int shopTier,
                                                        State::SlotReference reference) = 0;
};

class IAltarDesiresServiceApi : public virtual Object {
public:
    virtual Task<Rules::ExchangeStatus> IncreaseChancePremiumAsync(Core::AltarId altarId) = 0;
};

class IFuseServiceApi : public virtual Object {
public:
    virtual Task<Rules::FuseResult> FuseItemsAsync(Core::RecipeId recipeId,
                                                   std::vector<State::SlotReference> sourceReferences) = 0;
};

class ICraftServiceApi : public virtual Object {
public:
    virtual Task<Rules::CraftResult> CraftPremiumAsync(Core::RecipeId recipeId, bool isForceEquip) = 0;
};

class IAccessoryDisassembleServiceApi : public virtual Object {
public:
    virtual Task<Rules::AccessoryDisassembleResult> DisassembleAccessoryAsync(State::SlotReference slotReference) = 0;
};

class IPlayerStorageServiceApi : public virtual Object {
public:
    // ClientPlayerStorageService removes duplicate references before it calls this; a new caller
    // has to do so itself.
    virtual Task<Rules::PlayerStorageMoveStatus>
    MoveItemsToInventoryOrCurrencyAsync(std::vector<State::ContainerReference> containerReferences) = 0;
    virtual Task<Rules::PlayerStorageMoveStatus> MoveItemToInventoryOrCurrencyAsync(State::SlotReference slot) = 0;
};

} // namespace Orvane::Services
