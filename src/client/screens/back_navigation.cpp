#include "client/screens/back_navigation.h"

#include "core/version/build_settings.h"
#include "model/screens/screen_type_extensions.h"
#include "model/tutorial/tutorial_utils.h"
#include "platform/device/application.h"

namespace Orvane::Client::Screens {

void BackButtonRootUIComponent::OnCreate() {
    button->OnClick.Subscribe(this, &BackButtonRootUIComponent::OnClick);
}

void BackButtonRootUIComponent::OnRender() {
    const bool isActive = Model::ScreenTypeExtensions::IsScreenWithBack(currentState.ScreenState->ActiveScreen);
    rootGroup->SetAlpha(isActive ? 1.0f : 0.0f);
    rootGroup->SetInteractable(isActive);
    rootGroup->SetBlocksPointer(isActive);
}

void BackButtonRootUIComponent::OnClick() {
    Send<StaticGroup>(Model::BackActionEvent::Instance());
}

void BackActionHandler::Init() {
    Listen();
}

// Switched off it stops listening, as while the texts of a new language load; back on, it listens again, or the back
// key would be dead for the rest of the run.
void BackActionHandler::OnEnabled() {
    if (Inited()) {
        Listen();
    }
}

void BackActionHandler::Listen() {
    if (listening) {
        return;
    }
    backAction.Performed.Subscribe(this, &BackActionHandler::ProcessBack);
    backAction.Enable();
    listening = true;
}

void BackActionHandler::OnDisabled() {
    if (listening) {
        backAction.Performed.Unsubscribe(this, &BackActionHandler::ProcessBack);
        listening = false;
    }
    if (store) {
        ClearTrace();
    }
}

void BackActionHandler::OnDestroyed() {
    backAction.Disable();
    ObjectComponent::OnDestroyed();
}

void BackActionHandler::ProcessBack() {
    if (store->Get<Model::BackTraceState>()->BackActionAvailable) {
        GoBack();
    }
}

void BackActionHandler::OnBackAction(const Model::BackActionEvent& /*event*/) {
    GoBack();
}

void BackActionHandler::GoBack() {
    const auto trace = store->Get<Model::BackTraceState>()->BackTrace;
    // A screen that was destroyed while open cannot close itself: it leaves the trace, and the one before it closes.
    for (auto target = trace.rbegin(); target != trace.rend(); ++target) {
        if (*target) {
            (*target)->Back();
            return;
        }
        store->Dispatch(Model::BackTraceTargetRemovedEvent{.Target = *target});
    }
    // A full screen that nothing shows registers no target, and the HUD stays hidden under it: back leaves it for the
    // world view, and only there does it ask whether to quit.
    if (store->Get<Model::ScreenState>()->ActiveScreen != Rules::ScreenType::None) {
        store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = Rules::ScreenType::None});
        return;
    }
    RequestQuit();
}

void BackActionHandler::RequestQuit() {
    const bool local = Core::BuildSettingsUtils::Get().LocalPlay && localCloseMessage.HeaderId.Value != 0;
    Model::YesNoNotificationParameters parameters =
        (local ? localCloseMessage : closeMessage).GetParameters(*localizationProvider, {});
    parameters.OnApplyClick = Action([] { Application::Quit("the player chose to quit"); });
    store->Dispatch(Model::YesNoNotificationParametersChangedEvent{.Parameters = parameters});
}

void BackActionHandler::ClearTrace() {
    store->Dispatch(Model::BackTraceClearedEvent{});
}

void BackControl::Back() {
    if (const Handle<Canvas::Button> button = GetComponent<Canvas::Button>()) {
        button->Click();
    }
}

void BackActionAvailableController::RefreshBackActionAvailable() {
    const Rules::ScreenType screen = screenState->ActiveScreen;
    const Rules::NotificationType notification = notificationState->ActiveNotification;
    const Core::TutorialStepId step =
        Model::TutorialUtils::GetSuitableStep(*tutorialState, screen, notification, *registry);
    const Rules::TutorialStepEntry* entry = registry->TryGet(step);
    // A step whose target cannot be pressed holds no one: the back key goes on working until the target can be.
    const Ref<Model::ActiveTutorialInteractionAreasState> areas =
        store->Get<Model::ActiveTutorialInteractionAreasState>();
    if (entry && entry->BlockScreen && !(areas && areas->IsUnpressable(step))) {
        SetBackActionAvailable(!Model::TutorialUtils::IsScreenStateSuitable(entry, screen, notification));
        return;
    }
    SetBackActionAvailable(true);
}

void BackActionAvailableController::SetBackActionAvailable(bool available) {
    store->Dispatch(Model::BackActionAvailableChangedEvent{.Available = available});
}

} // namespace Orvane::Client::Screens
