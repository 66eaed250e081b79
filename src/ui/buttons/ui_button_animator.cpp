/*
 * Turns the state of a button into a look and hands it to a renderer and a scaled element. A state
 * reported by the button, a new preset and a resize all end in Refresh, which works from the
 * remembered currentState. The looks come either from the shared preset or from the animator,
 * never from a mix of both.
 */
#include "ui/buttons/ui_button_animator.h"

#include "platform/base/types/type_of.h"

namespace Orvane::UI {

namespace {

using Look = UIButtonAnimationState;

// Every caller passes looks that a preset or an animator holds, which outlive the call.
// NOLINTBEGIN(bugprone-return-const-ref-from-parameter)
const Look& Choose(UIButtonSelectionState state, const Look& normal, const Look& highlighted, const Look& pressed,
                   const Look& disabled) {
    switch (state) {
    case UIButtonSelectionState::Normal:
    case UIButtonSelectionState::Selected:
        return normal;
    case UIButtonSelectionState::Highlighted:
        return highlighted;
    case UIButtonSelectionState::Pressed:
        return pressed;
    // Disabled ends here, as does a value not named above, so there is a look for every state.
    default:
        return disabled;
    }
}
// NOLINTEND(bugprone-return-const-ref-from-parameter)

} // namespace

const Look& UIButtonStylePreset::GetState(UIButtonSelectionState state) const {
    return Choose(state, NormalState(), HighlightedState(), PressedState(), DisabledState());
}

void UIButtonAnimator::SetStylePreset(Ref<UIButtonStylePreset> preset) {
    // A null preset brings back the animator's own looks.
    stylePreset = std::move(preset);
    Refresh();
}

void UIButtonAnimator::OnInstantiated() {
    if (!customButton) {
        customButton = GetComponent<PressedButton>();
    }
    // Either the field or the object itself has to supply a button by now, because it is used here
    // and in OnEnabled without a check.
    customButton->OnStateTransition.Subscribe(this, &UIButtonAnimator::OnStateTransition);
}

// The button may have been switched on, and have told its state, before this was listening.
void UIButtonAnimator::OnEnabled() {
    HitArea::OnEnabled();
    OnStateTransition(customButton->State());
}

void UIButtonAnimator::OnStateTransition(UIButtonSelectionState state) {
    currentState = state;
    Refresh();
}

void UIButtonAnimator::Refresh() {
    // Without a renderer the scale is left alone too.
    if (!buttonRenderer) {
        return;
    }
    // The form follows the same choice as the look: with a preset set, the animator's own
    // buttonFormType is not read.
    const Look& look = stylePreset ? stylePreset->GetState(currentState)
                                   : Choose(currentState, normalAnimationState, highlightedAnimationState,
                                            pressedAnimationState, disabledAnimationState);
    buttonRenderer->UpdateProperties(stylePreset ? stylePreset->FormType() : buttonFormType, look.VisualState);
    if (scaleElementRectTransform) {
        scaleElementRectTransform->SetLocalScale(Vector3(look.ResizeElementScale));
    }
}

} // namespace Orvane::UI

ORVANE_DESCRIBE_HERE(Orvane::UI::UIButtonAnimator)
ORVANE_DESCRIBE_HERE(Orvane::UI::UIButtonStylePreset)
