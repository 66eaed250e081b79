#pragma once

#include "core/container/object_component.h"
#include "core/store/store.h"
#include "model/screens/notification_state.h"
#include "model/screens/screen_state.h"
#include "model/tutorial/active_tutorial_steps_state.h"
#include "platform/canvas/declarations.h"
#include "rules/client_core/tutorial_step_registry.h"
#include "state/tutorial/tutorial_state.h"
#include "ui/core/root_ui_component.h"
#include "ui/declarations.h"

namespace Orvane::Client::Tutorial {

struct LockedTutorialCurrentState {
    Snapshot<State::TutorialState> Tutorials;
};

// A control that waits for a stored tutorial step: until the player has completed it, the control is held back.
class LockedTutorialUIElement : public UI::RootUIComponent<LockedTutorialCurrentState> {
protected:
    void OnStateChanges() override {}
    void OnRender() override;
    virtual void SetActive(bool active) = 0;

private:
    State::TutorialStep stepToUnlock{};

    ORVANE_FIELDS(stepToUnlock)
};

// Hidden until the step is completed.
class HiddenTutorialUIElement final : public LockedTutorialUIElement {
    void SetActive(bool active) override;

    Handle<UI::ViewToggler> toggler;

    ORVANE_FIELDS(toggler)
};

// Shown, but not usable until the step is completed.
class LockedTutorialButton final : public LockedTutorialUIElement {
    void SetActive(bool active) override;

    Handle<Canvas::Button> button;
};

// Ends its step when it is pressed while that step is the one the overlay shows. The button's own action may run first
// and take the step off the screen, as a close button does: so what the overlay showed in the last frame, which the
// player pressed the button under, counts as well as what it shows now.
class TutorialStepCompletionButton final : public ObjectComponent {
    void Init() override;
    void OnFrame() override;
    void OnClick();
    Core::TutorialStepId ShownStep() const;

    Need<Model::ActiveTutorialStepsState> tutorialStepState;
    Need<Model::ScreenState> screenState;
    Need<Model::NotificationState> notificationsState;
    Need<Rules::TutorialStepRegistry> tutorialStepRegistry;
    Need<IStore> store;
    Core::TutorialStepId completeStep;

    Core::TutorialStepId shownLastFrame;
    ScopedSubscription subscription;

    ORVANE_FIELDS(tutorialStepState, screenState, notificationsState, tutorialStepRegistry, store, completeStep)
};

} // namespace Orvane::Client::Tutorial
