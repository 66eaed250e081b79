#pragma once

#include "platform/base/math/curve.h"
#include "platform/base/types/described_once.h"
#include "platform/canvas/button.h"
#include "platform/canvas/text.h"
#include "ui/core/container_ui_component.h"
#include "ui/core/shared_list.h"

namespace Orvane::UI {

// Takes the index of the tab and its rectangle.
using TabCallback = Callback<void(int, Canvas::RectTransform&)>;

struct ButtonTabCurrentState {
    int Index = 0;
    int SelectedIndex = 0;
    std::string Label;
    TabCallback OnClick;
};

// One tab. It can be clicked unless it is the selected one.
class ButtonTabUIComponent final : public UIComponent<ButtonTabCurrentState> {
public:
    // Its own unless another is set.
    Canvas::RectTransform& GetRectTransform() const { return rectTransform ? *rectTransform : GetRect(); }

private:
    void OnCreate() override;
    void OnRender() override;

    Handle<Canvas::Text> labelText;
    Handle<Canvas::Button> button;
    Handle<Canvas::RectTransform> rectTransform;

    ORVANE_FIELDS(labelText, button, rectTransform)
};

struct TabsSelectionCurrentState {
    Handle<Canvas::RectTransform> TargetRect;
};

// The marker that glides to the selected tab, and stays on it while it moves. The glide is a step of each frame rather
// than a routine, so that a list that selects tabs as it scrolls allocates nothing for it.
class TabsSelectionUIComponent final : public UIComponent<TabsSelectionCurrentState> {
    // Once the layout has placed the tabs: two frames.
    static constexpr int FramesBeforeGliding = 2;

    void OnRender() override { StartMovement(focusDuration); }
    void OnEnabled() override { StartMovement(0); }
    void OnFrame() override;
    void StartMovement(float duration);
    void Glide();

    Handle<Canvas::RectTransform> selectionRect;
    Handle<Canvas::RectTransform> targetsRoot;
    float focusDuration = 0.2f;
    Curve focusCurve = Curve::Eased();
    bool isMoving = false;
    Handle<Canvas::RectTransform> glideTarget;
    float glideDuration = 0;
    float glideProgress = 0;
    Vector2 glideStart{};
    int framesBeforeGliding = 0;

    ORVANE_FIELDS(selectionRect, targetsRoot, focusDuration, focusCurve)
};

struct ButtonTabsContainerCurrentState {
    int SelectedIndex = 0;
    SharedList<std::string> Tabs;
    TabCallback OnClick;
};

// A row of text tabs. The selection changes only when the owner answers OnClick with a new index.
class ButtonTabsContainerUIComponent final
    : public ContainerUIComponent<ButtonTabsContainerCurrentState, None, ButtonTabUIComponent> {
    void OnStateChanges() override;
    void OnTabClick(int index, Canvas::RectTransform& rect) { currentState.OnClick(index, rect); }

    Handle<TabsSelectionUIComponent> mainTabsSelection;

    ORVANE_FIELDS(mainTabsSelection)
};

} // namespace Orvane::UI

ORVANE_DESCRIBED_ONCE(Orvane::UI::ButtonTabUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::UI::TabsSelectionUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::UI::ButtonTabsContainerUIComponent)
