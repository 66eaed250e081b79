/*
 * Declares the controllers for item quests, each tied to one parameter type through its base
 * class. The base decides what a quest can filter by: the plain base offers the parameters and
 * AddProgress, the located one adds tests of where the player is, and the tiered one adds the tier
 * of the location. Controllers that need nothing more inherit the base's constructors, and the
 * rest take references to registries or state and pass the others on. Progress enters through
 * private event handlers, listed in ORVANE_HANDLERS.
 */
#pragma once

#include "client/quest_progress/tiered_quest_progress_controller.h"
#include "configuration/core/item_registry.h"
#include "model/battle/player_input_state.h"
#include "model/crafting/equipment_craft_events.h"
#include "model/crafting/player_craft_events.h"
#include "model/item_upgrades/item_upgrade_events.h"
#include "model/items/durability_events.h"
#include "model/locations/final_container_energy_service.h"
#include "model/npc_shops/npc_shop_events.h"
#include "model/quests/items_collected_event.h"
#include "model/quests/quest_events.h"
#include "rules/exchange/config/recipe_registries.h"
#include "rules/quests/item_quest_parameters.h"
#include "state/equipment/equipments_state.h"
#include "state/inventory/currency_state.h"

// The quests that count what the player gains, spends, crafts and upgrades.
namespace Orvane::Client::QuestProgress {

// Filters by location, location tier and item id, and adds the count of the matching stacks rather
// than one per pickup.
class CollectItemQuestProgressController final : public TieredQuestProgressController<Rules::CollectItemParameters> {
public:
    using TieredQuestProgressController::TieredQuestProgressController;

private:
    void OnItemsCollected(const Model::ItemsCollectedEvent& event);

    ORVANE_HANDLERS(OnItemsCollected)
};

// Adds one per matching use event, provided the player is at the quest's location.
class UseItemQuestProgressController final : public LocatedQuestProgressController<Rules::UseItemQuestParameters> {
public:
    using LocatedQuestProgressController::LocatedQuestProgressController;

private:
    void OnItemUsed(const Model::ItemUsedEvent& event);

    ORVANE_HANDLERS(OnItemUsed)
};

// Recognises a use by the change of the equipment's cooldown, and matches the equipment's id and
// not its container.
class UseEquipmentQuestProgressController final : public QuestProgressControllerBase<Rules::UseEquipmentParameters> {
public:
    UseEquipmentQuestProgressController(Ref<Services::IQuestService> questService, Ref<State::QuestsState> questsState,
                                        Ref<State::EquipmentsState> equipments);

private:
    void OnCooldownChanged(const State::EquipmentCooldownChangedEvent& event);

    Ref<State::EquipmentsState> equipments;

    ORVANE_HANDLERS(OnCooldownChanged)
};

// A craft counts whole or not at all: every item it yields must be one the quest asks for.
class CraftFromInventoryQuestProgressController final
    : public LocatedQuestProgressController<Rules::CraftFromInventoryQuestParameters> {
public:
    CraftFromInventoryQuestProgressController(Ref<Services::IQuestService> questService,
                                              Ref<State::QuestsState> questsState,
                                              Ref<State::PlayerLocationState> playerLocation,
                                              Ref<Rules::RecipeRegistry> recipes,
                                              Ref<Configuration::ItemRegistry> items);

private:
    void OnCrafted(const Model::PlayerItemCraftedEvent& event);

    // Turns the recipe named by the craft event into the items it yields.
    Ref<Rules::RecipeRegistry> recipes;
    // Supplies the type of a result item for the ItemTypes filter.
    Ref<Configuration::ItemRegistry> items;

    ORVANE_HANDLERS(OnCrafted)
};

// The event carries the crafted item itself, so no recipe is looked up, unlike a craft from the
// inventory. The item's Count becomes the progress.
class CraftFromEquipmentQuestProgressController final
    : public LocatedQuestProgressController<Rules::CraftFromEquipmentQuestParameters> {
public:
    CraftFromEquipmentQuestProgressController(Ref<Services::IQuestService> questService,
                                              Ref<State::QuestsState> questsState,
                                              Ref<State::PlayerLocationState> playerLocation,
                                              Ref<Configuration::ItemRegistry> items);

private:
    void OnCrafted(const Model::EquipmentItemCraftedEvent& event);

    Ref<Configuration::ItemRegistry> items;

    ORVANE_HANDLERS(OnCrafted)
};

// The quest's Mode decides whether the items paid or the items received count. A new mode needs
// its own case in the handler, which throws on values it doesn't know.
class ExchangeItemsQuestProgressController final
    : public QuestProgressControllerBase<Rules::ExchangeItemsQuestParameters> {
public:
    using QuestProgressControllerBase::QuestProgressControllerBase;

private:
    void OnExchanged(const Model::NpcItemsExchangedEvent& event);

    ORVANE_HANDLERS(OnExchanged)
};

// Progress is the number of items yielded and not the number of fusions: two fusions of a recipe
// that yields 3 add 6.
class FuseRecipeQuestProgressController final : public QuestProgressControllerBase<Rules::FuseRecipeQuestParameters> {
public:
    FuseRecipeQuestProgressController(Ref<Services::IQuestService> questService, Ref<State::QuestsState> questsState,
                                      Ref<Rules::RecipeFuseParametersRegistry> fuseRecipes);

private:
    void OnFused(const Model::FuseCompleted& event);

