/*
 * Takes a new player from an empty selection to the first location, and reports the choices on the
 * way. The completion controller reacts to changes of both the player and the selection, and acts
 * once a name and a class are both present. It then grants the reward, sets up the class and its
 * inventory, and starts loading, in that order. The analytics controller chooses its event group
 * by whether the player's class state is already initialized.
 */
#include "client/class_selection/class_selection_controllers.h"

#include "rules/classes/class_utils.h"
#include "rules/classes/player_initialization_utils.h"
#include "state/inventory/currency_state.h"

namespace Orvane::Client::ClassSelection {

using Rules::PlayerInitializationUtils::IsInitialized;

void ClassSelectionFocusCameraProvider::Init() {
    const Ref<Model::ClassSelectionState> state = MakeRef<Model::ClassSelectionState>();
    state->FocusCamera = focusCamera;
    store->Dispatch(InitializeState(state));
}

// Empties the name, so that IsCompleted stays false until one is entered during this selection.
void ClassSelectionCompleteController::Init() {
    store->Dispatch(State::NameChangedEvent{.Name = {}});
}

bool ClassSelectionCompleteController::IsCompleted() const {
    const Ref<State::PlayerState> player = store->Get<State::PlayerState>();
    const Ref<Model::ClassSelectionState> selection = store->Get<Model::ClassSelectionState>();
    return player && selection && !player->Name.empty() && selection->SelectedClassId.Value != 0;
}

void ClassSelectionCompleteController::OnChange() {
    if (isCompleted || !IsCompleted()) {
        return;
    }
    // Raised before the dispatches below: one that changes the player or the selection comes back
    // to OnChange while the name and class are still set, and would grant the reward again.
    isCompleted = true;
    const Core::ClassId classId = store->Get<Model::ClassSelectionState>()->SelectedClassId;

    const Configuration::CurrencyItem& reward = enterRewardsRegistry->GetSingleton().SelectFirstClassReward;
    store->Dispatch(State::PlayerCurrencyChangedEvent{.Id = reward.Id, .Delta = static_cast<int>(reward.Count)});
    Rules::PlayerInitializationUtils::InitializePlayerClass(*store, classId, *classConfigRegistry);
    Rules::PlayerInitializationUtils::InitializePlayerStartInventory(*store, classId, *armorSetRegistry,
                                                                     *classConfigRegistry);

    // Loading is marked unfinished before the loader starts.
    store->Dispatch(Model::GameLogicLoadStateChangedEvent{.IsCompleted = false});
    firstLocationLoader->LoadAsync(destroyTokenSource->Token());
}

void ClassSelectionAnalyticsController::OnSelectedClassChange(
    const Model::ClassSelectionSelectedClassChangedEvent& event) {
    // An id of 0 means the class was deselected, which is not reported.
    if (event.ClassId.Value == 0) {
        return;
    }
    classId = event.ClassId;
    classLevel = 1;
    if (IsInitialized(playerClassState.Get())) {
        Send("orvane_class", "class_selected");
    } else {
        Send("orvane_start_events", "start_class_selected");
    }
}

void ClassSelectionAnalyticsController::OnPlayerClassChange(const State::PlayerClassChangedEvent& event) {
    classId = event.ClassId;
    if (IsInitialized(playerClassState.Get())) {
        classLevel = Rules::ClassUtils::GetClassLevel(*playerClassState, classId);
        Send("orvane_class", "class_selected");
    } else {
        // Without an initialized class state there is no level to look up, so the event carries
        // level 1.
        classLevel = 1;
        Send("orvane_start_events", "start_name_selected");
    }
}

void ClassSelectionAnalyticsController::Send(std::string_view group, std::string_view name) {
    SendEvent(group, name,
              [this](Analytics::AnalyticsEventBuilder& builder) { builder.SetUserClass(classId, classLevel); });
}

} // namespace Orvane::Client::ClassSelection
