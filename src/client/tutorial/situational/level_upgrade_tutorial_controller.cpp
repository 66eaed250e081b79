/*
 * Starts the weapon upgrade tutorial when the configured quest, the configured character and the
 * dialogue screen come together. A quest change and a screen change both lead to TryStart, which
 * checks all conditions and leaves the start to a routine that waits one frame. StartTutorial then
 * chooses the weapon and the donor, activates the steps and adds the free craft screen. The
 * choices stay in fields until the steps' custom actions send them as select requests, and
 * completion removes the free craft screen again.
 */
#include "client/tutorial/situational/level_upgrade_tutorial_controller.h"

#include "client/item_leveling/level_up_candidates.h"
#include "core/container/static_group.h"
#include "core/store/store.h"
#include "model/crafting/free_craft_state.h"
#include "model/item_upgrades/item_level_upgrade_select_request.h"
#include "model/npcs/npc_dialogue_state.h"
#include "model/screens/screen_state.h"
#include "model/tutorial/tutorial_utils.h"
#include "rules/containers/player_items_interface.h"
#include "state/tutorial/tutorial_state.h"

namespace Orvane::Client::Tutorial {

// Seen or not: the tutorial may run again whenever its quest and its dialogue meet again.
bool ItemLevelUpgradeTutorialController::CanStartTutorial() const {
    return !Shown && IsPlayerAlive();
}

void ItemLevelUpgradeTutorialController::OnTutorialQuestChanged(const State::TutorialQuestChangedEvent& event) {
    // The id comes from the event itself, so the check does not depend on whether tutorialState
    // has changed yet.
    TryStart(event.QuestId);
}

void ItemLevelUpgradeTutorialController::OnScreenChanged(const StateChanged<Model::ScreenState>&) {
    TryStart(tutorialState->ActiveQuestId);
}

void ItemLevelUpgradeTutorialController::TryStart(Core::QuestId quest) {
    const auto& dialogue = npcDialogueState->DialogueParameters;
    if (quest != questId || !dialogue || dialogue->NpcId != npcId ||
        screenState->ActiveScreen != Rules::ScreenType::NpcDialogue || !CanStartTutorial()) {
        return;
    }
    StartNextFrame();
}

Routine ItemLevelUpgradeTutorialController::StartNextFrame() {
    co_await NextFrame();
    SetTutorialActive();
    StartTutorial();
}

void ItemLevelUpgradeTutorialController::StartTutorial() {
    // The tutorial can run more than once and either search below can find nothing, so choices
    // from an earlier run must be cleared first.
    targetItem.reset();
    donorItem.reset();
    const UI::EquatableList<Rules::TargetItem> candidates =
        ItemLevelingUtils::GetLevelUpItems(*playerItems, *itemRegistry, *itemComparer, *itemLevelingRegistry,
                                           *itemDonationRegistry, Configuration::ItemType::Weapon);
    if (const Rules::TargetItem* weapon = ItemLevelingUtils::WeaponToRaiseFirst(candidates)) {
        targetItem = *weapon;
    }
    for (const Rules::TargetItem& candidate : candidates) {
        // The first stack in list order becomes the donor: a single weapon, stack A and stack B
        // give stack A.
        if (candidate.IsStack() && !donorItem) {
            donorItem = candidate;
        }
    }
    std::vector<StoreEvent> events;
    for (const Core::TutorialStepId step : steps) {
        // A step that is already active is left as it is, with the priority and action it has.
        if (Model::TutorialUtils::HasActiveStep(*activeTutorialStepsState, step)) {
            continue;
        }
        // Stays empty for steps other than the two that select an item.
        Action action;
        if (step == selectItemStep) {
            action = Action(this, &ItemLevelUpgradeTutorialController::SelectTargetItem);
        } else if (step == selectIgniteStep) {
            action = Action(this, &ItemLevelUpgradeTutorialController::SelectDonorItem);
        }
        events.emplace_back(Model::TutorialStepActivatedEvent{
            .StepId = step, .Priority = Model::TutorialPriority::Max, .CustomAction = action});
    }
    store->Dispatch(StoreEvents(events.begin(), events.end()));
    // While this is set CanStartTutorial refuses, so a screen change during the tutorial does not
    // start it again.
    Shown = true;
    store->Dispatch(Model::FreeCraftScreenAddedEvent{.ScreenType = Rules::ScreenType::NpcItemLevelUpgrade});
}

// Without a candidate the selection is empty.
void ItemLevelUpgradeTutorialController::SelectTargetItem() {
    Send<StaticGroup>(Model::ItemLevelUpgradeSelectRequest::WithValue(targetItem.value_or(Rules::TargetItem())));
    Model::TutorialUtils::DeactivateTutorialStep(selectItemStep, *store, *activeTutorialStepsState);
}

// One piece of the stack.
void ItemLevelUpgradeTutorialController::SelectDonorItem() {
    // This is a copy, so lowering its count leaves donorItem alone: from a stack of 12 the request
    // carries 1, and donorItem still holds 12. Without a donor the request carries a default item
    // with a count of 0.
    State::Item donor = donorItem ? donorItem->Item : State::Item();
    donor.Count = donorItem ? 1 : 0;
    Send<StaticGroup>(Model::ItemLevelUpgradeSelectRequest::WithValue(Rules::TargetItem::Stack(donor)));
    Model::TutorialUtils::DeactivateTutorialStep(selectIgniteStep, *store, *activeTutorialStepsState);
}

void ItemLevelUpgradeTutorialController::OnTutorialCompleted() {
    store->Dispatch(Model::FreeCraftScreenRemovedEvent{.ScreenType = Rules::ScreenType::NpcItemLevelUpgrade});
}

} // namespace Orvane::Client::Tutorial
