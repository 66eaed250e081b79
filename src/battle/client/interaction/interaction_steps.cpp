#include "battle/client/interaction/interaction_steps.h"

#include <vector>

#include "battle/client/interaction/interaction_stage_providers.h"
#include "battle/client/interaction/registration.h"
#include "battle/client/interaction/staged_interaction_provider.h"
#include "battle/render/hud/lookup/location/location_states.h"
#include "core/store/store.h"
#include "model/items/interactable_object_id_provider.h"
#include "model/locations/location_progress_state.h"
#include "model/locations/location_state_provider.h"
#include "model/maze/maze_ability_state.h"
#include "model/screens/screen_state.h"
#include "platform/base/collections/sort.h"
#include "platform/base/exception.h"
#include "platform/base/log.h"
#include "platform/base/types/registry.h"
#include "state/locations/location_rewards_state.h"
#include "state/player/player_location_state.h"

namespace Orvane::Battle {

void StagedInteractionStepsController::OnInteracted(const ObjectInteracted&) {
    if (isUpdating) {
        return;
    }
    isUpdating = true;
    run = Run();
}

// A run that is stopped with its object must not keep the object from being used again.
void StagedInteractionStepsController::OnDisabled() {
    run.Stop();
    isUpdating = false;
}

Routine StagedInteractionStepsController::Run() {
    args->ShouldCancelInteraction = false;
    const InteractionStage stage = currentInteractionStage->Value();
    // A walk of its own: a step may add or take away steps of the group.
    std::vector<Ref<IInteractionStep>> ordered = steps.ToList();
    StableSortBy(ordered, [](const Ref<IInteractionStep>& step) { return step->Order(); });

    for (const Ref<IInteractionStep>& step : ordered) {
        if (step->IsSpecificStageRequired() && step->RequiredInteractionStage() != stage) {
            continue;
        }
        // A step that fails ends the chain as one that cancels it does, and the object is still recomputed.
        try {
            co_await step->ProcessInteraction(*args);
        } catch (const OperationCanceledException&) {
            // The step's object was switched off; so, most likely, is this one.
            args->ShouldCancelInteraction = true;
        } catch (...) {
            Log::CurrentException();
            args->ShouldCancelInteraction = true;
        }
        if (args->ShouldCancelInteraction) {
            break;
        }
    }

    co_await NextFrame();
    isUpdating = false;
    currentInteractionStage->UpdateStage();
}

Routine OpenScreenInteractionStep::ProcessInteraction(InteractionArguments&) {
    store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = containerScreenType});
    return {};
}

Routine LocationCompleteInteractionStep::ProcessInteraction(InteractionArguments&) {
    if (isInteracted) {
        return {};
    }
    isInteracted = true;
    State::LocationRewardCollectedEvent collected;
    collected.LocationId = playerLocationState->CurrentLocationId;
    store->Dispatch(Model::LocationIsRewardsInteractedStateChangedEvent{.Value = true}, collected);
    return {};
}

void AddStagedInteractionTypes(Module& module) {
    module.Add<MazeInteractionStageProvider>();
    module.Add<BoxContainerInteractionStageProvider, MineInteractionStageProvider, ResourceInteractionStageProvider,
               StagedInteractionProvider, ChangeInteractableObjectStateRequestController,
               StagedInteractionStepsController, OpenScreenInteractionStep, LocationCompleteInteractionStep>();
}

} // namespace Orvane::Battle
