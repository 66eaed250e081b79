/*
 * Declares controllers that derive quest progress from stored player state, with a few that add up
 * events instead. A state-based controller holds references to what it reads, calculates a
 * starting value, and then follows changes through the methods listed in ORVANE_HANDLERS. Three of
 * the class quests share ClassQuestProgressController, which decides when to recalculate and
 * leaves each of them only the formula in ComputeValue. The experience and battle pass controllers
 * hold no state of their own and add to progress as their events arrive.
 */
#pragma once

#include <utility>

#include "client/quest_progress/quest_progress_controller_base.h"
#include "configuration/core/core_registries.h"
#include "configuration/core/item_registry.h"
#include "model/battle_pass/battle_pass_events.h"
#include "model/global_map/node_rank_change.h"
#include "model/goods_packs/unpacked_events.h"
#include "model/reputation/restrictions_provider_interface.h"
#include "rules/classes/class_config_registry.h"
#include "rules/client_core/multiclass_registries.h"
#include "rules/diaries/diary_registry.h"
#include "rules/global_map/node_data.h"
#include "rules/items/armor_set_registry.h"
#include "rules/items/item_modifier_registries.h"
#include "rules/quests/item_quest_parameters.h"
#include "rules/quests/progression_quest_parameters.h"
#include "rules/quests/tutorial_quest_chain_restrictions.h"
#include "state/classes/player_class_progress_state.h"
#include "state/classes/player_class_state.h"
#include "state/diaries/diaries_state.h"
#include "state/equipment/equipments_state.h"
#include "state/inventory/player_inventory_state.h"
#include "state/tutorial/tutorial_state.h"

// The quests whose progress mirrors how far the player has come: it is worked out again and only ever raised, unless
// a quest says otherwise.
namespace Orvane::Client::QuestProgress {

// Combines two sources: a recount of what is already repaired, and single repairs reported by
// events. Only the second is tied to the quest's location.
class RepairEquipmentQuestProgressController final
    : public LocatedQuestProgressController<Rules::RepairEquipmentQuestParameters> {
public:
    RepairEquipmentQuestProgressController(Ref<Services::IQuestService> questService,
                                           Ref<State::QuestsState> questsState,
                                           Ref<State::PlayerLocationState> playerLocation,
                                           Ref<State::EquipmentsState> equipments);

    // The first calculation and the activation run the same recount, so either can come first, and
    // running both gives the same result as running one.
    void CalculateInitialProgress() override { RaiseToRepaired(); }

private:
    void OnActivated() override { RaiseToRepaired(); }
    void OnRepaired(const State::EquipmentRepairedEvent& event);
    bool IsSuitable(int instanceId, const State::EquipmentState& equipment) const;
    void RaiseToRepaired();

    Ref<State::EquipmentsState> equipments;

    ORVANE_HANDLERS(OnRepaired)
};

// Tracks the tier of one equipment id. A change of the equipment state and a change of tier arrive
// separately: the first refreshes the cached tiers, the second raises progress.
class UpgradeEquipmentQuestProgressController final
    : public QuestProgressControllerBase<Rules::UpgradeEquipmentParameters> {
public:
    UpgradeEquipmentQuestProgressController(Ref<Services::IQuestService> questService,
                                            Ref<State::QuestsState> questsState,
                                            Ref<State::EquipmentsState> equipments);

    void CalculateInitialProgress() override;

private:
    void OnActivated() override;
    void OnEquipmentsChanged(const StateChanged<State::EquipmentsState>&);
    void OnTierChanged(const State::EquipmentTierChangedEvent& event);
    // Both the cached tiers and the tier events pass through here, so the equipment filter is kept
    // in one place.
    void TryProgress(Core::EquipmentId id, int tier);

    Ref<State::EquipmentsState> equipments;
    // The highest tier for each equipment id, rebuilt as a whole at activation and at each
    // equipment change, never patched. It is empty until the first of these, and a calculation
    // made before then raises nothing.
    OrderedMap<Core::EquipmentId, int> equipmentToMaxTierMap;

    ORVANE_HANDLERS(OnEquipmentsChanged, OnTierChanged)
};

// Has no activation step of its own, unlike most controllers here: the current tier is read in
// CalculateInitialProgress, and later tiers come from unpacked upgrades.
class UpgradeNpcShopQuestProgressController final
    : public QuestProgressControllerBase<Rules::UpgradeNpcShopParameters> {
public:
    UpgradeNpcShopQuestProgressController(Ref<Services::IQuestService> questService,
                                          Ref<State::QuestsState> questsState, Ref<State::TutorialState> tutorial,
                                          Ref<Model::IReputationRestrictionsProvider> reputation,
                                          Ref<Rules::ITutorialQuestChainRestrictionProvider> tutorialRestrictions);

    void CalculateInitialProgress() override;

private:
    void OnShopsUpgraded(const Model::NpcShopUpgradesUnpacked& event);
    // Takes any shop, since one unpacking may name shops that the quest does not ask for, and
    // drops those.
    void TryProgress(Core::NpcShopId shop, int tier);

    // This and the next two members serve only to work out the shop's current tier; upgrade events
    // bring their tier with them.
    Ref<State::TutorialState> tutorial;
    Ref<Model::IReputationRestrictionsProvider> reputation;
    Ref<Rules::ITutorialQuestChainRestrictionProvider> tutorialRestrictions;

    ORVANE_HANDLERS(OnShopsUpgraded)
};

// Keeps no running total. Each change of the diaries leads to a full new sum, so a missed or
// repeated notification cannot make the value drift.
class GetReputationLevelQuestProgressController final
    : public QuestProgressControllerBase<Rules::GetReputationLevelQuestParameters> {
public:
    GetReputationLevelQuestProgressController(Ref<Services::IQuestService> questService,
                                              Ref<State::QuestsState> questsState, Ref<State::DiariesState> diaries,
                                              Ref<Configuration::FractionRegistry> fractions,
                                              Ref<Rules::DiaryRegistry> diaryRegistry);

    void CalculateInitialProgress() override { Update(); }

private:
    void OnActivated() override { Update(); }
    // The event only signals that something changed; the levels are read from the held diaries.
    void OnDiariesChanged(const StateChanged<State::DiariesState>&) { Update(); }
    void Update();

    Ref<State::DiariesState> diaries;
    Ref<Configuration::FractionRegistry> fractions;
    Ref<Rules::DiaryRegistry> diaryRegistry;

    ORVANE_HANDLERS(OnDiariesChanged)
};

// What the class quests share: a value over the player's opened classes, worked out again at each change of the
// classes. A change can come without the event of its kind: signed in, the backend's copy of the classes replaces the
// client's, as after a diary's reward of experience.
template <class TParameters>
class ClassQuestProgressController : public QuestProgressControllerBase<TParameters> {
public:
    // Must not calculate progress here: ComputeValue is pure virtual, and the derived class that
    // supplies it is not yet built while this constructor runs.
    ClassQuestProgressController(Ref<Services::IQuestService> questService, Ref<State::QuestsState> questsState,
                                 Ref<State::PlayerClassState> classes, Ref<Rules::ClassConfigRegistry> classConfigs)
        : QuestProgressControllerBase<TParameters>(std::move(questService), std::move(questsState)),
          classes(std::move(classes)),
          classConfigs(std::move(classConfigs)) {}

