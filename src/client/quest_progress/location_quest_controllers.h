/*
 * Declares controllers that turn what happens in a location, such as a kill, an opened container,
 * a loaded scene or a shown dialogue, into quest progress. Each class binds a base template to the
 * parameter type of its quest and lists its event method in ORVANE_HANDLERS, so control enters
 * through the event that method takes. The base decides what a controller has to judge by: the
 * plain one is built from the quest service and the quests state, the located one adds the
 * player's location, and tiered controllers that spell out their constructor also take reputation
 * restrictions and the global map. Controllers that need nothing further inherit their base's
 * constructors.
 */
#pragma once

#include "battle/client/interaction/interaction_events.h"
#include "client/quest_progress/tiered_quest_progress_controller.h"
#include "model/flow/flow_events.h"
#include "model/items/loot_container_providers.h"
#include "model/locations/location_progress_state.h"
#include "model/match/match_making_operation.h"
#include "model/npcs/npc_dialogue_state.h"
#include "model/quests/quest_events.h"
#include "model/quests/quest_objects.h"
#include "rules/quests/item_quest_parameters.h"
#include "rules/quests/world_quest_parameters.h"
#include "rules/units/unit_config_registry.h"
#include "state/inventory/player_inventory_state.h"
#include "state/locations/location_rewards_state.h"

namespace Orvane::Client::LifeCycle {
// Declared only by name because OnUnitDead takes it by reference; code that reads its fields needs
// the full definition.
struct UnitDeadEvent;
}

// The quests that count what the player does in a location.
namespace Orvane::Client::QuestProgress {

// Needs more than its tiered base is given, hence the constructor of its own: the unit registry
// and the inventory are kept so that they can be consulted when a kill arrives.
class KillUnitQuestProgressController final : public TieredQuestProgressController<Rules::KillUnitQuestParameters> {
public:
    KillUnitQuestProgressController(Ref<Services::IQuestService> questService, Ref<State::QuestsState> questsState,
                                    Ref<State::PlayerLocationState> playerLocation,
                                    Ref<Model::IReputationRestrictionsProvider> restrictions,
                                    Ref<Rules::GlobalMapProvider> globalMap, Ref<Rules::UnitConfigRegistry> units,
                                    Ref<State::PlayerInventoryState> inventory);

private:
    void OnUnitDead(const LifeCycle::UnitDeadEvent& event);

    Ref<Rules::UnitConfigRegistry> units;
    Ref<State::PlayerInventoryState> inventory;

    // An event method is both declared above and named in this list; a new one needs both steps,
    // as in each class below.
    ORVANE_HANDLERS(OnUnitDead)
};

// Located but not tiered, so its constructor takes neither reputation restrictions nor the global
// map. It holds the location's progress state as well as listening for its pack event, and has an
// activation step besides the event handler.
class KillUnitPackQuestProgressController final
    : public LocatedQuestProgressController<Rules::KillUnitPackQuestParameters> {
public:
    KillUnitPackQuestProgressController(Ref<Services::IQuestService> questService, Ref<State::QuestsState> questsState,
                                        Ref<State::PlayerLocationState> playerLocation,
                                        Ref<Model::LocationProgressState> locationProgress);

private:
    void OnActivated() override;
    void OnUnitPackKilled(const Model::LocationProgressUnitPackKilledEvent& event);

    Ref<Model::LocationProgressState> locationProgress;

    ORVANE_HANDLERS(OnUnitPackKilled)
};

// Mines are reported by an event of their own, so this controller does not hear the
// ContainerOpenedEvent that the two container controllers below share.
class MineQuestProgressController final : public TieredQuestProgressController<Rules::MineQuestParameters> {
public:
    using TieredQuestProgressController::TieredQuestProgressController;

private:
    void OnMineInteracted(const Model::MineContainerInteracted& event);

