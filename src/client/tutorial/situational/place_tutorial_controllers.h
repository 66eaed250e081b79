#pragma once

#include "client/tutorial/situational/situational_tutorial_controller.h"
#include "model/flow/load_operations_state.h"
#include "model/locations/location_progress_state.h"
#include "platform/scene/routine.h"

namespace Orvane::Model {
struct ActiveScreenChangedEvent;
struct GlobalMapNodeRankChange;
struct GlobalMapSelectionState;
class IDialogueService;
class IReputationRestrictionsProvider;
class LoadCompleted;
struct ScreenState;
} // namespace Orvane::Model

namespace Orvane::Rules {
class IGlobalMapNodeDataProvider;
class ITutorialQuestChainRestrictionProvider;
struct GlobalMapNodeRegistry;
struct LocationRegistry;
} // namespace Orvane::Rules

namespace Orvane::State {
struct PlayerLocationState;
}

namespace Orvane::Client::Tutorial {

// Explains the goal of a location a second after the player sees it, pointing at the bar of its task. The location is
// chosen before its load, which the transition screen covers, and where the location's world is computed by another
// member of its room the task is known only once that member's first news has come, which can be long after the load,
// or never in a world that stands still. So the second is counted from the moment both have come, and a tip whose bar
// never came is not spent: it is told on a later visit.
class LocationGoalTutorialController final : public SituationalTutorialController {
    std::string TutorialId() const override { return "location_goal_tutorial"; }
    void OnLocationChanged(const StateChanged<State::PlayerLocationState>& change);
    void OnGameLogicLoaded(const Model::GameLogicLoadStateChangedEvent& loaded);
    void OnProgressChanged(const StateChanged<Model::LocationProgressState>& change);
    void TryStart();
    Routine StartSoon();

    enum class Arrival {
        None,    // elsewhere, or already told for this visit
        Loading, // on the way in: the location's load has not ended yet
        Loaded,  // in the location, its task not known yet
    };

    Core::LocationId locationId;
    Need<Model::LocationProgressState> locationProgressState;
    Arrival arrival = Arrival::None;

    ORVANE_FIELDS(locationId, locationProgressState)
    ORVANE_HANDLERS(OnLocationChanged, OnGameLogicLoaded, OnProgressChanged)
};

// Explains playing in a group on the panel of a raid's node.
class LocationGroupModeTutorialController final : public SituationalTutorialController {
    std::string TutorialId() const override { return "location_group_mode"; }
    void OnScreenChanged(const Model::ActiveScreenChangedEvent&) { TryStart(); }
    void OnRankChanged(const Model::GlobalMapNodeRankChange&) { TryStart(); }
    void TryStart();

    Need<Model::ScreenState> screenState;
    Need<Model::GlobalMapSelectionState> globalMapSelectionState;
    Need<Rules::GlobalMapNodeRegistry> globalMapNodeRegistry;
    Need<Rules::IGlobalMapNodeDataProvider> globalMapNodeDataProvider;
    Need<Rules::LocationRegistry> locationRegistry;
    Core::GlobalMapNodeId locationNodeId;

    ORVANE_FIELDS(screenState, globalMapSelectionState, globalMapNodeRegistry, globalMapNodeDataProvider,
                  locationRegistry, locationNodeId)
    ORVANE_HANDLERS(OnScreenChanged, OnRankChanged)
};

// Once a shop of the new crafts is open to the player, somewhere safe, a character tells of them.
class NewCraftMechanicsTutorialController final : public SituationalTutorialController {
    std::string TutorialId() const override { return "newCraftMechanics_tutorial"; }
    void Init() override;
    bool IsAnyShopOpen() const;
    bool IsInSafePlace() const;

    Need<Model::LoadCompleted> loadCompleted;
    Need<State::PlayerLocationState> playerLocationState;
    Need<Rules::LocationRegistry> locationRegistry;
    Need<Model::IReputationRestrictionsProvider> reputationRestrictions;
    Need<Rules::ITutorialQuestChainRestrictionProvider> tutorialRestrictions;
    Need<Model::IDialogueService> dialogueService;
    Core::NpcShopId rerollShopId;
    Core::NpcShopId extractionShopId;
    Core::NpcShopId rarityUpgradeShopId;
    Core::NpcId npcId;
    Core::DialogueId startDialogueId;

    ORVANE_FIELDS(loadCompleted, playerLocationState, locationRegistry, reputationRestrictions, tutorialRestrictions,
                  dialogueService, rerollShopId, extractionShopId, rarityUpgradeShopId, npcId, startDialogueId)
};

} // namespace Orvane::Client::Tutorial
