#include "platform/canvas/selectable.h"

#include "platform/canvas/canvas_group.h"
#include "platform/canvas/pointers.h"

namespace Orvane::Canvas {
namespace {

constexpr float TintSeconds = 0.08f;

// Each graphic at and below `object`, switched on or not, in the order of a search of the children; walked as it
// stands rather than gathered, since a tab or a card that turns locked as a list scrolls must not allocate.
template <class Visit>
void ForEachGraphicBelow(const SceneObject& object, const Visit& visit) {
    for (const Ref<Component>& component : object.Components()) {
        if (auto* graphic = dynamic_cast<Graphic*>(component.Get())) {
            visit(*graphic);
        }
    }
    for (const Ref<SceneObject>& child : object.Children()) {
        ForEachGraphicBelow(*child, visit);
    }
}

} // namespace

bool Selectable::IsInteractable() const {
    return interactable && CanvasGroup::TotalAt(&Owner()).IsInteractable;
}

void Selectable::SetInteractable(bool value) {
    if (Change(interactable, value)) {
        ShowState();
    }
}

SelectionState Selectable::State() const {
    if (!IsInteractable()) {
        return SelectionState::Disabled;
    }
    if (isPressed) {
        return SelectionState::Pressed;
    }
    if (isHovered) {
        return SelectionState::Highlighted;
    }
    return hasFocus ? SelectionState::Selected : SelectionState::Normal;
}

void Selectable::SetPressed(bool value) {
    isPressed = value;
    ShowState();
}

void Selectable::OnPointerDown(PointerEvent& event) {
    if (event.IsPrimary()) {
        SetPressed(true);
    }
}

void Selectable::OnPointerUp(PointerEvent& event) {
    if (event.IsPrimary()) {
        SetPressed(false);
    }
}

void Selectable::OnPointerEnter(PointerEvent& /*event*/) {
    isHovered = true;
    ShowState();
}

void Selectable::OnPointerExit(PointerEvent& /*event*/) {
    isHovered = false;
    ShowState();
}

void Selectable::OnFocusGained() {
    hasFocus = true;
    ShowState();
}

void Selectable::OnFocusLost() {
    hasFocus = false;
    ShowState();
}

void Selectable::OnEnabled() {
    shownState = State();
    OnStateChanged(shownState, true);
}

void Selectable::OnDisabled() {
    isPressed = isHovered = hasFocus = false;
    if (Pointers::Focused() == &Owner()) {
        Pointers::SetFocus(nullptr);
    }
    shownState = SelectionState::Normal;
    OnStateChanged(shownState, true);
}

void Selectable::ShowState() {
    if (IsSwitchedOn() && Change(shownState, State())) {
        OnStateChanged(shownState, false);
    }
}

void Selectable::OnStateChanged(SelectionState state, bool isInstant) {
    const auto& own = GetRect().GetRoles().Graphics;
    Graphic* tinted = target.IsSet() || own.empty() ? target.Get() : own.front().Get();
    if (tints && tinted) {
        tinted->FadeTint(TintOf(state), isInstant ? 0 : TintSeconds);
    }
    // A control that cannot be pressed dims its labels and glyphs with its plate, so that a locked line of a menu
    // does not read as one that can be used; a press or a hover tints the plate alone.
    if (tints && Change(labelsDimmed, state == SelectionState::Disabled)) {
        const Color labelTint = labelsDimmed ? disabledTint : Colors::White;
        ForEachGraphicBelow(Owner(), [&](Graphic& label) {
            if (&label != tinted) {
                label.FadeTint(labelTint, isInstant ? 0 : TintSeconds);
            }
        });
    }
}

Color Selectable::TintOf(SelectionState state) const {
    switch (state) {
    case SelectionState::Highlighted:
        return highlightedTint;
    case SelectionState::Pressed:
        return pressedTint;
    case SelectionState::Disabled:
        return disabledTint;
    default:
        return Colors::White;
    }
}

} // namespace Orvane::Canvas
