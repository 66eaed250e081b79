/*
 * Describes how a button looks in each of its states and the component that applies it. A look
 * pairs what the renderer draws with a scale; a preset holds four looks and one form to be shared,
 * and an animator carries its own set for when it has no preset. The animator listens to a
 * PressedButton and passes the chosen look on.
 */
#pragma once

#include "platform/base/types/described_once.h"
#include "ui/buttons/pressed_button.h"
#include "ui/buttons/ui_button_renderer.h"

namespace Orvane::UI {

// A scale of 1 leaves the element at its own size.
struct UIButtonAnimationState {
    UIButtonVisualState VisualState;
    float ResizeElementScale = 1;

    ORVANE_FIELDS(VisualState, ResizeElementScale)
};

// The looks of a button in its states, as an asset that many share.
class UIButtonStylePreset final : public Asset {
public:
    ButtonFormType FormType() const { return buttonFormType; }
    const UIButtonAnimationState& NormalState() const { return normalAnimationState; }
    const UIButtonAnimationState& HighlightedState() const { return highlightedAnimationState; }
    const UIButtonAnimationState& PressedState() const { return pressedAnimationState; }
    const UIButtonAnimationState& DisabledState() const { return disabledAnimationState; }
    // Selected gives the normal look. The reference points into the preset, so it must not be kept
    // longer than the preset is.
    const UIButtonAnimationState& GetState(UIButtonSelectionState state) const;

private:
    // One form serves all the states, so a preset cannot turn a rectangle into a circle on a
    // press.
    ButtonFormType buttonFormType = ButtonFormType::Rect;
    UIButtonAnimationState normalAnimationState;
    UIButtonAnimationState highlightedAnimationState;
    UIButtonAnimationState pressedAnimationState;
    UIButtonAnimationState disabledAnimationState;

    ORVANE_FIELDS(buttonFormType, normalAnimationState, highlightedAnimationState, pressedAnimationState,
                  disabledAnimationState)
};

// Shows the state of a PressedButton, by default that of its own object, on a renderer and by the scale of an element.
// A preset holds over its own looks.
class UIButtonAnimator final : public Canvas::HitArea {
public:
    void SetStylePreset(Ref<UIButtonStylePreset> preset);
    // Measures nothing itself: it applies the current look again, just as a resize does.
    void UpdateRectSize() { Refresh(); }

private:
    void OnInstantiated() override;
    void OnEnabled() override;
    void OnResized() override { Refresh(); }
    void OnStateTransition(UIButtonSelectionState state);
    void Refresh();

    // When left empty, it is filled in OnInstantiated from the animator's own object.
    Handle<PressedButton> customButton;
    Handle<UIButtonRenderer> buttonRenderer;
    // May be empty, and then the scale of the look goes unused.
    Handle<Canvas::RectTransform> scaleElementRectTransform;
    Ref<UIButtonStylePreset> stylePreset;
    ButtonFormType buttonFormType = ButtonFormType::Rect;
    UIButtonAnimationState normalAnimationState;
    UIButtonAnimationState highlightedAnimationState;
    UIButtonAnimationState pressedAnimationState;
    UIButtonAnimationState disabledAnimationState;

    // The last state that the button told. It is not among the described fields, and OnEnabled
    // reads it anew from the button.
    UIButtonSelectionState currentState = UIButtonSelectionState::Normal;

    ORVANE_FIELDS(customButton, buttonRenderer, scaleElementRectTransform, stylePreset, buttonFormType,
                  normalAnimationState, highlightedAnimationState, pressedAnimationState, disabledAnimationState)
};

} // namespace Orvane::UI

ORVANE_DESCRIBED_ONCE(Orvane::UI::UIButtonAnimator)
ORVANE_DESCRIBED_ONCE(Orvane::UI::UIButtonStylePreset)
