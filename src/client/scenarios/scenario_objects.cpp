/*
 * Makes scene objects and their lights follow the look that scenarios give them. On start each
 * controller takes the stored look, or the default, without animation; after that it reacts to
 * change requests that carry its own group's id. This way an object that appears after a change
 * still ends up with the right look.
 */
#include "client/scenarios/scenario_objects.h"

#include "battle/render/objects/location_visuals.h"
#include "platform/scene/scene_object.h"

namespace Orvane::Client::Scenarios {

void ScenarioObjectController::Init() {
    SwitchTo(State::GetObjectVisualTypeOrDefault(*scenarioObjectsState, group->GetId()), false);
}

void ScenarioObjectController::OnChangeVisualRequest(const Model::ScenarioObjectChangeVisualRequestEvent& request) {
    if (request.Id == group->GetId()) {
        SwitchTo(request.State, request.PlayAnimation);
    }
}

// With animation a look plays its way in from the start; without, it is posed at once as the way in ends.
void ScenarioObjectController::SwitchTo(State::ScenarioObjectVisualType visual, bool playAnimation) {
    // Goes through all entries, so the old look is hidden in the same pass that shows the new one.
    // If no entry matches, every root is hidden.
    for (const StateToVisual& entry : visuals) {
        const bool shown = entry.VisualType == visual;
        // The root and the animator are each optional; an entry without a root can still animate.
        if (entry.Root) {
            entry.Root->SetActive(shown);
        }
        if (!shown || !entry.Animator) {
            continue;
        }
        Animation::Animator& animator = *entry.Animator;
        // Entries name no animation: the state that layer 0 is in is the one played again.
        const Animation::NameId state = animator.CurrentState(0).Name;
        if (playAnimation) {
            animator.SetEnabled(true);
            animator.Play(state, 0, 0);
        } else {
            animator.Play(state, 0, 1);
            // A step of zero time applies the end pose before the next line may switch the
            // animator off.
            animator.Advance(0);
            animator.SetEnabled(entry.LeaveAnimatorEnabled);
        }
    }
}

void ScenarioLightSwitchController::Init() {
    if (lightSwitcher) {
        lightSwitcher->ForceSetState(IsLit(State::GetObjectVisualTypeOrDefault(*scenarioObjectsState, group->GetId())));
    }
}

void ScenarioLightSwitchController::OnChangeVisualRequest(
    const Model::ScenarioObjectChangeVisualRequestEvent& request) {
    // Requests reach controllers of other objects too, hence the id check.
    if (request.Id != group->GetId() || !lightSwitcher) {
        return;
    }
    if (request.PlayAnimation) {
        lightSwitcher->AnimateSetState(IsLit(request.State));
    } else {
        lightSwitcher->ForceSetState(IsLit(request.State));
    }
}

void ScenarioLightSwitchController::OnTutorialStepCompleted(const State::TutorialStepCompletedEvent& completed) {
    if (completed.Step == disableLightTutorialStep && lightSwitcher) {
        lightSwitcher->AnimateSetState(false);
    }
}

bool ScenarioLightSwitchController::IsLit(State::ScenarioObjectVisualType visual) const {
    // Dark only when the step is completed and the look is not the default; a completed step with
    // the default look gives light, as does any look before the step.
    return !(tutorialState->CompletedSteps.Contains(disableLightTutorialStep) &&
             visual != State::ScenarioObjectVisualType::Default);
}

} // namespace Orvane::Client::Scenarios
