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

void TabsSelectionUIComponent::StartMovement(float duration) {
    if (IsSwitchedOn() && currentState.TargetRect) {
        movement.Stop();
        movement = Move(currentState.TargetRect, duration);
    }
}

Routine TabsSelectionUIComponent::Move(Handle<Canvas::RectTransform> target, float duration) {
    isMoving = true;
    Canvas::Layout::MarkDirty(*targetsRoot);
    co_await NextFrame();
    co_await NextFrame();
    const Vector2 start = selectionRect->Position();
    for (float progress = 0; target && progress < 1; progress += Clock::DeltaTime() / duration) {
        const Vector2 place = LerpClamped(start, Vector2(target->Position()), focusCurve.Evaluate(progress));
        selectionRect->SetPosition(Vector3(place, 0));
        co_await NextFrame();
    }
    if (target) {
        selectionRect->SetPosition(target->Position());
    }
    isMoving = false;
}

// The tabs move when the screen changes its size, and the marker stays on its own.
void TabsSelectionUIComponent::OnFrame() {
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
