#pragma once

#include <cstdint>

#include "model/flow/load_operations_state.h"
#include "model/screens/back_trace_state.h"
#include "model/screens/notification_state.h"
#include "model/screens/screen_state.h"
#include "platform/canvas/rect_transform.h"
#include "platform/scene/routine.h"
#include "ui/core/root_ui_component.h"
#include "ui/input/screen_input.h"
#include "ui/notifications/info_tooltip_state.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::Tooltips {

struct InfoTooltipNotificationCurrentState {
    Snapshot<UI::InfoTooltipState> TooltipState;
    Snapshot<Model::LoadOperationsState> LoadOperationsState;
    Snapshot<Model::NotificationState> NotificationState;
    Snapshot<Model::ScreenState> ScreenState;
};

struct InfoTooltipNotificationInternalState {
    bool IsActive = false;
    // Of the tooltip state that the view was last placed for.
    std::uint64_t Revision = 0;
    bool IsLoading = false;
    Rules::NotificationType PreviousNotificationType = Rules::NotificationType::None;
    Rules::ScreenType PreviousScreenType = Rules::ScreenType::None;
};

// The frame of the info tooltip: it shows its view beside the target while a tooltip of its class is open, and closes
// the tooltip on a press outside the view, on the back key, when it is switched off, when another window opens over the
// screen or the screen under it changes, and when the game logic is loaded or unloaded. While it shows, the back key
// closes it before the screen that opened it. The kinds inside the view fill it. One frame takes the download's
// tooltip alone, and another frame every other tooltip.
class InfoTooltipNotificationRootUIComponent final
    : public UI::RootUIComponent<InfoTooltipNotificationCurrentState, InfoTooltipNotificationInternalState>,
      public Model::IBackTraceTarget {
public:
    bool IsActive();
    void Back() override;

private:
    void OnDisabled() override;
    void OnStateChanges() override;
    void OnRender() override;
    void OnLateFrame() override;

    Need<UI::IScreenInput> screenInput;
    Handle<UI::ViewToggler> viewToggler;
    Handle<Canvas::RectTransform> rootRect;
    Handle<Canvas::RectTransform> viewRect;
    bool isStaticTooltip = false;

    Routine placement;

    ORVANE_FIELDS(screenInput, viewToggler, rootRect, viewRect, isStaticTooltip)
    ORVANE_METHODS(Back)
};

} // namespace Orvane::Client::Tooltips