    void CalculateInitialProgress() override { Update(); }

protected:
    // Must return the whole value and not the gain since the last call, because Update passes it
    // to RaiseProgress. An override that returned 1 for each change would leave progress at 1 for
    // good.
    virtual int ComputeValue() const = 0;
    // Whether the player has opened the class; ranks and levels count from 1.
    bool IsOpened(Core::ClassId id) const { return classes->ClassRanks.Contains(id); }

    // Open to derived classes because their ComputeValue reads the ranks, levels and configs
    // directly.
    Ref<State::PlayerClassState> classes;
    Ref<Rules::ClassConfigRegistry> classConfigs;

private:
    void OnActivated() override { Update(); }
    // The base class depends on the template parameter, so an unqualified RaiseProgress would not
    // be looked up in it; "this->" delays the lookup until the type is known.
    void Update() { this->RaiseProgress(ComputeValue()); }
    void OnClassesChanged(const StateChanged<State::PlayerClassState>&) { Update(); }

    // Listed once for the whole family: the derived class quests declare no handlers and supply
    // only the value.
    ORVANE_HANDLERS(OnClassesChanged)
};

// Needs nothing beyond the ranks and configs that the shared base holds, so it inherits the
// constructor.
class GetSumClassRankQuestProgressController final
    : public ClassQuestProgressController<Rules::GetSumClassRankQuestParameters> {
public:
    using ClassQuestProgressController::ClassQuestProgressController;

private:
    int ComputeValue() const override;
};

// Differs from the rank sum above in its unit: a class that reached the wanted rank adds one,
// however far beyond it has gone.
class GetAnyClassesRankQuestProgressController final
    : public ClassQuestProgressController<Rules::GetAnyClassesRankParameters> {
public:
    using ClassQuestProgressController::ClassQuestProgressController;

private:
    int ComputeValue() const override;
};

// The only one of the three class quests with a constructor of its own, because it has to tell
// multiclasses from default ones.
class GetSumClassLevelQuestProgressController final
    : public ClassQuestProgressController<Rules::GetSumClassLevelQuestParameters> {
public:
    GetSumClassLevelQuestProgressController(Ref<Services::IQuestService> questService,
                                            Ref<State::QuestsState> questsState, Ref<State::PlayerClassState> classes,
                                            Ref<Rules::ClassConfigRegistry> classConfigs,
                                            Ref<Rules::ClassMulticlassPairRegistry> multiclassPairs);

private:
    int ComputeValue() const override;

    // Asked only whether a class is a key in it; the paired entry is not read.
    Ref<Rules::ClassMulticlassPairRegistry> multiclassPairs;
};

// Adds up gains as they are reported and has no calculation from state, so experience gained while
// it is not listening is not made up for here. This is also why it does not use the shared class
// base, whose values are absolute.
class ObtainClassExperienceQuestProgressController final
    : public QuestProgressControllerBase<Rules::ObtainClassExperienceParameters> {
public:
    using QuestProgressControllerBase::QuestProgressControllerBase;

private:
    void OnExperienceChanged(const State::PlayerClassLevelExperienceChangedEvent& event);

    ORVANE_HANDLERS(OnExperienceChanged)
};

// Follows what the player wears, down as well as up.
class WearItemsWithRankQuestProgressController final
    : public QuestProgressControllerBase<Rules::WearPresetItemsWithRankQuestParameters> {
public:
    WearItemsWithRankQuestProgressController(Ref<Services::IQuestService> questService,
                                             Ref<State::QuestsState> questsState,
                                             Ref<State::PlayerInventoryState> inventory,
                                             Ref<Configuration::ItemRegistry> items,
                                             Ref<Rules::ItemModifierElementalRegistry> elementals,
                                             Ref<Rules::ArmorSetRegistry> armorSets);

    // The first calculation, the activation and each inventory change all lead to the same full
    // count, so no record of single items put on or taken off is needed.
    void CalculateInitialProgress() override { Update(); }

private:
    void OnActivated() override { Update(); }
    void OnInventoryChanged(const StateChanged<State::PlayerInventoryState>&) { Update(); }
    void Update();
    int CountWorn() const;
    // Answers for a single slot with 0 or 1, which lets CountWorn add the results directly.
    int CountItem(Core::ItemId id, std::uint16_t rank, std::uint16_t rarity) const;

    Ref<State::PlayerInventoryState> inventory;
    Ref<Configuration::ItemRegistry> items;
    Ref<Rules::ItemModifierElementalRegistry> elementals;
    // Held by value, not by reference to the registry. It serves both to build the armour preset
    // and to recognise empty slots, and the two uses have to agree on the same set.
    Rules::ArmorSetEntry defaultSet;

    ORVANE_HANDLERS(OnInventoryChanged)
};

// Each event adds exactly one, and its content is not read, so a single event counts once however
// many days lie behind it.
class EnterAtBattlePassNewDayQuestProgressController final
    : public QuestProgressControllerBase<Rules::EnterAtBattlePassNewDayQuestParameters> {
public:
    using QuestProgressControllerBase::QuestProgressControllerBase;

private:
    void OnNewDay(const Model::BattlePassDayChangedSinceLastEnterGameEvent&) { AddProgress(1); }

    ORVANE_HANDLERS(OnNewDay)
};

// Set to the rank of the node's opened location, whichever way it moved.
class GetLocationRankQuestProgressController final
    : public QuestProgressControllerBase<Rules::GetLocationRankQuestParameters> {
public:
    GetLocationRankQuestProgressController(Ref<Services::IQuestService> questService,
                                           Ref<State::QuestsState> questsState,
                                           Ref<Rules::IGlobalMapNodeDataProvider> nodeData);

    void CalculateInitialProgress() override { SetToOpenedRank(); }

private:
    void OnActivated() override { SetToOpenedRank(); }
    void OnRankChanged(const Model::GlobalMapNodeRankChange& event);
    // Reads the rank from the provider for the start, when there is no event to take it from;
    // OnRankChanged uses the event's rank instead.
    void SetToOpenedRank();

    Ref<Rules::IGlobalMapNodeDataProvider> nodeData;

    ORVANE_HANDLERS(OnRankChanged)
};

} // namespace Orvane::Client::QuestProgress
