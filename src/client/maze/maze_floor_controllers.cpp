/*
 * Drives a maze floor while it is being played: a completed arena leads to an ability roll sent to
 * the store, then to the choice screen, and changes in the ability state are copied onto the
 * player's battle entity. That same ability state decides whether the screen may open and whether
 * the way to the next stage is unlocked. Stage changes and resurrections each have a server path
 * and a local path. When the scene goes away, the floor's shared data is dropped unless another
 * maze stage is already loading.
 */
#include "client/maze/maze_floor_controllers.h"

#include "battle/client/player/player_entity.h"
#include "battle/core/maze/maze_templates.h"
#include "battle/core/maze/maze_utils.h"
#include "battle/core/world/ecs_world.h"
#include "battle/render/hud/lookup/location/location_states.h"
#include "battle/render/hud/lookup/player/player_states.h"
#include "client/class_progress/kill_experience.h"
#include "client/match_flow/location_exit_service.h"
#include "client/maze/maze_match_utils.h"
#include "configuration/localization/localization_provider.h"
#include "core/network/send_event.h"
#include "model/battle/player_in_game_state.h"
#include "model/flow/flow_events.h"
#include "model/flow/location_exit_intent_state.h"
#include "model/locations/location_events.h"
#include "model/match/match_is_loading.h"
#include "model/match/stage_requests.h"
#include "model/maze/maze_abilities_roll_service.h"
#include "model/maze/maze_floor_data.h"
#include "model/maze/maze_utils.h"
#include "model/screens/screen_state.h"
#include "model/user/user_storage.h"
#include "platform/ecs/command_buffer.h"
#include "platform/scene/lifecycle.h"
#include "relay/network_client.h"
#include "rules/maze/maze_abilities_registry.h"
#include "rules/maze/maze_floor_state.h"
#include "state/maze/maze_progress_state.h"

namespace Orvane::Client::Maze {

void MazeController::Init() {
    showScreenDelay = mazeAbilitiesRegistry->GetSingleton().ShowScreenDelaySeconds;
    Define<GameGroup>(ClassProgress::UnitDeadExperienceBlocker::Instance());
    locationExitService->RegisterOperation(Ref<Model::ILocationExitOperation>(this));
    // Applies abilities already held in the state, since the change handler runs only on later
    // changes.
    UpdatePlayerMazeAbilities();
}

void MazeController::ExecuteLocationExit() {
    // Only the apply button gets a handler here, so the exit destination is chosen in OnExitClick
    // and not when the question is shown.
    Model::YesNoNotificationParameters parameters = exitConfirmationParameters.GetParameters(
        *localizationProvider, {.OnApplyClick = {this, &MazeController::OnExitClick}});
    store->Dispatch(Model::YesNoNotificationParametersChangedEvent{.Parameters = std::move(parameters)});
}

void MazeController::OnExitClick() {
    store->Dispatch(Model::LocationExitIntentDestinationSelectedEvent::ToGlobalMap());
}

// The last arena of the last stage ends the floor. Every other arena rolls, the last of the earlier stages by an index
// one past their arenas.
void MazeController::OnArenaCompleted(const Model::ArenaCompleted& completed) {
    const bool isLastStage = Model::IsLastStage(*mazeFloorData, stageState->Index());
    // Arena indices start at zero: with three arenas, index 2 passes as 2 >= 2. On the last stage
    // nothing is rolled; on an earlier one the roll below asks for index 3.
    const bool isLastArena = completed.ArenaIndex >= stageState->TotalArenasCount() - 1;
    if (isLastArena && isLastStage) {
        return;
    }
    if (TryRollAbilitiesForArena(completed.ArenaIndex + 1)) {
        ShowSelectAbilityScreen();
    }
}

void MazeController::OnResurrection(const Model::InitMazeResurrection&) {
    // A choice left open before the resurrection is offered again without a new roll.
    if (mazeAbilityState->CanTakeAbility) {
        ShowSelectAbilityScreen();
    }
}

bool MazeController::TryRollAbilitiesForArena(int nextArenaIndex) {
    Core::RarityType rarity{};
    // On false nothing has been dispatched, and OnArenaCompleted opens no screen.
    if (!rollService->TryGetRarityByFloorIndex(nextArenaIndex, mazeProgressState->OpenedFloorIndex, rarity)) {
        return false;
    }
    const Model::MazeAbilitiesRoll roll = rollService->GetAbilitiesByRarity(rarity, mazeAbilityState->CurrentAbilities);
    store->Dispatch(Model::MazeAbilityRolledEvent{.Rarity = rarity, .Abilities = roll});
    return true;
}

Routine MazeController::ShowSelectAbilityScreen() {
    co_await Delay(showScreenDelay);
    // Checked after the wait because the choice can be taken during the delay; the check in
    // OnResurrection is made before it.
    if (mazeAbilityState->CanTakeAbility) {
        store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = Rules::ScreenType::MazeSelectAbility});
    }
}