    Ref<Rules::RecipeFuseParametersRegistry> fuseRecipes;

    ORVANE_HANDLERS(OnFused)
};

// Counts levels gained on whatever item was upgraded; the location is the one filter.
class GainItemLevelQuestProgressController final
    : public LocatedQuestProgressController<Rules::GainItemLevelQuestParameters> {
public:
    using LocatedQuestProgressController::LocatedQuestProgressController;

private:
    void OnLevelUpgraded(const Model::ItemLevelUpgradeCompleted& event);

    ORVANE_HANDLERS(OnLevelUpgraded)
};

// Listens to the same event as the level quests but adds its experience, so an upgrade that
// reaches no new level can still count. Item, shop and location aren't looked at.
class GainItemExperienceQuestProgressController final
    : public QuestProgressControllerBase<Rules::GainItemExperienceQuestParameters> {
public:
    using QuestProgressControllerBase::QuestProgressControllerBase;

private:
    void OnLevelUpgraded(const Model::ItemLevelUpgradeCompleted& event) { AddProgress(event.Delta.ExperienceDelta); }

    ORVANE_HANDLERS(OnLevelUpgraded)
};

// Works in two stages: CountLevels turns the levels crossed into an amount from the event alone,
// and the item's registry entry then decides whether that amount is added.
class ItemTypedLevelUpgradeQuestProgressController final
    : public QuestProgressControllerBase<Rules::ItemTypedLevelUpgradeQuestParameters> {
public:
    ItemTypedLevelUpgradeQuestProgressController(Ref<Services::IQuestService> questService,
                                                 Ref<State::QuestsState> questsState,
                                                 Ref<Configuration::ItemRegistry> items);

    // The levels that one upgrade counts, before the item itself is asked about.
    static int CountLevels(const Rules::ItemTypedLevelUpgradeQuestParameters& parameters,
                           const Model::ItemLevelUpgradeCompleted& event);

private:
    void OnLevelUpgraded(const Model::ItemLevelUpgradeCompleted& event);

    Ref<Configuration::ItemRegistry> items;

    ORVANE_HANDLERS(OnLevelUpgraded)
};

// Adds one per tier upgrade. The shop and both item ids are matched from the event, while
// fraction, type, category and tier come from the registry entry of the source item.
class ItemTierUpgradeQuestProgressController final
    : public QuestProgressControllerBase<Rules::ItemTierUpgradeQuestParameters> {
public:
    ItemTierUpgradeQuestProgressController(Ref<Services::IQuestService> questService,
                                           Ref<State::QuestsState> questsState, Ref<Configuration::ItemRegistry> items);

private:
    void OnTierUpgraded(const Model::ItemTierUpgradeCompleted& event);

    Ref<Configuration::ItemRegistry> items;

    ORVANE_HANDLERS(OnTierUpgraded)
};

// Adds one per exchange that aims at a wanted elemental. The tier requirement is optional and
// applies to the source base item.
class AddElementalEffectQuestProgressController final
    : public QuestProgressControllerBase<Rules::AddElementalQuestParameters> {
public:
    AddElementalEffectQuestProgressController(Ref<Services::IQuestService> questService,
                                              Ref<State::QuestsState> questsState,
                                              Ref<Configuration::ItemRegistry> items);

private:
    void OnExchanged(const Model::NpcResultBlacksmithExchangeQuestEvent& event);

    Ref<Configuration::ItemRegistry> items;

    ORVANE_HANDLERS(OnExchanged)
};

// Counts what the player's currencies lose, never what they gain; a currency new to the state counts from its next
// change.
class SpendCurrencyQuestProgressController final
    : public QuestProgressControllerBase<Rules::SpendCurrencyQuestParameters> {
public:
    SpendCurrencyQuestProgressController(Ref<Services::IQuestService> questService, Ref<State::QuestsState> questsState,
                                         Ref<State::CurrencyState> currency);

private:
    void OnCurrencyChanged(const StateChanged<State::CurrencyState>&);

    // Has to stay declared before previousCurrencyState: members are initialised in declaration
    // order, and the constructor fills the snapshot through this reference.
    Ref<State::CurrencyState> currency;
    // Balances as of the last change handled, or as of construction before the first one. The
    // handler finds losses by comparing them with the current state.
    OrderedMap<Core::ItemId, std::uint32_t> previousCurrencyState;

    ORVANE_HANDLERS(OnCurrencyChanged)
};

// Adds the amount of energy spent, not the number of times; amounts of zero or less are ignored.
class SpendEnergyKeysQuestProgressController final
    : public QuestProgressControllerBase<Rules::SpendEnergyKeysQuestParameters> {
public:
    using QuestProgressControllerBase::QuestProgressControllerBase;

private:
    void OnSpent(const Model::EnergyKeysSpendEvent& event);

    ORVANE_HANDLERS(OnSpent)
};

// Progress is the energy a repair took and not the repair itself: one that spent 15 adds 15.
class SpendRepairEnergyQuestProgressController final
    : public QuestProgressControllerBase<Rules::SpendRepairEnergyQuestParameters> {
public:
    using QuestProgressControllerBase::QuestProgressControllerBase;

private:
    void OnRepaired(const Model::ItemRepaired& event) { AddProgress(event.EnergySpent); }

    ORVANE_HANDLERS(OnRepaired)
};

} // namespace Orvane::Client::QuestProgress
