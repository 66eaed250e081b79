/*
 * Holds controls back until a stored tutorial step is complete, and lets a button end a step of
 * the tutorial overlay. Rendering a held-back control reads the tutorial state and passes the
 * answer to SetActive, which switches either a toggler or the usability of a button. The
 * completion button works the other way round: it compares its own step with the one suitable at
 * the click and the one noted at the last frame update.
 */
#include "client/tutorial/locked_tutorial_elements.h"

#include "model/tutorial/tutorial_utils.h"
#include "platform/base/exception.h"
#include "platform/canvas/button.h"
#include "platform/scene/scene_object.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::Tutorial {

void LockedTutorialUIElement::OnRender() {
    SetActive(State::IsStepComplete(*currentState.Tutorials, stepToUnlock));
}

void HiddenTutorialUIElement::SetActive(bool active) {
    toggler->SetVisible(active);
}

void LockedTutorialButton::SetActive(bool active) {
    // The button is no configured field, so the first call looks it up and later calls reuse it.
    if (!button) {
        button = GetComponent<Canvas::Button>();
    }
    if (!button) {
        throw InvalidOperationException("{0} needs a button on its object", ToString());
    }
    button->SetInteractable(active);
}

void TutorialStepCompletionButton::Init() {
    const Handle<Canvas::Button> button = GetComponent<Canvas::Button>();
    if (!button) {
        throw InvalidOperationException("{0} needs a button on its object", ToString());
    }
    subscription = button->OnClick.Subscribe(this, [this] { OnClick(); });
}

void TutorialStepCompletionButton::OnFrame() {
    shownLastFrame = ShownStep();
}

void TutorialStepCompletionButton::OnClick() {
    if (ShownStep() == completeStep || shownLastFrame == completeStep) {
        Model::TutorialUtils::DeactivateTutorialStep(completeStep, *store, *tutorialStepState);
    }
}

Core::TutorialStepId TutorialStepCompletionButton::ShownStep() const {
    return Model::TutorialUtils::GetSuitableStep(*tutorialStepState, screenState->ActiveScreen,
                                                 notificationsState->ActiveNotification, *tutorialStepRegistry);
}

} // namespace Orvane::Client::Tutorial
