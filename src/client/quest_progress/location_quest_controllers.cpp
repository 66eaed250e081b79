/*
 * Counts kills, opened containers, interactions, visits and other deeds, mostly tied to where the
 * player is. The handlers filter an event by its kind, by the player's location and, for some
 * quests, by the location's tier, and then add one. Unit pack and location completion quests also
 * look at the location's progress on activation, because what they wait for may have happened
 * before they began to listen.
 */
#include "client/quest_progress/location_quest_controllers.h"

#include "client/death/life_status_controllers.h"
#include "rules/quests/quest_logic_utils.h"

namespace Orvane::Client::QuestProgress {
namespace {

using Model::InteractableObjectType;

// The weapon the player holds: the id of the item in the weapon slot of the worn preset, 0 with empty hands.
Core::WeaponId GetWornWeapon(const State::PlayerInventoryState& inventory) {
    const State::Slot slot = State::GetPresetSlot(inventory, State::PresetSlot::Weapon);
    // Tested before the slot is dereferenced below; an empty slot holds no item to take an id
    // from.
    if (State::IsEmpty(slot)) {
        return {};
    }
    return Core::WeaponId(slot->Id.Value);
}

} // namespace

KillUnitQuestProgressController::KillUnitQuestProgressController(
    Ref<Services::IQuestService> questService, Ref<State::QuestsState> questsState,
    Ref<State::PlayerLocationState> playerLocation, Ref<Model::IReputationRestrictionsProvider> restrictions,
    Ref<Rules::GlobalMapProvider> globalMap, Ref<Rules::UnitConfigRegistry> units,
    Ref<State::PlayerInventoryState> inventory)
    : TieredQuestProgressController(std::move(questService), std::move(questsState), std::move(playerLocation),
                                    std::move(restrictions), std::move(globalMap)),
      units(std::move(units)),
      inventory(std::move(inventory)) {}

void KillUnitQuestProgressController::OnUnitDead(const LifeCycle::UnitDeadEvent& event) {
    // Damage from the player's team is enough: neither the player's own share nor who struck last
    // is asked about here.
    if (!event.WasDamagedByPlayerTeam || !IsInLocations(QuestParameters.Locations) ||
        !IsTierSuitable(QuestParameters.LocationTiers)) {
        return;
    }
    if (!Rules::QuestLogicUtils::IsUnitSuitable(event.UnitId, QuestParameters.Units, QuestParameters.UnitTypes,
                                                *units)) {
        return;
    }
    // The weapon is read when the death is handled, so it is the one worn at that moment that
    // decides, even if another did the damage. An empty Weapons list accepts bare hands as well.
    if (Rules::IsEmptyOrContains(QuestParameters.Weapons, GetWornWeapon(*inventory))) {
        AddProgress(1);
    }
}

KillUnitPackQuestProgressController::KillUnitPackQuestProgressController(
    Ref<Services::IQuestService> questService, Ref<State::QuestsState> questsState,
    Ref<State::PlayerLocationState> playerLocation, Ref<Model::LocationProgressState> locationProgress)
    : LocatedQuestProgressController(std::move(questService), std::move(questsState), std::move(playerLocation)),
      locationProgress(std::move(locationProgress)) {}

// A pack killed before activation sends this controller no event, so the recorded kills are
// checked once here. Later kills arrive through OnUnitPackKilled.
void KillUnitPackQuestProgressController::OnActivated() {
    if (locationProgress->KilledUnitPacks.Contains(QuestParameters.UnitPackPersistentId) &&
        IsAtLocation(QuestParameters.LocationId)) {
        AddProgress(1);
    }
}

void KillUnitPackQuestProgressController::OnUnitPackKilled(const Model::LocationProgressUnitPackKilledEvent& event) {
    // The location is tested along with the pack id, so a matching id counts nothing while the
    // player is elsewhere.
    if (event.UnitPackId == QuestParameters.UnitPackPersistentId && IsAtLocation(QuestParameters.LocationId)) {
        AddProgress(1);
    }
}

void MineQuestProgressController::OnMineInteracted(const Model::MineContainerInteracted& event) {
    if (IsInLocations(QuestParameters.Locations) &&
        Rules::IsEmptyOrContains(QuestParameters.Generators, event.GeneratorId) &&
        IsTierSuitable(QuestParameters.LocationTiers)) {
        AddProgress(1);
    }
}

void OpenContainerQuestProgressController::OnContainerOpened(const Model::ContainerOpenedEvent& event) {
    // Containers and unit containers share one event, and Type splits them: this controller leaves
    // UnitContainer to the next one, so a single opening can't advance both kinds of quest.
    if (event.Type == InteractableObjectType::Container && IsInLocations(QuestParameters.Locations) &&
        IsTierSuitable(QuestParameters.LocationTiers)) {
        AddProgress(1);
    }
}

void InteractUnitContainerQuestProgressController::OnContainerOpened(const Model::ContainerOpenedEvent& event) {
    // Unlike the Container quest, this one puts no condition on the location's tier.
    if (event.Type == InteractableObjectType::UnitContainer && IsInLocations(QuestParameters.Locations)) {
        AddProgress(1);
    }
}

void InteractFinalLocationChestQuestProgressController::OnRewardCollected(const State::LocationRewardCollectedEvent&) {
    // The event's contents aren't read: where the player stands when the reward is collected
    // decides whether it counts.
    if (IsAtLocation(QuestParameters.LocationId)) {
        AddProgress(1);
    }
}

void InteractTerminalQuestProgressController::OnObjectInteracted(const Battle::ObjectInteractedEvent& event) {
    // What counts here is an interaction with a DungeonGate object; other object types pass
    // through this same event and are ignored.
    if (event.ObjectType == InteractableObjectType::DungeonGate && IsInLocations(QuestParameters.Locations)) {
        AddProgress(1);
    }
}

void InteractQuestObjectController::OnObjectInteracted(const Battle::ObjectInteractedEvent& event) {
    // An event without a quest object id is matched as the default id, so a quest with an empty
    // QuestObjects list still counts it.
    if (event.ObjectType == InteractableObjectType::QuestObject && IsAtLocation(QuestParameters.LocationId) &&
        Rules::IsEmptyOrContains(QuestParameters.QuestObjects, event.QuestObjectId.value_or(Core::QuestObjectId()))) {
        AddProgress(1);
    }
}

void InteractNpcQuestProgressController::OnObjectInteracted(const Battle::ObjectInteractedEvent& event) {
    // As with quest objects, a missing npc id falls back to the default one. The type is tested
    // first, so the fallback matters just for events of type Npc.
    if (event.ObjectType == InteractableObjectType::Npc && IsAtLocation(QuestParameters.LocationId) &&
        Rules::MatchesOrUnspecified(QuestParameters.NpcId, event.NpcId.value_or(Core::NpcId()))) {
        AddProgress(1);
    }
}

void VisitLocationQuestProgressController::CountIfInLocations() {
    if (IsInLocations(QuestParameters.Locations)) {
        AddProgress(1);
    }
}

CompleteLocationQuestProgressController::CompleteLocationQuestProgressController(
    Ref<Services::IQuestService> questService, Ref<State::QuestsState> questsState,
    Ref<State::PlayerLocationState> playerLocation, Ref<Model::IReputationRestrictionsProvider> restrictions,
    Ref<Rules::GlobalMapProvider> globalMap, Ref<Model::LocationProgressState> locationProgress)
    : TieredQuestProgressController(std::move(questService), std::move(questsState), std::move(playerLocation),
                                    std::move(restrictions), std::move(globalMap)),
      locationProgress(std::move(locationProgress)) {}

void CompleteLocationQuestProgressController::OnActivated() {
    // A location completed before this quest became active is counted here, as the change event
    // for it has already gone by.
    if (locationProgress->LocationCompleted) {
        CountIfHere();
    }
}

void CompleteLocationQuestProgressController::OnCompleteStateChanged(
    const Model::LocationCompleteStateChangedEvent& event) {
    // The event also reports a location that stops being complete, which must not add progress.
    if (event.IsCompleted) {
        CountIfHere();
    }
}

// Shared by activation and the change event, so both apply the same location and tier filters.
void CompleteLocationQuestProgressController::CountIfHere() {
    if (IsInLocations(QuestParameters.Locations) && IsTierSuitable(QuestParameters.LocationTiers)) {
        AddProgress(1);
    }
}

void EnterZoneQuestProgressController::OnPlayerEnteredZone(const Model::PlayerEnteredZoneEvent& event) {
    // The zone id alone decides; the player's location isn't checked, and entering again adds one
    // more.
    if (event.Id == QuestParameters.ZoneId) {
        AddProgress(1);
    }
}

void SpendItemsQuestProgressController::OnSpendItemsCompleted(const Model::SpendItemsCompletedEvent& event) {
    // The event is addressed to one quest, so other quests of this kind ignore it. It adds one for
    // the finished spending, however many items that took.
    if (event.QuestId == QuestId) {
        AddProgress(1);
    }
}

void ShowDialogueQuestProgressController::OnDialogueChanged(const Model::NpcDialogueChangedEvent& event) {
    // The null test has to come first, since a dialogue change can arrive without parameters and
    // the npc is read through them.
    if (!event.Parameters || event.Parameters->NpcId != QuestParameters.NpcId) {
        return;
    }
    const std::vector<Core::DialogueId>& dialogues = event.Parameters->DialogueIds;
    // The quest's dialogue may stand anywhere in the list, and one match adds one even if the id
    // is repeated.
    if (std::ranges::find(dialogues, QuestParameters.DialogueId) != dialogues.end()) {
        AddProgress(1);
    }
}

void StartFastPartySearchQuestProgressController::OnMatchMakingOperation(
    const Model::IMatchMakingOperation& operation) {
    // Reacts to the operation's search type alone, so its outcome plays no part here.
    if (operation.MatchMakingSearchType() == Rules::MatchMakingSearchType::FastParty) {
        AddProgress(1);
    }
}

} // namespace Orvane::Client::QuestProgress
