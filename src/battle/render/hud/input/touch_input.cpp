#include "battle/render/hud/input/touch_input.h"

#include "platform/canvas/pointers.h"

namespace Orvane::Battle {

TouchInput::TouchInput(Handle<Canvas::RectTransform> inputArea, bool ignoreCanHandleValidation)
    : inputArea(std::move(inputArea)), ignoreCanHandleValidation(ignoreCanHandleValidation) {
    hits.reserve(16);
}

void TouchInput::Enable() {
    if (!subscriptions.empty()) {
        return;
    }
    subscriptions.emplace_back(Input::FingerDown().Subscribe([this](const Input::Touch& touch) { FingerDown(touch); }));
    subscriptions.emplace_back(Input::FingerMove().Subscribe([this](const Input::Touch& touch) { FingerMove(touch); }));
    subscriptions.emplace_back(Input::FingerUp().Subscribe([this](const Input::Touch& touch) { FingerUp(touch); }));
}

// The finger it followed is let go of: its release will not be heard, and the control must not stay held.
void TouchInput::Disable() {
    subscriptions.clear();
    state.Pressed = false;
}

bool TouchInput::IsHovered(const Vector2& screenPoint) {
    if (!inputArea || !inputArea->ContainsScreenPoint(screenPoint)) {
        return false;
    }
    if (ignoreCanHandleValidation) {
        return true;
    }
    hits.clear();
    Canvas::Pointers::Raycast(screenPoint, hits);
    for (const Handle<SceneObject>& hit : hits) {
        if (!hit) {
            continue;
        }
        if (&*hit == &inputArea->Owner()) {
            return true;
        }
        // A press passes over the battle's own controls that lie on this one, but not through a window: whatever of
        // a canvas drawn in front takes it, a dimmer that closes its window on a tap as much as a plain cover.
        if (!Canvas::Pointers::Handles<Canvas::IPressHandler>(*hit) ||
            Canvas::Pointers::IsDrawnInFrontOf(*hit, inputArea->Owner())) {
            return false;
        }
    }
    return false;
}

void TouchInput::FingerDown(const Input::Touch& touch) {
    if (!IsHovered(touch.Position)) {
        return;
    }
    if (state.Pressed && OnPointerUp) {
        OnPointerUp(touch.Position, true);
    }
    state = {.TouchId = touch.Id, .Pressed = true};
    if (OnPointerDown) {
        OnPointerDown(touch.Position);
    }
}

void TouchInput::FingerMove(const Input::Touch& touch) {
    if (state.Pressed && touch.Id == state.TouchId && OnPointerDrag) {
        OnPointerDrag(touch.Position);
    }
}

void TouchInput::FingerUp(const Input::Touch& touch) {
    if (!state.Pressed || touch.Id != state.TouchId) {
        return;
    }
    state.Pressed = false;
    if (OnPointerUp) {
        OnPointerUp(touch.Position, IsHovered(touch.Position));
    }
}

} // namespace Orvane::Battle
