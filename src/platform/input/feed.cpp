/*
 * Turns each call into one event at the back of the queue in the shared InputState, in the order
 * of the calls. What Input reports stays as it is until InputState takes the queue in at the start
 * of a frame, and it may leave events there for a later one.
 */
#include "platform/input/feed.h"

#include "platform/input/input_state.h"

namespace Orvane::Input::Feed {
namespace {

void Enqueue(InputState::Event event) {
    InputState::Get().Queue.push_back(std::move(event));
}

} // namespace

Signal<>& Polling() {
    return InputState::Get().Polling;
}

void PressTouch(int id, const Vector2& position, double at) {
    Enqueue(InputState::TouchEvent{id, TouchPhase::Began, position, at});
}

void MoveTouch(int id, const Vector2& position) {
    Enqueue(InputState::TouchEvent{id, TouchPhase::Moved, position});
}

void ReleaseTouch(int id, double at) {
    Enqueue(InputState::TouchEvent{id, TouchPhase::Ended, {}, at});
}

void PressKey(Key key, double at) {
    Enqueue(InputState::KeyEvent{key, true, at});
}

void ReleaseKey(Key key, double at) {
    Enqueue(InputState::KeyEvent{key, false, at});
}

void MoveMouse(const Vector2& position) {
    Enqueue(InputState::MouseEvent{position});
}

void Scroll(const Vector2& notches) {
    Enqueue(InputState::ScrollEvent{notches});
}

void MovePad(PadAxis axis, float value) {
    Enqueue(InputState::PadEvent{axis, value});
}

// Keeps a copy of the text, as the view may have ended by the time the event is taken in.
void TypeText(std::string_view text) {
    Enqueue(Keystroke{.Text = std::string(text)});
}

void ReleaseAll() {
    Enqueue(InputState::ReleaseAllEvent{});
}

} // namespace Orvane::Input::Feed
