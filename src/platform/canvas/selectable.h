#pragma once

#include "platform/canvas/graphic.h"
#include "platform/canvas/pointer_event.h"

namespace Orvane::Canvas {

enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

// A control. It catches pointers over its rectangle, with or without a graphic, and tints a graphic by its state.
class Selectable : public Element, public IPressHandler, public IHoverHandler, public IFocusHandler {
public:
    // Its own switch is on, and that of every canvas group above it.
    bool IsInteractable() const;
    void SetInteractable(bool value);
    SelectionState State() const;
    bool HasFocus() const { return hasFocus; }

    bool CatchesPointer(const Vector2& point) const override { return GetRect().LocalRect().Contains(point); }
    void OnFieldsWritten() override { ShowState(); }

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnPointerEnter(PointerEvent& event) override;
    void OnPointerExit(PointerEvent& event) override;
    void OnFocusGained() override;
    void OnFocusLost() override;

protected:
    bool Responds() const { return IsSwitchedOn() && IsInteractable(); }
    void SetPressed(bool value);

    // Called when the state has changed, and at once when it is switched on or off.
    virtual void OnStateChanged(SelectionState state, bool isInstant);

    void OnEnabled() override;
    void OnDisabled() override;
    void OnGroupChanged() override { ShowState(); }
    void OnParentChanged() override { ShowState(); }

private:
    void ShowState();
    Color TintOf(SelectionState state) const;

    bool interactable = true;
    // What is tinted; the first graphic on its own object unless this is set.
    Handle<Graphic> target;
    bool tints = true;
    Color highlightedTint{0.9f, 0.9f, 0.9f};
    Color pressedTint{0.7f, 0.7f, 0.7f};
    Color disabledTint{0.6f, 0.6f, 0.6f, 0.6f};

    SelectionState shownState = SelectionState::Normal;
    bool labelsDimmed = false;
    bool isPressed = false;
    bool isHovered = false;
    bool hasFocus = false;

    ORVANE_FIELDS(interactable, target, tints, highlightedTint, pressedTint, disabledTint)
    ORVANE_METHODS(SetInteractable)
};

} // namespace Orvane::Canvas
