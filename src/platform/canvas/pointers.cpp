/*
 * Feeds the mouse and the touches of a frame to their Pointer objects, and answers what lies under
 * a point, what has the focus and what is shielded. Update drives it: the mouse goes first, then
 * the fingers, and each Pointer calls back here for hits, handlers, focus and shields. All of this
 * shares one State, kept by ProcessState.
 */
#include "platform/canvas/pointers.h"

#include <algorithm>

#include "platform/base/clock.h"
#include "platform/base/process_state.h"
#include "platform/canvas/canvas_list.h"
#include "platform/canvas/pointer.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/ui_canvas.h"
#include "platform/input/input.h"
#include "platform/render/screen.h"

namespace Orvane::Canvas::Pointers {
namespace {

constexpr float MinDragPixels = 10;
constexpr float DragInches = 0.06f;

// The three mouse pointers follow one cursor, so just the first hovers; otherwise objects would
// get their enter and exit events several times.
struct State {
    Pointer Mouse{Input::MouseTouchId, PointerButton::Primary, true};
    Pointer RightButton{Input::MouseTouchId, PointerButton::Secondary, false};
    Pointer MiddleButton{Input::MouseTouchId, PointerButton::Middle, false};
    std::vector<Pointer> Fingers;
    Handle<SceneObject> Focused;
    std::vector<Handle<SceneObject>> Hits;
    std::vector<Handle<SceneObject>> ActedOn;
    std::vector<std::pair<Handle<RectTransform>, double>> Shields; // each area until when
};

void Follow(Pointer& pointer, const Input::Touch& touch) {
    if (touch.Phase == Input::TouchPhase::Began) {
        // The old press ends before the move, or it would be dragged to where the new one starts.
        // The move comes before Press, which reads the position and hit that it sets.
        pointer.Release(false, touch.PressTime);
        pointer.MoveTo(touch.StartPosition);
        pointer.Press(touch.PressTime);
        return;
    }
    pointer.MoveTo(touch.Position);
    if (!touch.IsInProgress()) {
        // A touch that stops in another phase than Ended is released without a click or drop.
        pointer.Release(touch.Phase == Input::TouchPhase::Ended, touch.ReleaseTime);
    }
}

void Follow(Pointer& pointer, Input::Key button) {
    // An idle button skips the move, and with it a search for the object under the cursor.
    if (!pointer.IsDown() && !Input::WasPressed(button)) {
        return;
    }
    pointer.MoveTo(Input::MousePosition());
    // The other buttons keep no times of their own: they take the frame's.
    const double now = Clock::PreciseRealTime();
    // Both checks run in one frame, so a button pressed and let go between two frames still gives
    // a press and a release.
    if (Input::WasPressed(button)) {
        pointer.Press(now);
    }
    if (!Input::IsHeld(button)) {
        pointer.Release(true, now);
    }
}

void UpdateMouse(State& state) {
    // The left button comes as a touch with the mouse's id. While there is none, the mouse just
    // hovers.
    if (const Input::Touch* touch = Input::FindTouch(Input::MouseTouchId)) {
        Follow(state.Mouse, *touch);
    } else if (Input::HasMouse()) {
        state.Mouse.MoveTo(Input::MousePosition());
    }
    // The wheel follows the move, so that it reaches what is under the cursor in this frame.
    if (Input::MouseScroll() != Vector2()) {
        state.Mouse.TurnWheel(Input::MouseScroll());
    }
    Follow(state.RightButton, Input::Key::MouseRight);
    Follow(state.MiddleButton, Input::Key::MouseMiddle);
}

void UpdateFinger(std::vector<Pointer>& fingers, const Input::Touch& touch) {
    auto finger = std::ranges::find(fingers, touch.Id, &Pointer::Id);
    if (finger == fingers.end()) {
        // Adding may move the vector's storage, so the iterator is taken anew from the result.
        finger = fingers.emplace(fingers.end(), touch.Id, PointerButton::Primary, true);
    }
    Follow(*finger, touch);
    if (!touch.IsInProgress()) {
        // Follow has already released the finger, so the release inside Leave does nothing more,
        // and what remains is the exit from the hovered objects.
        finger->Leave();
        fingers.erase(finger);
    }
}

// The canvas in whose place among the canvases an object is drawn: the nearest at or above it with a place of its own.
const UICanvas* OrderedCanvasOf(const SceneObject& object) {
    for (const SceneObject* at = &object; at; at = at->Parent().Get()) {
        if (const Handle<UICanvas> canvas = at->GetComponent<UICanvas>(); canvas && canvas->StandsAlone()) {
            return canvas.Get();
        }
    }
    return nullptr;
}

} // namespace

bool IsDrawnInFrontOf(const SceneObject& object, const SceneObject& other) {
    const UICanvas* canvas = OrderedCanvasOf(object);
    const UICanvas* behind = OrderedCanvasOf(other);
    // Without a canvas on both sides there is no order to compare, and the answer is no.
    if (!canvas || !behind || canvas == behind) {
        return false;
    }
    // Pairs compare by their first part first: a canvas in screen space with order 0 ranks above
    // one in another space with order 100.
    const auto rank = [](const UICanvas& of) {
        return std::pair(of.Space() == Render::DrawSpace::Screen, of.SortingOrder());
    };
    return rank(*canvas) > rank(*behind);
}

void Raycast(const Vector2& screenPoint, std::vector<Handle<SceneObject>>& hits) {
    hits.clear();
    // Canvases are asked from the front, which puts the frontmost hit at the start of the list.
    for (const Handle<UICanvas>& canvas : CanvasList::FrontToBack()) {
        canvas->Raycast(screenPoint, hits);
    }
}

Handle<SceneObject> FrontmostAt(const Vector2& screenPoint) {
    // The list is kept in State so that its storage is used again by the next search.
    auto& hits = ProcessState::Get<State>().Hits;
    Raycast(screenPoint, hits);
    return hits.empty() ? nullptr : hits.front();
}

float DragThreshold() {
    // At 96 dots per inch, 0.06 inches are 5.76 pixels, so the minimum of 10 holds; at 400 the
    // threshold is 24.
    return Max(MinDragPixels, DragInches * Render::Screen::Dpi());
}

std::span<const Handle<SceneObject>> ActedOn() {
    return ProcessState::Get<State>().ActedOn;
}

void BeginActingOn(const Handle<SceneObject>& pressed) {
    std::vector<Handle<SceneObject>>& acted = ProcessState::Get<State>().ActedOn;
    // Cleared even when the press hit nothing, so the controls of the press before are forgotten.
    acted.clear();
    if (pressed) {
        acted.push_back(pressed);
    }
}

void AddActedOn(const Handle<SceneObject>& dropped) {
    std::vector<Handle<SceneObject>>& acted = ProcessState::Get<State>().ActedOn;
    // A drop on the object that was pressed does not list it twice.
    if (dropped && std::ranges::find(acted, dropped) == acted.end()) {
        acted.push_back(dropped);
    }
}

void Shield(const Handle<RectTransform>& area, double seconds) {
    if (area) {
        ProcessState::Get<State>().Shields.emplace_back(area, Clock::PreciseRealTime() + seconds);
    }
}

bool IsShielded(const Vector2& screenPoint, const Handle<SceneObject>& hit) {
    auto& shields = ProcessState::Get<State>().Shields;
    const double now = Clock::PreciseRealTime();
    // Must come first: the check below dereferences each area, so those that are gone have to be
    // dropped before it.
    std::erase_if(shields, [now](const auto& shield) { return !shield.first || shield.second <= now; });
    return std::ranges::any_of(shields, [&](const auto& shield) {
        const RectTransform& area = *shield.first;
        // With no hit there is nothing in front, and the shield holds.
        return area.ContainsScreenPoint(screenPoint) && !area.Owner().IsActiveInHierarchy() &&
               !(hit && IsDrawnInFrontOf(*hit, area.Owner()));
    });
}

bool IsShielded(const Vector2& screenPoint) {
    return IsShielded(screenPoint, FrontmostAt(screenPoint));
}

const Handle<SceneObject>& Focused() {
    return ProcessState::Get<State>().Focused;
}

void SetFocus(const Handle<SceneObject>& object) {
    Handle<SceneObject>& focused = ProcessState::Get<State>().Focused;
    if (focused != object) {
        // The new object is stored before OnFocusLost is sent, so a handler that asks for
        // Focused() already sees it. Setting the same object again sends nothing.
        Send(std::exchange(focused, object), &IFocusHandler::OnFocusLost);
        Send(focused, &IFocusHandler::OnFocusGained);
    }
}

void Update() {
    auto& state = ProcessState::Get<State>();
    UpdateMouse(state);
    for (const Input::Touch& touch : Input::Touches()) {
        // UpdateMouse has already followed this touch.
        if (touch.Id != Input::MouseTouchId) {
            UpdateFinger(state.Fingers, touch);
        }
    }
}

} // namespace Orvane::Canvas::Pointers
