/*
 * Ties active tutorial steps to the targets on screen that suit them and reports each pairing to
 * the store. Changes come from two sides, steps being activated or deactivated and targets being
 * defined or undefined, and whichever side moves searches the other for its first match. Both
 * directions end in the same two helpers, which bind or unbind the target and then dispatch the
 * matching action. The controller keeps no pairing itself: it reads the current ones from
 * areasState, which may be absent.
 */
#include "client/tutorial/active_tutorial_interaction_areas_controller.h"

#include "client/tutorial/tutorial_interaction_area_provider.h"
#include "model/tutorial/active_tutorial_interaction_areas_state.h"
#include "model/tutorial/active_tutorial_steps_state.h"

namespace Orvane::Client::Tutorial {

void ActiveTutorialInteractionAreasController::Init() {
    // Walks a copy of the list, so the loop stays valid even if a dispatch leads to a change of
    // the active steps.
    for (const Model::ActiveStep& step : std::vector(stepsState->ActiveSteps)) {
        if (TutorialInteractionAreaProvider* provider = FindProvider(step.Id)) {
            ActivateInteractionArea(*provider, step.Id);
        }
    }
}

void ActiveTutorialInteractionAreasController::OnStepActivated(const Model::TutorialStepActivatedEvent& event) {
    // A step that already has an entry keeps its target; binding again could move it to another
    // suitable one.
    if (areasState && areasState->ActiveProviders.Contains(event.StepId)) {
        return;
    }
    if (TutorialInteractionAreaProvider* provider = FindProvider(event.StepId)) {
        ActivateInteractionArea(*provider, event.StepId);
    }
}

// The target bound to the step is let go; without one, the first that would serve it.
void ActiveTutorialInteractionAreasController::OnStepDeactivated(const Model::TutorialStepDeactivatedEvent& event) {
    TutorialInteractionAreaProvider* provider = nullptr;
    if (areasState) {
        if (const Handle<Component>* bound = areasState->ActiveProviders.Find(event.StepId)) {
            // The state holds plain component handles, hence the cast. A null result falls through
            // to the search below.
            provider = dynamic_cast<TutorialInteractionAreaProvider*>(bound->Get());
        }
    }
    if (!provider) {
        provider = FindProvider(event.StepId);
    }
    DeactivateInteractionArea(provider, event.StepId);
}

void ActiveTutorialInteractionAreasController::OnProviderDefined(const TutorialInteractionAreaProvider& provider) {
    // A target that suits several active steps gets the first in their order, and an id of 0 means
    // that none wants it.
    const Core::TutorialStepId stepId = FindStep(provider);
    if (stepId.Value != 0) {
        ActivateInteractionArea(const_cast<TutorialInteractionAreaProvider&>(provider), stepId);
    }
}

// The step loses its target even when another could serve it; the next activation or target binds it again.
void ActiveTutorialInteractionAreasController::OnProviderUndefined(const TutorialInteractionAreaProvider& provider) {
    const Core::TutorialStepId stepId = FindStep(provider);
    if (stepId.Value != 0) {
        DeactivateInteractionArea(const_cast<TutorialInteractionAreaProvider*>(&provider), stepId);
    }
}

TutorialInteractionAreaProvider*
ActiveTutorialInteractionAreasController::FindProvider(Core::TutorialStepId stepId) const {
    const Rules::TutorialStepEntry& entry = registry->Get(stepId);
    for (const Ref<TutorialInteractionAreaProvider>& provider : providers) {
        if (provider->IsSuitable(entry)) {
            return provider.Get();
        }
    }
    return nullptr;
}

Core::TutorialStepId
ActiveTutorialInteractionAreasController::FindStep(const TutorialInteractionAreaProvider& provider) const {
    for (const Model::ActiveStep& step : stepsState->ActiveSteps) {
        if (provider.IsSuitable(registry->Get(step.Id))) {
            return step.Id;
        }
    }
    return {};
}

void ActiveTutorialInteractionAreasController::ActivateInteractionArea(TutorialInteractionAreaProvider& provider,
                                                                       Core::TutorialStepId stepId) {
    // Bound before the dispatch, so the target already knows its step when the action goes out.
    provider.Bind(stepId);
    store->Dispatch(Model::TutorialInteractionAreaActivated{
        .StepId = stepId, .Provider = Handle<Component>(&provider), .Pressable = provider.CanItsStepEnd()});
}

void ActiveTutorialInteractionAreasController::DeactivateInteractionArea(TutorialInteractionAreaProvider* provider,
                                                                         Core::TutorialStepId stepId) {
    if (provider) {
        provider->Unbind();
    }
    // Sent even when no target was found, so the step's end still reaches the store.
    store->Dispatch(Model::TutorialInteractionAreaDeactivated{.StepId = stepId});
}

} // namespace Orvane::Client::Tutorial
