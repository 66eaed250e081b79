/*
 * Takes queued events in at the start of a frame and adds them up to the state that input.h
 * reports. BeginFrame lets windows feed the queue through Polling, then Advance drops what
 * belonged to the last frame and applies events in order until one has to wait. Only then do the
 * touch signals and the actions go out, so listeners see a finished state, and what they feed is
 * left for a later frame.
 */
#include "platform/input/input_state.h"

#include <algorithm>

#include "platform/base/process_state.h"
#include "platform/input/input_action.h"
#include "platform/scene/frame_loop.h"

namespace Orvane::Input {

InputState::InputState() : everyFrame(FrameLoop::Subscribe(Phase::EarlyUpdate, [this] { BeginFrame(); })) {}

InputState& InputState::Get() {
    return ProcessState::Get<InputState>();
}

void InputState::BeginFrame() {
    Polling.EmitGuarded();
    Advance();
    for (const Touch& touch : Touches) {
        Announce(touch);
    }
    InputAction::UpdateAll();
}

void InputState::Announce(const Touch& touch) const {
    if (touch.Phase == TouchPhase::Began) {
        FingerDown.EmitGuarded(touch);
    }
    // A touch that moved and ended in one frame still has its Delta, so it raises FingerMove and
    // then FingerUp.
    if (touch.Delta != Vector2(0)) {
        FingerMove.EmitGuarded(touch);
    }
    if (!touch.IsInProgress()) {
        FingerUp.EmitGuarded(touch);
    }
}

void InputState::Advance() {
    std::erase_if(Touches, [](const Touch& touch) { return !touch.IsInProgress(); });
    for (Touch& touch : Touches) {
        touch.Phase = TouchPhase::Stationary;
        touch.Delta = {};
    }
    Pressed.reset();
    Released.reset();
    Keystrokes.clear();
    Scroll = {};

    auto next = Queue.begin();
    // The first event that has to wait holds back all behind it, which keeps their order. A tap
    // queued whole begins in this frame; its end stops the loop and is taken in at the next, when
    // the touch has become Stationary.
    while (next != Queue.end() && std::visit([this](const auto& event) { return Apply(event); }, *next)) {
        ++next;
    }
    Queue.erase(Queue.begin(), next);
}

Touch* InputState::FindTouch(int id) {
    const auto found = std::ranges::find(Touches, id, &Touch::Id);
    return found == Touches.end() ? nullptr : &*found;
}

bool InputState::Apply(const TouchEvent& event) {
    Touch* touch = FindTouch(event.Id);
    const bool begins = event.Phase == TouchPhase::Began;
    if (!touch) {
        if (begins) {
            Touches.push_back({.Id = event.Id,
                               .Position = event.Position,
                               .StartPosition = event.Position,
                               .PressTime = event.At,
                               .ReleaseTime = event.At});
            HasTouchscreen |= event.Id != MouseTouchId;
            LastPointer = event.Position;
        }
        return true;
    }
    // The beginning and the end of a touch each get a frame of their own, so that code which polls misses neither.
    if (touch->Phase == TouchPhase::Began) {
        return false;
    }
    // The old touch must be seen ending before its id can begin again; a late move or end is
    // dropped.
    if (!touch->IsInProgress()) {
        return !begins;
    }

    if (event.Phase == TouchPhase::Ended) {
        touch->Phase = TouchPhase::Ended;
        touch->ReleaseTime = event.At;
    } else if (event.Position != touch->Position) {
        touch->Phase = TouchPhase::Moved;
        // Moves add up: going from x = 10 to 12 and then to 15 in one frame gives a Delta of 5.
        touch->Delta += event.Position - touch->Position;
        touch->Position = event.Position;
    }
    LastPointer = touch->Position;
    return true;
}

bool InputState::Apply(const KeyEvent& event) {
    if (event.Key == Key::MouseLeft) {
        // Comes before any key state changes, because a refused event is applied again from the
        // start in the next frame.
        if (!Apply(TouchEvent{MouseTouchId, event.IsDown ? TouchPhase::Began : TouchPhase::Ended, Mouse, event.At})) {
            return false;
        }
        HasMouse = true;
    }
    const auto index = static_cast<std::size_t>(event.Key);
    if (Held[index] != event.IsDown) {
        Held[index] = event.IsDown;
        (event.IsDown ? Pressed : Released).set(index);
    }
    // Stands outside the check above, so that a repeat of a held key types again without counting
    // as another press.
    if (event.IsDown && IsKeyboardKey(event.Key)) {
        Keystrokes.push_back({.Key = event.Key,
                              .WithControl = Held[static_cast<std::size_t>(Key::Control)],
                              .WithShift = Held[static_cast<std::size_t>(Key::Shift)]});
    }
    return true;
}

// Without a touch 0 the move still passes as applied, and just the mouse position changes.
bool InputState::Apply(const MouseEvent& event) {
    if (!Apply(TouchEvent{MouseTouchId, TouchPhase::Moved, event.Position})) {
        return false;
    }
    HasMouse = true;
    Mouse = event.Position;
    LastPointer = event.Position;
    return true;
}

bool InputState::Apply(const ScrollEvent& event) {
    Scroll += event.Notches;
    return true;
}

bool InputState::Apply(const PadEvent& event) {
    Pad[static_cast<std::size_t>(event.Axis)] = Clamp(event.Value, -1.0f, 1.0f);
    return true;
}

bool InputState::Apply(const Keystroke& event) {
    Keystrokes.push_back(event);
    return true;
}

// Waits while a touch is new, since cancelling it now would hide its beginning.
bool InputState::Apply(const ReleaseAllEvent&) {
    if (std::ranges::count(Touches, TouchPhase::Began, &Touch::Phase) > 0) {
        return false;
    }
    for (Touch& touch : Touches) {
        if (touch.IsInProgress()) {
            touch.Phase = TouchPhase::Canceled;
        }
    }
    // Has to come before Held is cleared, which is the record of what there is to release.
    Released |= Held;
    Held.reset();
    Pad = {};
    return true;
}

} // namespace Orvane::Input