void MazeController::UpdatePlayerMazeAbilities() {
    Ecs::EntityManager& entities = world->EntityManager();
    const Ecs::Entity player = playerEntity->Value;
    const Rules::MazeAbilitySet set = Model::MazeUtils::GetMazeAbilitySet(*mazeAbilityState);
    // Runs after loading and on every ability state change, so the entity is written only when the
    // set differs.
    if (entities.Get<Rules::MazeAbilitySet>(player) != set) {
        entities.Set(player, set);
    }
}

bool MazeFloorTransitionController::IsTransitionLocked() const {
    // Either condition alone keeps the lock: a cleared stage with one ability still to be taken
    // stays locked.
    return !stageState->IsCompleted() || !Model::MazeUtils::AllAvailableAbilitiesTaken(*mazeAbilityState);
}

Core::LocationId MazeFloorTransitionController::GetTargetLocation() const {
    return Model::GetNextStageLocationId(*mazeFloorData, currentLocationId->Value);
}

Routine MazeFloorTransitionController::GoToLocation() {
    co_await Delay(timeBeforeTransition);
    if (noServer) {
        // Without a server the switch is made directly, and the floor index stays the same because
        // only the stage changes.
        MazeMatchUtils::GoToStage(*matchSwitcher, mazeFloorData->FloorIndex, targetLocationId, nullptr,
                                  Rules::MatchMakingSearchType::Solo, 0);
    } else {
        Send<StaticGroup>(Model::RequestGoToStage::WithValues(targetLocationId));
    }
}

void CleanMazeDataController::Init() {
    // OnDestroyed works from these references alone. They also record which floor this object
    // belongs to, so that it can be told from one defined later.
    cachedData = mazeFloorData;
    cachedState = mazeFloorState;
    cachedStore = store;
}

void CleanMazeDataController::OnDestroyed() {
    ObjectComponent::OnDestroyed();
    // Empty cached data means Init never ran, so there is nothing to clean up.
    if (!cachedData || Lifecycle::IsQuitting()) {
        return;
    }
    const Handle<StaticGroup> group = StaticGroup::Instance();
    const Ref<Model::MatchIsLoading> loading = group ? group->Cast<Model::MatchIsLoading>() : nullptr;
    // A maze match being loaded is the next stage, which still needs the floor data and the taken
    // abilities. With no static group there is no loading request to find, and the reset goes
    // ahead.
    if (loading && loading->Request.MatchType == Rules::MatchType::Maze) {
        return;
    }
    Model::MazeUtils::ResetMazeState(*cachedStore);
    // Undefined only while the group still holds the very object cached in Init; data that has
    // since replaced it is left alone.
    if (group && group->Cast<Model::MazeFloorData>() == cachedData) {
        group->Undefine(cachedData);
    }
    if (group && group->Cast<Rules::MazeFloorState>() == cachedState) {
        group->Undefine(cachedState);
    }
}

void MazeBattleNetworkController::SendMazeResurrectNetworkEvent(bool isPaid) {
    Core::SendEvent(*client, playerInGameState->Id, Battle::MazeResurrectNetworkEvent{.IsPaid = isPaid});
}

// Only this player's entry counts; the list holds the results of every member of the floor.
void MazeBattleNetworkController::OnFrame() {
    const auto changes =
        client->Reader.GetModifiedStructures<Battle::MazeFloorCompletedList>(Battle::MazeFloorTemplate::FloorCompleted);
    // Most frames bring no change to the list; this return also guards the front() call below.
    if (changes.empty()) {
        return;
    }
    const Core::UserId self = userStorage->CurrentUserAuthResult.UserId;
    for (const Battle::MazeFloorCompleted& entry : changes.front().Data) {
        if (entry.Target == self) {
            Send<StaticGroup>(Model::MazeFloorComplete{.Duration = entry.Duration,
                                                       .IsSuccess = entry.IsSuccess,
                                                       .IsNewRecord = entry.IsNewRecord,
                                                       .IsNextFloorOpened = entry.IsNextFloorOpened});
            // The first matching entry ends the search, so one change of the list sends at most
            // one completion. If no entry matches, nothing is sent.
            return;
        }
    }
}

void NoServerMazeBattleNetworkController::SendMazeResurrectNetworkEvent(bool isPaid) {
    Ecs::CommandBuffer commands;
    Battle::MazeBattleUtils::CreatePlayerResurrectedEvent(commands, isPaid);
    // The event is only recorded until playback, which applies it to the world before this call
    // returns.
    commands.Playback(world->EntityManager());
}

} // namespace Orvane::Client::Maze
