/*
 * Runs the screen that holds the maze's two tabs, floors and progress. Tab clicks and Back
 * dispatch a screen change to the store; OnStateChanges picks up the active screen, and OnRender
 * shows or hides the view.
 */
#include "client/maze/maze_background_group.h"

#include "client/common/tabs.h"
#include "state/notifiers/active_notifiers_state.h"
#include "ui/tabs/tabs.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::Maze {

using Rules::ScreenType;

namespace {

bool IsMazeScreen(ScreenType screen) {
    return screen == ScreenType::MazeFloors || screen == ScreenType::MazeProgress;
}

} // namespace

void MazeBackgroundGroupRootUIComponent::OnCreate() {
    floorsTab->InitState().OnClick = {
        this, [this](const Handle<Canvas::RectTransform>&) { ChangeScreen(ScreenType::MazeFloors); }};
    progressTab->InitState().OnClick = {
        this, [this](const Handle<Canvas::RectTransform>&) { ChangeScreen(ScreenType::MazeProgress); }};
    // Hides the view at creation when no maze screen has been recorded.
    if (!internalState.IsActive) {
        viewToggler->ForceSetVisible(false);
    }
}

void MazeBackgroundGroupRootUIComponent::OnStateChanges() {
    const ScreenType screen = currentState.ScreenState->ActiveScreen;
    const bool isActive = IsMazeScreen(screen);
    // Compared before the edit below overwrites the old value, so the back target changes just
    // when the maze opens or closes, not on a tab switch.
    if (isActive != internalState.IsActive) {
        Model::BackTraceTargetExtension::SetBackTraceTargetActive(this, isActive, *store);
    }
    {
        const auto edit = UpdateInternalState();
        edit->IsActive = isActive;
        edit->ActiveScreen = screen;
    }
    // Once the maze is closed, the tabs keep their last selection.
    if (!isActive) {
        return;
    }
    const bool isProgress = screen == ScreenType::MazeProgress;
    UpdateComponent(tabsSelectionUIComponent,
                    {.TargetRect = isProgress ? progressTab->RectTransform() : floorsTab->RectTransform()});
    UpdateComponent(floorsTab)->IsSelected = screen == ScreenType::MazeFloors;
    UpdateComponent(progressTab)->IsSelected = isProgress;
}

void MazeBackgroundGroupRootUIComponent::OnRender() {
    viewToggler->SetVisible(internalState.IsActive);
}

void MazeBackgroundGroupRootUIComponent::Back() {
    ChangeScreen(ScreenType::None);
}

// Nothing is changed here directly: the view follows when the new screen arrives in
// OnStateChanges.
void MazeBackgroundGroupRootUIComponent::ChangeScreen(ScreenType screen) {
    store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = screen});
}

} // namespace Orvane::Client::Maze

ORVANE_DESCRIBE_HERE(Orvane::Client::Maze::MazeBackgroundGroupRootUIComponent)
