/*
 * Ties one root view to two tabs, floors and progress, and to the way back from them. Both public
 * handlers lead to ChangeScreen and differ only in the screen type they pass, so a tab press has a
 * single path. The snapshots hold what comes from outside, while the component's own record of
 * activity and screen is kept apart in its internal state.
 */
#pragma once

#include "model/screens/back_trace_state.h"
#include "model/screens/screen_state.h"
#include "platform/base/types/described_once.h"
#include "rules/screens/screen_type.h"
#include "state/declarations.h"
#include "ui/core/root_ui_component.h"
#include "ui/declarations.h"

namespace Orvane::State {
// Only named here as a template argument, so a source that reads its fields has to include the
// full definition.
struct ActiveNotifiersState;
} // namespace Orvane::State

namespace Orvane::Client::Tabs {
class TabRectUIComponent;
} // namespace Orvane::Client::Tabs

namespace Orvane::UI {
class TabsSelectionUIComponent;
} // namespace Orvane::UI

namespace Orvane::Client::Maze {

struct MazeBackgroundGroupCurrentState {
    Snapshot<Model::ScreenState> ScreenState;
    Snapshot<State::ActiveNotifiersState> ActiveNotifiersState;
};

struct MazeBackgroundGroupInternalState {
    bool IsActive = false;
    // The braces give it the enum's zero value instead of an indeterminate one, so it can be
    // compared before a screen has been stored.
    Rules::ScreenType ActiveScreen{};
};

// The background that the tower and its bonuses share, with the two tabs between them.
class MazeBackgroundGroupRootUIComponent final
    : public UI::RootUIComponent<MazeBackgroundGroupCurrentState, MazeBackgroundGroupInternalState>,
      public Model::IBackTraceTarget {
public:
    void Back() override;

    void OnOpenScreenFloorsScreen() { ChangeScreen(Rules::ScreenType::MazeFloors); }
    void OnOpenScreenProgressScreen() { ChangeScreen(Rules::ScreenType::MazeProgress); }

private:
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;

    void ChangeScreen(Rules::ScreenType screen);

    Handle<UI::ViewToggler> viewToggler;
    Handle<UI::TabsSelectionUIComponent> tabsSelectionUIComponent;
    Handle<Tabs::TabRectUIComponent> floorsTab;
    Handle<Tabs::TabRectUIComponent> progressTab;

    ORVANE_FIELDS(viewToggler, tabsSelectionUIComponent, floorsTab, progressTab)
    ORVANE_METHODS(OnOpenScreenFloorsScreen, OnOpenScreenProgressScreen, Back)
};

} // namespace Orvane::Client::Maze

ORVANE_DESCRIBED_ONCE(Orvane::Client::Maze::MazeBackgroundGroupRootUIComponent)
