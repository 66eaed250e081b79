/*
 * Picks at most one location's tutorial at Init, shows it, and reports it as viewed when it ends.
 * ShowTutorial opens the dialogue, adds the steps and then fills shownTutorial, which the two
 * change handlers share: while it is empty they do nothing. Whichever handler sees its end first
 * calls MarkViewed, which empties it again.
 */
#include "client/tutorial/location_tutorials/location_tutorial_dialogue_controllers.h"

#include <fmt/format.h>

#include "core/store/store.h"
#include "model/npcs/dialogue_service_interface.h"
#include "model/npcs/npc_dialogue_state.h"
#include "model/tutorial/active_tutorial_steps_state.h"
#include "model/tutorial/tutorial_utils.h"
#include "state/locations/location_rewards_state.h"
#include "state/tutorial/tutorial_state.h"

namespace Orvane::Client::Tutorial {

std::string LocationTutorialUtil::GetTutorialId(Core::LocationId location, std::string_view tutorialId) {
    // "location_tutorial_completed" and location 7 give "location_tutorial_completed_7". IsViewed
    // and MarkViewed both build the key here; with another format, tutorials already stored as
    // seen would count as unseen.
    return fmt::format("{0}_{1}", tutorialId, location.Value);
}

bool LocationTutorialDialogueControllerBase::IsViewed(Core::LocationId location) const {
    return State::IsTutorialViewed(*tutorialState, LocationTutorialUtil::GetTutorialId(location, GetTutorialId()));
}

void LocationTutorialDialogueControllerBase::ShowTutorial(const LocationTutorialConfig* config,
                                                          Core::LocationId location) {
    if (!config) {
        return;
    }
    if (config->Dialogue.Value != 0) {
        dialogueService->ForceDialogue(Model::DialogueParameters(config->Dialogue, config->Npc));
    }
    Model::TutorialUtils::AddTutorialSteps(*store, *activeTutorialStepsState, config->TutorialSteps,
                                           Model::TutorialPriority::High);
    // Remembered after the dialogue opened, so that its own change does not count as the player having seen it.
    shownTutorial = *config;
    shownTutorialLocationId = location;
}

void LocationTutorialDialogueControllerBase::OnDialogueChanged(const StateChanged<Model::NPCDialogueState>&) {
    // What the dialogue changed to is not looked at: the first change after ShowTutorial is
    // enough. A tutorial with steps alone is left to OnStepsChanged.
    if (shownTutorial && shownTutorial->Dialogue.Value != 0) {
        MarkViewed();
    }
}

void LocationTutorialDialogueControllerBase::OnStepsChanged(const StateChanged<Model::ActiveTutorialStepsState>&) {
    // The check for an empty list also protects the call to back() below, which needs at least one
    // step.
    if (!shownTutorial || shownTutorial->TutorialSteps.empty()) {
        return;
    }
    // Only the last step decides; earlier ones may end without the tutorial counting as seen.
    if (!Model::TutorialUtils::HasActiveStep(*activeTutorialStepsState, shownTutorial->TutorialSteps.back())) {
        MarkViewed();
    }
}

void LocationTutorialDialogueControllerBase::MarkViewed() {
    const Core::LocationId location = shownTutorialLocationId;
    // Emptied before the dispatch, so that changes set off by the event cannot mark the same
    // tutorial a second time. The location is copied first because the event and the callback
    // still need it.
    shownTutorial.reset();
    store->Dispatch(
        State::TutorialViewedEvent{.TutorialId = LocationTutorialUtil::GetTutorialId(location, GetTutorialId())});
    OnTutorialViewed(location);
}

void CompletedLocationTutorialDialogueController::Init() {
    const auto configured = [this](Core::LocationId location) -> const LocationTutorialConfig* {
        for (const LocationTutorialConfig& config : tutorials) {
            if (config.Location == location) {
                return &config;
            }
        }
        // Null tells the loop below to skip the location. If a location is configured twice, the
        // first entry wins.
        return nullptr;
    };
    // A location without a tutorial of its own is passed over: it would never be stored as seen, and would hold back
    // the tutorials of every location after it.
    for (const auto& [location, rewardLevel] : locationsMaxRewardLevelState->MaxLocationRewards) {
        const LocationTutorialConfig* config = configured(location);
        if (!config || IsViewed(location)) {
            continue;
        }
        if (rewardLevel >= neededRewards) {
            ShowTutorial(config, location);
        }
        // Ends the search whether or not the tutorial was shown. With neededRewards at 2, an
        // unseen location at level 1 shows nothing, and a later one at level 3 has to wait for it.
        return;
    }
}

} // namespace Orvane::Client::Tutorial
