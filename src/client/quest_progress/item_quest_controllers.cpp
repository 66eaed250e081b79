/*
 * Turns item, crafting, shop, upgrade and spending events into quest progress. A handler typically
 * tests the event against the filters in QuestParameters, where an empty list accepts everything,
 * and then passes an amount to the inherited AddProgress. That amount is one per event for actions
 * such as uses and tier upgrades, and a total of items, levels, currency or energy elsewhere.
 * Registries and state objects given to the constructors supply what the event doesn't carry. The
 * currency controller also keeps a snapshot of balances between events.
 */
#include "client/quest_progress/item_quest_controllers.h"

#include "platform/base/exception.h"
#include "rules/items/equipment_item_registry.h"

namespace Orvane::Client::QuestProgress {
namespace {

using Configuration::ItemEntry;
using Rules::IsEmptyOrContains;

// An entry has to pass all four filters; a list left empty puts no limit on its property.
bool IsItemEntrySuitable(const ItemEntry& entry, const std::vector<Core::FractionId>& fractions,
                         const std::vector<Configuration::ItemType>& types,
                         const std::vector<Core::ItemCategoryId>& categories, const std::vector<int>& tiers) {
    return IsEmptyOrContains(fractions, entry.Fraction) && IsEmptyOrContains(types, entry.Type) &&
           IsEmptyOrContains(categories, entry.Category) && IsEmptyOrContains(tiers, entry.Tier);
}

int ToProgress(std::uint32_t count) {
    // Capped before the cast, since a larger count would not fit an int: 3,000,000,000 becomes
    // 2,147,483,647.
    return static_cast<int>(std::min<std::uint32_t>(count, std::numeric_limits<int>::max()));
}

} // namespace

void CollectItemQuestProgressController::OnItemsCollected(const Model::ItemsCollectedEvent& event) {
    if (!IsInLocations(QuestParameters.Locations) || !IsTierSuitable(QuestParameters.LocationTiers)) {
        return;
    }
    for (const State::Item& item : event.Items) {
        // Stacks are judged one by one, so a mixed pickup still counts its wanted part: 3 wanted
        // and 5 other items add 3.
        if (IsEmptyOrContains(QuestParameters.Items, item.Id)) {
            AddProgress(ToProgress(item.Count));
        }
    }
}

void UseItemQuestProgressController::OnItemUsed(const Model::ItemUsedEvent& event) {
    if (IsAtLocation(QuestParameters.LocationId) && IsEmptyOrContains(QuestParameters.ItemIds, event.Id)) {
        AddProgress(1);
    }
}

UseEquipmentQuestProgressController::UseEquipmentQuestProgressController(Ref<Services::IQuestService> questService,
                                                                         Ref<State::QuestsState> questsState,
                                                                         Ref<State::EquipmentsState> equipments)
    : QuestProgressControllerBase(std::move(questService), std::move(questsState)), equipments(std::move(equipments)) {}

void UseEquipmentQuestProgressController::OnCooldownChanged(const State::EquipmentCooldownChangedEvent& event) {
    // The event names a container, so the equipment in it is looked up to learn its id. A
    // container the state doesn't hold gives null and counts nothing.
    const State::EquipmentState* equipment = equipments->Equipments.Find(event.ContainerId);
    if (equipment && Rules::EquipmentItemRegistryUtils::GetEquipmentId(*equipment) == QuestParameters.EquipmentId) {
        AddProgress(1);
    }
}

CraftFromInventoryQuestProgressController::CraftFromInventoryQuestProgressController(
    Ref<Services::IQuestService> questService, Ref<State::QuestsState> questsState,
    Ref<State::PlayerLocationState> playerLocation, Ref<Rules::RecipeRegistry> recipes,
    Ref<Configuration::ItemRegistry> items)
    : LocatedQuestProgressController(std::move(questService), std::move(questsState), std::move(playerLocation)),
      recipes(std::move(recipes)),
      items(std::move(items)) {}

void CraftFromInventoryQuestProgressController::OnCrafted(const Model::PlayerItemCraftedEvent& event) {
    if (!IsInLocations(QuestParameters.Locations)) {
        return;
    }
    std::uint32_t count = 0;
    for (const State::Item& item : recipes->Get(event.Recipe).ResultItems) {
        if (!IsEmptyOrContains(QuestParameters.Items, item.Id) ||
            !IsEmptyOrContains(QuestParameters.ItemTypes, items->Get(item.Id).Type)) {
            // Leaves the whole handler, so counts already summed are dropped too. A recipe
            // yielding 2 and 3 wanted items adds 5; one unwanted item among the results makes it
            // add nothing.
            return;
        }
        count += item.Count;
    }
    AddProgress(ToProgress(count));
}

CraftFromEquipmentQuestProgressController::CraftFromEquipmentQuestProgressController(
    Ref<Services::IQuestService> questService, Ref<State::QuestsState> questsState,
    Ref<State::PlayerLocationState> playerLocation, Ref<Configuration::ItemRegistry> items)
    : LocatedQuestProgressController(std::move(questService), std::move(questsState), std::move(playerLocation)),
      items(std::move(items)) {}

void CraftFromEquipmentQuestProgressController::OnCrafted(const Model::EquipmentItemCraftedEvent& event) {
    if (IsInLocations(QuestParameters.Locations) && IsEmptyOrContains(QuestParameters.Items, event.Item.Id) &&
        IsEmptyOrContains(QuestParameters.ItemTypes, items->Get(event.Item.Id).Type)) {
        AddProgress(ToProgress(event.Item.Count));
    }
}

void ExchangeItemsQuestProgressController::OnExchanged(const Model::NpcItemsExchangedEvent& event) {
    if (!IsEmptyOrContains(QuestParameters.NpcShopIds, event.NpcShopId)) {
        return;
    }
    // The mode picks the side of the trade that ItemIds filters and that is counted. With an empty
    // list, paying 10 of one item for 2 of another is worth 10 under SpendItems and 2 under
    // ObtainItems.
    switch (QuestParameters.Mode) {
    case Rules::ExchangeQuestMode::SpendItems:
        for (const Configuration::ItemPrice& price : event.SourceItems) {
            if (IsEmptyOrContains(QuestParameters.ItemIds, price.Id)) {
                AddProgress(ToProgress(price.Count));
            }
        }
        return;
    case Rules::ExchangeQuestMode::ObtainItems:
        for (const State::Item& item : event.ResultItems) {
            if (IsEmptyOrContains(QuestParameters.ItemIds, item.Id)) {
                AddProgress(ToProgress(item.Count));
            }
        }
        return;
    }
    // Both cases return, so this is reached when Mode holds some other value, and then just for an
    // exchange that passed the shop filter.
    throw ArgumentOutOfRangeException("Exchange quest {0} has no mode {1}", QuestId,
                                      static_cast<int>(QuestParameters.Mode));
}

FuseRecipeQuestProgressController::FuseRecipeQuestProgressController(
    Ref<Services::IQuestService> questService, Ref<State::QuestsState> questsState,
    Ref<Rules::RecipeFuseParametersRegistry> fuseRecipes)
    : QuestProgressControllerBase(std::move(questService), std::move(questsState)),
      fuseRecipes(std::move(fuseRecipes)) {}

void FuseRecipeQuestProgressController::OnFused(const Model::FuseCompleted& event) {
    if (!Rules::MatchesOrUnspecified(QuestParameters.NpcShopId, event.NpcShopId) ||
        !IsEmptyOrContains(QuestParameters.RecipeIds, event.RecipeId)) {
        return;
    }
    std::uint32_t count = 0;
    // The filter works on the recipe and not on its results: once the recipe matches, all it
    // yields is summed, so results of 1 and 4 add 5.
    for (const State::Item& item : fuseRecipes->Get(event.RecipeId).ResultItems) {
        count += item.Count;
    }
    AddProgress(ToProgress(count));
}

void GainItemLevelQuestProgressController::OnLevelUpgraded(const Model::ItemLevelUpgradeCompleted& event) {
    // Counts levels and not upgrades: going from 3 to 5 adds 2. An upgrade that reached no new
    // level gives 0 and is dropped below.
    const int gained = event.Delta.LevelUpResult.NewLevel - event.StartLevel;
    if (IsAtLocation(QuestParameters.LocationId) && gained > 0) {
        AddProgress(gained);
    }
}

ItemTypedLevelUpgradeQuestProgressController::ItemTypedLevelUpgradeQuestProgressController(
    Ref<Services::IQuestService> questService, Ref<State::QuestsState> questsState,
    Ref<Configuration::ItemRegistry> items)
    : QuestProgressControllerBase(std::move(questService), std::move(questsState)), items(std::move(items)) {}

// Levels are indices from 0; the quest names each level reached as its index plus one.
int ItemTypedLevelUpgradeQuestProgressController::CountLevels(
    const Rules::ItemTypedLevelUpgradeQuestParameters& parameters, const Model::ItemLevelUpgradeCompleted& event) {
    const int newLevel = event.Delta.LevelUpResult.NewLevel;
    // In this mode an upgrade is worth one at most, however many levels it crossed, and nothing
    // while the item is below its maximum.
    if (parameters.OnlyMaxLevels) {
        const int maxLevel = event.Delta.MaxLevel;
        return newLevel == maxLevel && IsEmptyOrContains(parameters.UpgradedLevels, maxLevel) ? 1 : 0;
    }
    if (parameters.UpgradedLevels.empty()) {
        // Gives 0 when no new level was reached; OnLevelUpgraded drops results below 1.
        return newLevel - event.StartLevel;
    }
    int count = 0;
    // Here level is the index before a step. The step reaches index level + 1, which the quest
    // names level + 2. From StartLevel 0 to a new level of 3 the names tested are 2, 3 and 4, so
    // UpgradedLevels of 2 and 4 give a count of 2.
    for (int level = event.StartLevel; level < newLevel; ++level) {
        if (IsEmptyOrContains(parameters.UpgradedLevels, level + 2)) {
            ++count;
        }
    }
    return count;
}

void ItemTypedLevelUpgradeQuestProgressController::OnLevelUpgraded(const Model::ItemLevelUpgradeCompleted& event) {
    if (!IsEmptyOrContains(QuestParameters.NpcShops, event.NpcShopId) ||
        !IsEmptyOrContains(QuestParameters.Items, event.ItemId)) {
        return;
    }
    const int levels = CountLevels(QuestParameters, event);
    if (levels < 1) {
        return;
    }
    if (IsItemEntrySuitable(items->Get(event.ItemId), QuestParameters.ItemFractions, QuestParameters.ItemTypes,
                            QuestParameters.ItemCategories, QuestParameters.ItemTiers)) {
        AddProgress(levels);
    }
}

ItemTierUpgradeQuestProgressController::ItemTierUpgradeQuestProgressController(
    Ref<Services::IQuestService> questService, Ref<State::QuestsState> questsState,
    Ref<Configuration::ItemRegistry> items)
    : QuestProgressControllerBase(std::move(questService), std::move(questsState)), items(std::move(items)) {}

// The item filters read the source item's entry, so SourceItemTier is compared with the tier
// before the upgrade. The result item is matched by id alone.
void ItemTierUpgradeQuestProgressController::OnTierUpgraded(const Model::ItemTierUpgradeCompleted& event) {
    if (IsEmptyOrContains(QuestParameters.NpcShops, event.NpcShopId) &&
        IsEmptyOrContains(QuestParameters.SourceItemIds, event.SourceItem.Id) &&
        IsEmptyOrContains(QuestParameters.ResultItemIds, event.ResultItem.Id) &&
        IsItemEntrySuitable(items->Get(event.SourceItem.Id), QuestParameters.ItemFractions, QuestParameters.ItemTypes,
                            QuestParameters.ItemCategories, QuestParameters.SourceItemTier)) {
        AddProgress(1);
    }
}

AddElementalEffectQuestProgressController::AddElementalEffectQuestProgressController(
    Ref<Services::IQuestService> questService, Ref<State::QuestsState> questsState,
    Ref<Configuration::ItemRegistry> items)
    : QuestProgressControllerBase(std::move(questService), std::move(questsState)), items(std::move(items)) {}

void AddElementalEffectQuestProgressController::OnExchanged(const Model::NpcResultBlacksmithExchangeQuestEvent& event) {
    if (!IsEmptyOrContains(QuestParameters.ElementalIds, event.TargetElemental)) {
        return;
    }
    // With no RequiredItemTier the first test passes and the registry isn't asked, so the
    // dereference on the right runs just when a value is present.
    if (!QuestParameters.RequiredItemTier ||
        items->Get(event.SourceBaseItemId).Tier == *QuestParameters.RequiredItemTier) {
        AddProgress(1);
    }
}

// The snapshot is read through this->currency because the plain name means the parameter, which
// has been moved from by then.
SpendCurrencyQuestProgressController::SpendCurrencyQuestProgressController(Ref<Services::IQuestService> questService,
                                                                           Ref<State::QuestsState> questsState,
                                                                           Ref<State::CurrencyState> currency)
    : QuestProgressControllerBase(std::move(questService), std::move(questsState)),
      currency(std::move(currency)),
      previousCurrencyState(this->currency->Currency) {}

void SpendCurrencyQuestProgressController::OnCurrencyChanged(const StateChanged<State::CurrencyState>&) {
    std::int64_t spent = 0;
    for (const auto& [id, previous] : previousCurrencyState) {
        // A currency gone from the state reads as 0, so its whole former balance counts as spent.
        // Testing now < previous also keeps the unsigned subtraction from wrapping.
        const std::uint32_t now = currency->Currency.GetOrDefault(id, 0);
        if (now < previous && IsEmptyOrContains(QuestParameters.Items, id)) {
            spent += previous - now;
        }
    }
    // The snapshot moves on after gains too, or a later loss would be measured from an old
    // balance: 100, then 150, then 120 has to count 30, while a snapshot left at 100 would show no
    // loss.
    previousCurrencyState = currency->Currency;
    AddProgress(static_cast<int>(std::min<std::int64_t>(spent, std::numeric_limits<int>::max())));
}

void SpendEnergyKeysQuestProgressController::OnSpent(const Model::EnergyKeysSpendEvent& event) {
    if (event.EnergySpend > 0) {
        AddProgress(event.EnergySpend);
    }
}

} // namespace Orvane::Client::QuestProgress
