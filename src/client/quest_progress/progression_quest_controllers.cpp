/*
 * Works out progress for quests that depend on the player's equipment, shops, reputation, classes,
 * worn items and location ranks. Most controllers read a whole state and report an absolute value,
 * and an event then either triggers the same calculation or brings the new value with it. The
 * choice of call matters: RaiseProgress is for values that must not fall, SetProgress for values
 * followed in both directions, and AddProgress for single gains. QuestParameters supplies the
 * filters, several of which admit everything when left unspecified.
 */
#include "client/quest_progress/progression_quest_controllers.h"

#include "rules/battle/weapon_preset.h"
#include "rules/items/equipment_item_registry.h"
#include "rules/items/inventory_utils.h"
#include "rules/reputation/reputation_restriction_service.h"

namespace Orvane::Client::QuestProgress {
namespace {

// Several instances can share one equipment id, so the map keeps the highest tier of each.
// Instances of one id at tiers 2 and 4 leave 4, whichever is met first; an empty state gives an
// empty map.
OrderedMap<Core::EquipmentId, int> GetMaxEquipmentLevel(const State::EquipmentsState& state) {
    OrderedMap<Core::EquipmentId, int> tiers;
    for (const auto& [instanceId, equipment] : state.Equipments) {
        const Core::EquipmentId id = Rules::EquipmentItemRegistryUtils::GetEquipmentId(equipment);
        // An id not met before starts from 0. The cast gives std::max two arguments of the same
        // type, which it needs to deduce its template parameter.
        tiers.Set(id, std::max(tiers.GetOrDefault(id, 0), static_cast<int>(equipment.Tier)));
    }
    return tiers;
}

} // namespace

// The location goes to the base, which answers IsAtLocation; only the equipment state is kept
// here.
RepairEquipmentQuestProgressController::RepairEquipmentQuestProgressController(
    Ref<Services::IQuestService> questService, Ref<State::QuestsState> questsState,
    Ref<State::PlayerLocationState> playerLocation, Ref<State::EquipmentsState> equipments)
    : LocatedQuestProgressController(std::move(questService), std::move(questsState), std::move(playerLocation)),
      equipments(std::move(equipments)) {}

// Exclusion goes by instance and the match by equipment id. An excluded instance fails even if its
// id is the wanted one, while other instances of that id still pass. A quest with no equipment id
// accepts any that is not excluded.
bool RepairEquipmentQuestProgressController::IsSuitable(int instanceId, const State::EquipmentState& equipment) const {
    const std::vector<int>& excluded = QuestParameters.ExcludedInstanceIds;
    if (!excluded.empty() && std::ranges::find(excluded, instanceId) != excluded.end()) {
        return false;
    }
    return Rules::MatchesOrUnspecified(QuestParameters.EquipmentId,
                                       Rules::EquipmentItemRegistryUtils::GetEquipmentId(equipment));
}

// Counts all suitable equipment that is repaired now, without asking where it was repaired. Since
// the count is absolute and only raises, running this again does not count an item twice: with
// progress at 3, a count of 2 changes nothing.
void RepairEquipmentQuestProgressController::RaiseToRepaired() {
    int repaired = 0;
    for (const auto& [instanceId, equipment] : equipments->Equipments) {
        if (equipment.IsRepaired && IsSuitable(instanceId, equipment)) {
            ++repaired;
        }
    }
    RaiseProgress(repaired);
}

// Handles one repair as it happens and, unlike the recount, requires the player to be at the
// quest's location. The event identifies the container only, so the equipment is looked up; an id
// that is not in the state is ignored.
void RepairEquipmentQuestProgressController::OnRepaired(const State::EquipmentRepairedEvent& event) {
    const State::EquipmentState* equipment = equipments->Equipments.Find(event.ContainerId);
    if (equipment && IsAtLocation(QuestParameters.LocationId) && IsSuitable(event.ContainerId, *equipment)) {
        AddProgress(1);
    }
}

UpgradeEquipmentQuestProgressController::UpgradeEquipmentQuestProgressController(
    Ref<Services::IQuestService> questService, Ref<State::QuestsState> questsState,
    Ref<State::EquipmentsState> equipments)
    : QuestProgressControllerBase(std::move(questService), std::move(questsState)), equipments(std::move(equipments)) {}

// The order matters: CalculateInitialProgress reads the map and not the equipment state, so the
// map has to be rebuilt first or the progress would come from old tiers.
void UpgradeEquipmentQuestProgressController::OnActivated() {
    equipmentToMaxTierMap = GetMaxEquipmentLevel(*equipments);
    CalculateInitialProgress();
}

// Offers each known equipment; TryProgress drops the ones the quest does not ask for. With an
// empty map nothing is reported.
void UpgradeEquipmentQuestProgressController::CalculateInitialProgress() {
    for (const auto& [id, tier] : equipmentToMaxTierMap) {
        TryProgress(id, tier);
    }
}

// Only refreshes the map. Progress from a new tier is raised by OnTierChanged, which does not use
// the map.
void UpgradeEquipmentQuestProgressController::OnEquipmentsChanged(const StateChanged<State::EquipmentsState>&) {
    equipmentToMaxTierMap = GetMaxEquipmentLevel(*equipments);
}

// The state is needed only to turn the container id into an equipment id; the tier comes from the
// event.
void UpgradeEquipmentQuestProgressController::OnTierChanged(const State::EquipmentTierChangedEvent& event) {
    if (const State::EquipmentState* equipment = equipments->Equipments.Find(event.ContainerId)) {
        TryProgress(Rules::EquipmentItemRegistryUtils::GetEquipmentId(*equipment), event.Tier);
    }
}

// The tier itself is the progress: tier 3 raises it to 3, and a second instance of the same
// equipment at tier 2 then leaves it there.
void UpgradeEquipmentQuestProgressController::TryProgress(Core::EquipmentId id, int tier) {
    if (id == QuestParameters.EquipmentId) {
        RaiseProgress(tier);
    }
}

UpgradeNpcShopQuestProgressController::UpgradeNpcShopQuestProgressController(
    Ref<Services::IQuestService> questService, Ref<State::QuestsState> questsState, Ref<State::TutorialState> tutorial,
    Ref<Model::IReputationRestrictionsProvider> reputation,
    Ref<Rules::ITutorialQuestChainRestrictionProvider> tutorialRestrictions)
    : QuestProgressControllerBase(std::move(questService), std::move(questsState)),
      tutorial(std::move(tutorial)),
      reputation(std::move(reputation)),
      tutorialRestrictions(std::move(tutorialRestrictions)) {}

// Only the quest's own shop can raise it, so only that shop's tier is worked out.
void UpgradeNpcShopQuestProgressController::CalculateInitialProgress() {
    const Core::NpcShopId shop = QuestParameters.NpcShopId;
    TryProgress(shop, Rules::NpcShopTierUtils::GetNpcShopTier(shop, *tutorial, *reputation, *tutorialRestrictions));
}

// One unpacking can upgrade several shops, so each is offered in turn. If the quest's shop is
// listed at tiers 2 and 3, progress ends at 3 in either order, because it is only raised.
void UpgradeNpcShopQuestProgressController::OnShopsUpgraded(const Model::NpcShopUpgradesUnpacked& event) {
    for (const Rules::NpcShopUpgrade& upgrade : event.UpgradedNpcShops) {
        TryProgress(upgrade.ShopId, upgrade.Tier);
    }
}

void UpgradeNpcShopQuestProgressController::TryProgress(Core::NpcShopId shop, int tier) {
    if (shop == QuestParameters.NpcShopId) {
        RaiseProgress(tier);
    }
}

GetReputationLevelQuestProgressController::GetReputationLevelQuestProgressController(
    Ref<Services::IQuestService> questService, Ref<State::QuestsState> questsState, Ref<State::DiariesState> diaries,
    Ref<Configuration::FractionRegistry> fractions, Ref<Rules::DiaryRegistry> diaryRegistry)
    : QuestProgressControllerBase(std::move(questService), std::move(questsState)),
      diaries(std::move(diaries)),
      fractions(std::move(fractions)),
      diaryRegistry(std::move(diaryRegistry)) {}

// Adds up the reputation levels of the matching fractions. With no fraction specified, levels 3, 0
// and 2 give 5; with one specified, only its level counts.
void GetReputationLevelQuestProgressController::Update() {
    int sum = 0;
    for (const auto& [fraction, entry] : *fractions) {
        if (!Rules::MatchesOrUnspecified(QuestParameters.FractionId, fraction)) {
            continue;
        }
        const int level = Rules::GetReputationLevel(*diaries, fraction, *diaryRegistry);
        // A level of zero or below is left out, so a negative result could not reduce what the
        // other fractions give.
        if (level > 0) {
            sum += level;
        }
    }
    RaiseProgress(sum);
}

// Sums the ranks gained above the first: opened classes at ranks 1, 3 and 4 give 0 + 2 + 3 = 5, so
// opening a class adds nothing by itself. The walk goes over the configured classes, so a rank
// kept for a class without a config is not counted.
int GetSumClassRankQuestProgressController::ComputeValue() const {
    int sum = 0;
    for (const auto& [id, entry] : *classConfigs) {
        // Checked before At, which is then asked only for a class that has a rank.
        if (IsOpened(id)) {
            sum += classes->ClassRanks.At(id) - 1;
        }
    }
    return sum;
}

// Counts classes, not ranks: with MinRank 3, opened classes at ranks 2, 3 and 5 give 2. An empty
// ClassIds list admits any class. IsOpened has to stay first in the condition, since the later At
// relies on the class having a rank.
int GetAnyClassesRankQuestProgressController::ComputeValue() const {
    int count = 0;
    for (const auto& [id, entry] : *classConfigs) {
        if (IsOpened(id) && Rules::IsEmptyOrContains(QuestParameters.ClassIds, id) &&
            classes->ClassRanks.At(id) >= QuestParameters.MinRank) {
            ++count;
        }
    }
    return count;
}

GetSumClassLevelQuestProgressController::GetSumClassLevelQuestProgressController(
    Ref<Services::IQuestService> questService, Ref<State::QuestsState> questsState,
    Ref<State::PlayerClassState> classes, Ref<Rules::ClassConfigRegistry> classConfigs,
    Ref<Rules::ClassMulticlassPairRegistry> multiclassPairs)
    : ClassQuestProgressController(std::move(questService), std::move(questsState), std::move(classes),
                                   std::move(classConfigs)),
      multiclassPairs(std::move(multiclassPairs)) {}

// Counts the classes that reached the level and does not add levels up: with RequiredLevel 10,
// suitable opened classes at levels 10, 14 and 9 give 2.
int GetSumClassLevelQuestProgressController::ComputeValue() const {
    int count = 0;
    for (const auto& [id, entry] : *classConfigs) {
        // A class is a multiclass if it is a key in the pair registry, and default otherwise, so
        // it has exactly one type here.
        const Rules::ClassType type =
            multiclassPairs->ContainsKey(id) ? Rules::ClassType::Multiclass : Rules::ClassType::Default;
        // ClassTypes is a set of bits. A quest with both bits set accepts both types; one with
        // neither accepts no class and stays at 0.
        const bool suitable = (static_cast<int>(QuestParameters.ClassTypes) & static_cast<int>(type)) != 0;
        // An opened class with no stored level is taken as level 1, so it still meets a
        // RequiredLevel of 1.
        if (IsOpened(id) && suitable && classes->ClassLevels.GetOrDefault(id, 1) >= QuestParameters.RequiredLevel) {
            ++count;
        }
    }
    return count;
}

// Progress is the experience itself: gains of 120 and then 80 add 200. A total of zero or less is
// ignored, so a loss never takes progress back, and a required class of value 0 stands for any
// class.
void ObtainClassExperienceQuestProgressController::OnExperienceChanged(
    const State::PlayerClassLevelExperienceChangedEvent& event) {
    const Core::ClassId required = QuestParameters.RequiredClass;
    if (event.TotalAddedExperience > 0 && (required.Value == 0 || required == event.ClassId)) {
        AddProgress(event.TotalAddedExperience);
    }
}

// The armour set registry is used only here, to look up the naked set, and is not kept; it must
// already contain that set when the controller is built.
WearItemsWithRankQuestProgressController::WearItemsWithRankQuestProgressController(
    Ref<Services::IQuestService> questService, Ref<State::QuestsState> questsState,
    Ref<State::PlayerInventoryState> inventory, Ref<Configuration::ItemRegistry> items,
    Ref<Rules::ItemModifierElementalRegistry> elementals, Ref<Rules::ArmorSetRegistry> armorSets)
    : QuestProgressControllerBase(std::move(questService), std::move(questsState)),
      inventory(std::move(inventory)),
      items(std::move(items)),
      elementals(std::move(elementals)),
      defaultSet(armorSets->Get(Rules::ArmorSetUtility::NakedSetId)) {}

void WearItemsWithRankQuestProgressController::Update() {
    SetProgress(CountWorn());
}

// Type is a set of bits choosing weapons, armour or both. Two weapon slots and four armour slots
// are examined and each adds 0 or 1, so the result lies between 0 and 6.
int WearItemsWithRankQuestProgressController::CountWorn() const {
    const auto type = static_cast<int>(QuestParameters.Type);
    int count = 0;
    if (type & static_cast<int>(Rules::PresetItemsType::Weapon)) {
        const Rules::WeaponPreset weapons = Rules::InventoryUtils::GetWeaponPreset(*inventory, *items, *elementals);
        for (const Rules::WeaponSlot& weapon : {weapons.Weapon1, weapons.Weapon2}) {
            // Empty hands have a weapon id of their own, so a bare slot has to be told apart by
            // that id before it is counted.
            if (weapon.Id != Rules::WeaponIdUtils::EmptyHandsWeaponId) {
                count += CountItem(Core::ItemId(weapon.Id.Value), weapon.Rank, weapon.Rarity);
            }
        }
    }
    if (type & static_cast<int>(Rules::PresetItemsType::Armor)) {
        // The preset is built with the naked set, and each slot is then compared with that set's
        // piece for the same slot: equal ids mean that nothing is worn there.
        const Rules::ArmorPreset armor = Rules::InventoryUtils::GetPreset(*inventory, defaultSet, *items);
        const std::pair<Rules::ArmorSlot, Core::ArmorId> slots[]{{armor.Helmet, defaultSet.Helmet},
                                                                 {armor.Boots, defaultSet.Boots},
                                                                 {armor.Pants, defaultSet.Pants},
                                                                 {armor.Body, defaultSet.Body}};
        for (const auto& [slot, naked] : slots) {
            if (slot.Id != naked) {
                count += CountItem(Core::ItemId(slot.Id.Value), slot.Rank, slot.Rarity);
            }
        }
    }
    return count;
}

// Gives 1 for an item that fits and 0 otherwise. An item missing from the registry gives 0 even
// when the quest has no restrictions. Restrictions are alternatives: one that is met in full is
// enough, and returning at once keeps an item that meets two of them from counting twice.
int WearItemsWithRankQuestProgressController::CountItem(Core::ItemId id, std::uint16_t rank,
                                                        std::uint16_t rarity) const {
    const Configuration::ItemEntry* entry = items->TryGet(id);
    if (!entry) {
        return 0;
    }
    const std::vector<Rules::ItemRankRestriction>& restrictions = QuestParameters.RankRestrictions;
    if (restrictions.empty()) {
        return 1;
    }
    for (const Rules::ItemRankRestriction& restriction : restrictions) {
        // Tier and rank are minimums, while rarity must be equal. With required tier 3, minimum
        // rank 5 and no rarity, an item of tier 4 and rank 5 fits, but one of tier 4 and rank 4
        // does not. An unset tier or rarity is not tested.
        const bool tier = !restriction.RequiredItemTier || entry->Tier >= *restriction.RequiredItemTier;
        const bool rarityMatches =
            !restriction.RequiredRarity || rarity == static_cast<std::uint16_t>(restriction.RequiredRarity->RarityType);
        if (tier && rarityMatches && rank >= restriction.RequiredMinRank) {
            return 1;
        }
    }
    return 0;
}

GetLocationRankQuestProgressController::GetLocationRankQuestProgressController(
    Ref<Services::IQuestService> questService, Ref<State::QuestsState> questsState,
    Ref<Rules::IGlobalMapNodeDataProvider> nodeData)
    : QuestProgressControllerBase(std::move(questService), std::move(questsState)), nodeData(std::move(nodeData)) {}

// The provider returns tier and rank as a pair; only the second part, the rank, becomes progress.
void GetLocationRankQuestProgressController::SetToOpenedRank() {
    SetProgress(nodeData->GetOpenedLocationTierAndRank(QuestParameters.GlobalMapNodeId).second);
}

// Uses the rank carried by the event instead of asking the provider again. Changes of other nodes
// are ignored, and a lower rank lowers progress.
void GetLocationRankQuestProgressController::OnRankChanged(const Model::GlobalMapNodeRankChange& event) {
    if (event.NodeId == QuestParameters.GlobalMapNodeId) {
        SetProgress(event.Rank);
    }
}

} // namespace Orvane::Client::QuestProgress
