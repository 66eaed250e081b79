#include "client/tutorial/situational/place_tutorial_controllers.h"

#include "core/store/store.h"
#include "model/global_map/node_rank_change.h"
#include "model/global_map/selection_state.h"
#include "model/npcs/dialogue_service_interface.h"
#include "model/reputation/restrictions_provider_interface.h"
#include "model/screens/screen_state.h"
#include "rules/global_map/node_data.h"
#include "rules/global_map/node_registry.h"
#include "rules/locations/location_registry.h"
#include "rules/quests/tutorial_quest_chain_restrictions.h"
#include "state/player/player_location_state.h"
#include "state/tutorial/tutorial_state.h"

namespace Orvane::Client::Tutorial {

// The location is set once when it is chosen and again when its load begins; any other change of the player's place
// while in the location is no new arrival.
void LocationGoalTutorialController::OnLocationChanged(const StateChanged<State::PlayerLocationState>& change) {
    if (change.State->CurrentLocationId != locationId) {
        arrival = Arrival::None;
    } else if (arrival == Arrival::None) {
        arrival = Arrival::Loading;
    }
}

void LocationGoalTutorialController::OnGameLogicLoaded(const Model::GameLogicLoadStateChangedEvent& loaded) {
    if (!loaded.IsCompleted) {
        if (arrival == Arrival::Loaded) {
            arrival = Arrival::Loading;
        }
        return;
    }
    if (arrival == Arrival::Loading) {
        arrival = Arrival::Loaded;
        TryStart();
    }
}

void LocationGoalTutorialController::OnProgressChanged(const StateChanged<Model::LocationProgressState>&) {
    TryStart();
}

// The task is known once it counts opponents, as its bar is shown.
void LocationGoalTutorialController::TryStart() {
    if (arrival != Arrival::Loaded || locationProgressState->Progress.OpponentsTotal == 0) {
        return;
    }
    arrival = Arrival::None;
    if (CanStartTutorial()) {
        StartSoon();
    }
}

// The player has had a moment to look round; whether the tutorial may still begin is not asked again.
Routine LocationGoalTutorialController::StartSoon() {
    co_await Delay(1);
    StartTutorial();
}

// Handled before the screen changes, so the screen that is asked about is the one being left.
void LocationGroupModeTutorialController::TryStart() {
    const Core::GlobalMapNodeId node = globalMapSelectionState->SelectedNodeId;
    if (screenState->ActiveScreen != Rules::ScreenType::LocationInfo || node != locationNodeId) {
        return;
    }
    const Rules::GlobalMapNodeEntry* nodeEntry = globalMapNodeRegistry->TryGet(node);
    if (!nodeEntry) {
        return;
    }
    const std::uint16_t rank = globalMapNodeDataProvider->GetGlobalMapNodeData(node).SelectedRank;
    const Rules::LocationEntry* location = locationRegistry->TryGet(nodeEntry->LocationByRank.GetByRank(rank));
    if (location && Rules::IsRaidLocation(*location) && CanStartTutorial()) {
        StartTutorial();
    }
}

void NewCraftMechanicsTutorialController::Init() {
    if (!CanStartTutorial() || Viewed() || !IsAnyShopOpen() || !IsInSafePlace()) {
        return;
    }
    // Stored before the dialogue shows, so that leaving at once does not bring it again.
    SetTutorialViewed();
    dialogueService->ForceDialogue(Model::DialogueParameters(startDialogueId, npcId));
}

bool NewCraftMechanicsTutorialController::IsAnyShopOpen() const {
    for (const Core::NpcShopId shop : {rerollShopId, extractionShopId, rarityUpgradeShopId}) {
        if (Rules::NpcShopTierUtils::GetNpcShopTier(shop, *tutorialState, *reputationRestrictions,
                                                    *tutorialRestrictions) > 0) {
            return true;
        }
    }
    return false;
}

bool NewCraftMechanicsTutorialController::IsInSafePlace() const {
    if (playerLocationState->IsGlobalMapActive) {
        return true;
    }
    const Rules::LocationEntry* location = locationRegistry->TryGet(playerLocationState->CurrentLocationId);
    return location && Rules::IsSafeLocation(*location);
}

} // namespace Orvane::Client::Tutorial
