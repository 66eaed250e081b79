/*
 * Starts a tutorial when its screen becomes the active one, or when a class from the pair registry
 * is selected. Each handler tests its own trigger together with CanStartTutorial, which refuses a
 * tutorial that is viewed or already shown, and a player who is not alive.
 */
#include "client/tutorial/situational/screen_tutorial_controllers.h"

#include "configuration/core/item_registry.h"
#include "core/store/store.h"
#include "model/class_selection/class_change_state.h"
#include "model/screens/screen_state.h"
#include "rules/client_core/multiclass_registries.h"
#include "rules/containers/player_items_interface.h"
#include "rules/exchange/repair_utils.h"

namespace Orvane::Client::Tutorial {

void ScreenOpenedTutorialController::OnScreenChanged(const Model::ActiveScreenChangedEvent& event) {
    if (event.ActiveScreen == screen && CanStartTutorial()) {
        StartTutorial();
    }
}

void ScreenShownTutorialController::OnScreenChanged(const StateChanged<Model::ScreenState>& change) {
    if (change.State->ActiveScreen == screen && CanStartTutorial()) {
        StartTutorial();
    }
}

// The base check goes first, so the items are searched only if the tutorial could begin at all. A
// refusal stores nothing, so the next opening asks again.
bool NpcRepairTutorialController::CanStartTutorial() const {
    return ScreenOpenedTutorialController::CanStartTutorial() &&
           !Rules::RepairUtils::FetchSuitableItemsFromSources(*playerItems, Configuration::ItemType::Resource,
                                                              *itemRegistry)
                .empty();
}

void ClassSkillChangeTutorialController::OnClassChangeChanged(const StateChanged<Model::ClassChangeState>& change) {
    if (CanStartTutorial() && classMulticlassPairRegistry->ContainsKey(change.State->SelectedClass)) {
        StartTutorial();
    }
}

} // namespace Orvane::Client::Tutorial