    ORVANE_HANDLERS(OnMineInteracted)
};

// Takes the same event type as InteractUnitContainerQuestProgressController. The two differ in
// base and parameters, so one opened container can concern quests of both kinds, and a change to
// the event touches both handlers.
class OpenContainerQuestProgressController final
    : public TieredQuestProgressController<Rules::OpenContainerQuestParameters> {
public:
    using TieredQuestProgressController::TieredQuestProgressController;

private:
    void OnContainerOpened(const Model::ContainerOpenedEvent& event);

    ORVANE_HANDLERS(OnContainerOpened)
};

// Restricted by location but not by tier, unlike the container controller above.
class InteractUnitContainerQuestProgressController final
    : public LocatedQuestProgressController<Rules::InteractUnitContainerQuestParameters> {
public:
    using LocatedQuestProgressController::LocatedQuestProgressController;

private:
    void OnContainerOpened(const Model::ContainerOpenedEvent& event);

    ORVANE_HANDLERS(OnContainerOpened)
};

// Counts the final chest of a location; which chest and what it gave are not asked.
class InteractFinalLocationChestQuestProgressController final
    : public LocatedQuestProgressController<Rules::InteractFinalLocationChestQuestParameters> {
public:
    using LocatedQuestProgressController::LocatedQuestProgressController;

private:
    void OnRewardCollected(const State::LocationRewardCollectedEvent&);

    ORVANE_HANDLERS(OnRewardCollected)
};

// Counts any gate of the listed locations: the terminal is not asked.
class InteractTerminalQuestProgressController final
    : public LocatedQuestProgressController<Rules::InteractTerminalQuestParameters> {
public:
    using LocatedQuestProgressController::LocatedQuestProgressController;

private:
    // The same event type is handled by the quest object and NPC controllers below, so its arrival
    // alone does not say that a terminal was used.
    void OnObjectInteracted(const Battle::ObjectInteractedEvent& event);

    ORVANE_HANDLERS(OnObjectInteracted)
};

// Shares ObjectInteractedEvent with the terminal and NPC controllers; what sets it apart is its
// parameter type and the test made in its handler.
class InteractQuestObjectController final
    : public LocatedQuestProgressController<Rules::InteractQuestObjectQuestParameters> {
public:
    using LocatedQuestProgressController::LocatedQuestProgressController;

private:
    void OnObjectInteracted(const Battle::ObjectInteractedEvent& event);

    ORVANE_HANDLERS(OnObjectInteracted)
};

class InteractNpcQuestProgressController final
    : public LocatedQuestProgressController<Rules::InteractNpcQuestParameters> {
public:
    using LocatedQuestProgressController::LocatedQuestProgressController;

private:
    void OnObjectInteracted(const Battle::ObjectInteractedEvent& event);

    ORVANE_HANDLERS(OnObjectInteracted)
};

// Counts a scene that finished loading in one of its locations, and the location the player stands in when the quest
// first counts.
class VisitLocationQuestProgressController final
    : public LocatedQuestProgressController<Rules::VisitLocationQuestParameters> {
public:
    using LocatedQuestProgressController::LocatedQuestProgressController;

    // A player who already stands in a listed location may have no further load to wait for, so
    // the first calculation makes the same check as a finished load.
    void CalculateInitialProgress() override { CountIfInLocations(); }

private:
    // The event's content is not read: it only says when to look, and the check works from what
    // the controller itself holds.
    void OnLoadCompleted(const Model::LoadCompleted&) { CountIfInLocations(); }
    void CountIfInLocations();

    ORVANE_HANDLERS(OnLoadCompleted)
};

// A location that is already complete when the quest begins to count in it counts at once, in each scene anew.
class CompleteLocationQuestProgressController final
    : public TieredQuestProgressController<Rules::CompleteLocationParameters> {
public:
    CompleteLocationQuestProgressController(Ref<Services::IQuestService> questService,
                                            Ref<State::QuestsState> questsState,
                                            Ref<State::PlayerLocationState> playerLocation,
                                            Ref<Model::IReputationRestrictionsProvider> restrictions,
                                            Ref<Rules::GlobalMapProvider> globalMap,
                                            Ref<Model::LocationProgressState> locationProgress);

private:
    // Covers completion that came before activation, while OnCompleteStateChanged covers
    // completion that comes later; dropping either would lose one of the two orders.
    void OnActivated() override;
    void OnCompleteStateChanged(const Model::LocationCompleteStateChangedEvent& event);
    // Takes no event, so it has to judge by the held progress state and the player's location.
    void CountIfHere();

    // Kept because an earlier completion can only be read from state; its event has already gone
    // by.
    Ref<Model::LocationProgressState> locationProgress;

    ORVANE_HANDLERS(OnCompleteStateChanged)
};

// The plain base is given no player location, so the handler has the event and the quest's
// parameters to recognise the zone by.
class EnterZoneQuestProgressController final : public QuestProgressControllerBase<Rules::EnterZoneQuestParameters> {
public:
    using QuestProgressControllerBase::QuestProgressControllerBase;

private:
    void OnPlayerEnteredZone(const Model::PlayerEnteredZoneEvent& event);

    ORVANE_HANDLERS(OnPlayerEnteredZone)
};

// Independent of location and tier as far as its base goes: the plain base supplies only the quest
// service and the quests state.
class SpendItemsQuestProgressController final : public QuestProgressControllerBase<Rules::SpendItemsQuestParameters> {
public:
    using QuestProgressControllerBase::QuestProgressControllerBase;

private:
    void OnSpendItemsCompleted(const Model::SpendItemsCompletedEvent& event);

    ORVANE_HANDLERS(OnSpendItemsCompleted)
};

// Counts a dialogue of the quest's NPC being shown; where it is shown is not asked.
class ShowDialogueQuestProgressController final
    : public QuestProgressControllerBase<Rules::ShowDialogueQuestParameters> {
public:
    using QuestProgressControllerBase::QuestProgressControllerBase;

private:
    void OnDialogueChanged(const Model::NpcDialogueChangedEvent& event);

    ORVANE_HANDLERS(OnDialogueChanged)
};

// Listens to an abstract operation instead of a plain event structure. The parameter's type does
// not tell which operation it is, so that has to be found from the object itself.
class StartFastPartySearchQuestProgressController final
    : public QuestProgressControllerBase<Rules::StartFastPartySearchQuestParameters> {
public:
    using QuestProgressControllerBase::QuestProgressControllerBase;

private:
    void OnMatchMakingOperation(const Model::IMatchMakingOperation& operation);

    ORVANE_HANDLERS(OnMatchMakingOperation)
};

} // namespace Orvane::Client::QuestProgress
