#pragma once

#include "configuration/localization/localization_provider.h"
#include "configuration/localization/localization_state.h"
#include "core/container/object_component.h"
#include "core/store/store.h"
#include "model/dialogs/yes_no_notification.h"
#include "model/screens/back_trace_state.h"
#include "model/screens/notification_state.h"
#include "model/screens/screen_state.h"
#include "model/tutorial/active_tutorial_interaction_areas_state.h"
#include "model/tutorial/active_tutorial_steps_state.h"
#include "platform/canvas/button.h"
#include "platform/canvas/canvas_group.h"
#include "platform/input/input_action.h"
#include "rules/client_core/tutorial_step_registry.h"
#include "ui/core/root_ui_component.h"
#include "ui/screens/back_trace_target.h"

namespace Orvane::Client::Screens {

struct BackButtonCurrentState {
    Snapshot<Model::ScreenState> ScreenState;
};

// The back button that the full screens share. It is hidden by its group, never switched off.
class BackButtonRootUIComponent final : public UI::RootUIComponent<BackButtonCurrentState> {
    void OnCreate() override;
    void OnRender() override;
    void OnClick();

    Handle<Canvas::CanvasGroup> rootGroup;
    Handle<Canvas::Button> button;

    ORVANE_FIELDS(rootGroup, button)
};

// Closes the screen or window that registered last in the back trace; when none is left, it closes the full screen
// that is still open, and asks whether to quit only over the world view.
// The device's back key and the on-screen button both end here.
class BackActionHandler final : public ObjectComponent {
public:
    void GoBack();

private:
    void Init() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

    void Listen();
    void ProcessBack();
    void OnBackAction(const Model::BackActionEvent& event);
    void RequestQuit();
    void ClearTrace();

    Need<IStore> store;
    Need<Configuration::ILocalizationProvider> localizationProvider;
    Need<Configuration::LocalizationState> localizationState;
    Input::InputAction backAction;
    Model::YesNoNotificationLocalizationParameters closeMessage;
    // Asked instead in local play, where nothing is kept from one start to the next; unset, the same question.
    Model::YesNoNotificationLocalizationParameters localCloseMessage;

    bool listening = false;

    ORVANE_FIELDS(store, localizationProvider, localizationState, backAction, closeMessage, localCloseMessage)
    ORVANE_HANDLERS(OnBackAction)
};

// The control that closes the panel it stands in, such as the back arrow of a panel that a screen opens over itself.
// While it is shown, it is a target of the back trace like any window, so the back key presses it, and what was opened
// over it closes first. Put it on the object of the button.
class BackControl final : public UI::BackTraceTargetWhileShown {
public:
    void Back() override;
};

// Keeps the back key away while the tutorial holds the player on a screen.
class BackActionAvailableController final : public ObjectComponent {
    void Init() override { RefreshBackActionAvailable(); }
    void OnStepsChanged(const StateChanged<Model::ActiveTutorialStepsState>&) { RefreshBackActionAvailable(); }
    void OnScreenChanged(const StateChanged<Model::ScreenState>&) { RefreshBackActionAvailable(); }
    void OnNotificationChanged(const StateChanged<Model::NotificationState>&) { RefreshBackActionAvailable(); }
    void OnAreasChanged(const StateChanged<Model::ActiveTutorialInteractionAreasState>&) {
        RefreshBackActionAvailable();
    }

    void RefreshBackActionAvailable();
    void SetBackActionAvailable(bool available);

    Need<IStore> store;
    Need<Model::BackTraceState> backTrace;
    Need<Model::ActiveTutorialStepsState> tutorialState;
    Need<Rules::TutorialStepRegistry> registry;
    Need<Model::ScreenState> screenState;
    Need<Model::NotificationState> notificationState;

    ORVANE_FIELDS(store, backTrace, tutorialState, registry, screenState, notificationState)
    ORVANE_HANDLERS(OnStepsChanged, OnScreenChanged, OnNotificationChanged, OnAreasChanged)
};

} // namespace Orvane::Client::Screens
