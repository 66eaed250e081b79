/*
 * Shows a row of tabs and moves a marker to the selected one. The container turns its state into
 * one state per tab and hands the selected tab's rectangle to the marker as its target. A click
 * travels the other way, from the button through the tab's OnClick and OnTabClick to the
 * container's owner, and the marker gets no new target until another SelectedIndex comes back.
 */
#include "ui/tabs/tabs.h"

#include "platform/base/clock.h"
#include "platform/base/types/type_of.h"
#include "platform/canvas/layout.h"

namespace Orvane::UI {

void ButtonTabUIComponent::OnCreate() {
    button->OnClick.Subscribe(this, [this] { currentState.OnClick(currentState.Index, GetRectTransform()); });
}

void ButtonTabUIComponent::OnRender() {
    button->SetInteractable(currentState.SelectedIndex != currentState.Index);
    labelText->SetText(currentState.Label);
}

// Without a target, or while switched off, this returns before it changes anything, so a glide
// under way keeps its old target. OnEnabled calls it with duration 0 to catch up.
void TabsSelectionUIComponent::StartMovement(float duration) {
    if (!IsSwitchedOn() || !currentState.TargetRect) {
        return;
    }
    isMoving = true;
    glideTarget = currentState.TargetRect;
    glideDuration = duration;
    framesBeforeGliding = FramesBeforeGliding;
    Canvas::Layout::MarkDirty(*targetsRoot);
}

// From where the marker stands once the tabs are placed, along the curve; a target that is gone ends it where it is.
void TabsSelectionUIComponent::Glide() {
    if (!glideTarget) {
        isMoving = false;
        return;
    }
    // With FramesBeforeGliding at 2, the first frame only counts down to 1, and the second reaches
    // 0 and records the start. Time is added from the third on, so the wait does not shorten the
    // glide.
    if (framesBeforeGliding > 0) {
        if (--framesBeforeGliding > 0) {
            return;
        }
        glideStart = selectionRect->Position();
        glideProgress = 0;
    } else {
        // A duration of 0 makes this step infinite, so the marker lands on the target at once.
        glideProgress += Clock::DeltaTime() / glideDuration;
    }
    if (glideProgress < 1) {
        const float share = focusCurve.Evaluate(glideProgress);
        selectionRect->SetPosition(Vector3(LerpClamped(glideStart, Vector2(glideTarget->Position()), share), 0));
        return;
    }
    selectionRect->SetPosition(glideTarget->Position());
    isMoving = false;
}

// The tabs move when the screen changes its size, and the marker stays on its own.
void TabsSelectionUIComponent::OnFrame() {
    if (isMoving) {
        Glide();
        return;
    }
    const Handle<Canvas::RectTransform>& target = currentState.TargetRect;
    if (!isMoving && target && Distance(selectionRect->Position(), target->Position()) > 0.01f) {
        selectionRect->SetPosition(target->Position());
    }
}

void ButtonTabsContainerUIComponent::OnStateChanges() {
    GetOrCreateItemViews(currentState.Tabs.Count());
    if (currentState.Tabs.IsEmpty()) {
        return;
    }
    // Stays empty when SelectedIndex matches no view, and StartMovement then starts nothing.
    Handle<Canvas::RectTransform> selected;
    for (int index = 0; index < views.Count(); ++index) {
        if (index == currentState.SelectedIndex) {
            selected = &views[index].GetRectTransform();
        }
        UpdateComponent(views[index], {.Index = index,
                                       .SelectedIndex = currentState.SelectedIndex,
                                       .Label = currentState.Tabs[index],
                                       .OnClick = {this, &ButtonTabsContainerUIComponent::OnTabClick}});
    }
    UpdateComponent(mainTabsSelection)->TargetRect = selected;
}

} // namespace Orvane::UI

ORVANE_DESCRIBE_HERE(Orvane::UI::ButtonTabUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::UI::TabsSelectionUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::UI::ButtonTabsContainerUIComponent)
