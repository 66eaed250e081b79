/*
 * Answers the same questions about presses, zoom and pointer position from touches or from mouse
 * and keyboard. MobileInput reads touches by index, while DesktopInput reads the mouse and turns
 * to the first touch when there is none. Each supplies positions through FindPosition, on which
 * the getters of IScreenInput rest. The zoom of DesktopInput carries state from call to call, so
 * it must be asked every frame to notice Alt going down and up.
 */
#include "ui/input/screen_input.h"

#include "platform/base/collections/list.h"
#include "platform/canvas/rect_transform.h"
#include "platform/input/input.h"

namespace Orvane::UI {

namespace {

using Input::TouchPhase;

const Input::Touch* TouchAt(int index) {
    const auto touches = Input::Touches();
    return TryGetAtIndex(touches, index);
}

bool IsInPhase(int index, TouchPhase phase) {
    const Input::Touch* touch = TouchAt(index);
    return touch && touch->Phase == phase;
}

std::optional<Vector2> PositionOfTouch(int index) {
    const Input::Touch* touch = TouchAt(index);
    return touch ? std::optional(touch->Position) : std::nullopt;
}

} // namespace

void IScreenInput::GetInputPosition(int index, Vector3& position) const {
    if (const auto found = FindPosition(index)) {
        position = Vector3(*found, 0);
    }
}

bool MobileInput::GetPressed(int button) const {
    return IsInPhase(button, TouchPhase::Began);
}

bool MobileInput::GetReleased(int button) const {
    return IsInPhase(button, TouchPhase::Ended);
}

bool MobileInput::TryGetZoom(float& magnitude) {
    const Input::Touch* first = TouchAt(0);
    const Input::Touch* second = TouchAt(1);
    // A second touch implies a first, so this one check covers both pointers.
    if (!second) {
        magnitude = 0;
        return false;
    }
    // Taking off each touch's delta gives the distance one step earlier. Fingers that were 200
    // pixels apart and are now 180 apart give 20.
    const float previous = Distance(first->Position - first->Delta, second->Position - second->Delta);
    magnitude = previous - Distance(first->Position, second->Position);
    return true;
}

bool MobileInput::Any() const {
    return !Input::Touches().empty();
}

std::optional<Vector2> MobileInput::FindPosition(int index) const {
    return PositionOfTouch(index);
}

bool DesktopInput::GetKey(Input::Key key) {
    return Input::IsHeld(key);
}

bool DesktopInput::GetKeyDown(Input::Key key) {
    return Input::WasPressed(key);
}

bool DesktopInput::GetKeyUp(Input::Key key) {
    return Input::WasReleased(key);
}

bool DesktopInput::GetPressed(int /*button*/) const {
    return Input::HasMouse() ? GetKeyDown(Input::Key::MouseLeft)
                             : IsInPhase(0, TouchPhase::Began) || IsInPhase(0, TouchPhase::Moved);
}

bool DesktopInput::GetReleased(int /*button*/) const {
    return Input::HasMouse() ? GetKeyUp(Input::Key::MouseLeft) : IsInPhase(0, TouchPhase::Ended);
}

bool DesktopInput::TryGetZoom(float& magnitude) {
    magnitude = 0;
    if (GetKeyDown(Input::Key::Alt)) {
        isZooming = true;
        // The gesture starts where the pointer is now, so the call that sees Alt go down reports
        // no movement.
        GetInputPosition(0, zoomStartPosition);
    }
    if (GetKeyUp(Input::Key::Alt)) {
        isZooming = false;
        zoomStartPosition = {};
    }
    if (!isZooming) {
        return false;
    }
    GetInputPosition(0, zoomCurrentPosition);
    const float distance = Distance(zoomStartPosition, zoomCurrentPosition);
    // The size is the whole path and only the sign comes from the vertical: a move by (3, 4) gives
    // 5, one by (3, -4) gives -5. A purely sideways move counts as negative.
    magnitude = zoomStartPosition.y < zoomCurrentPosition.y ? distance : -distance;
    // The next call measures from here, so each one reports only its own step.
    zoomStartPosition = zoomCurrentPosition;
    return true;
}

bool DesktopInput::Any() const {
    const Input::Touch* touch = TouchAt(0);
    return Input::IsAnyKeyHeld() || GetKey(Input::Key::MouseLeft) || (touch && touch->IsInProgress());
}

std::optional<Vector2> DesktopInput::FindPosition(int /*index*/) const {
    return Input::HasMouse() ? Input::MousePosition() : PositionOfTouch(0);
}

bool ScreenInputUtils::IsPressedInRect(const IScreenInput& input, const Canvas::RectTransform& rect, bool isInside) {
    // False can mean that nothing was pressed, so it does not tell on which side of the rectangle
    // a press was.
    if (!input.GetPressed(0)) {
        return false;
    }
    Vector2 position{};
    input.GetInputPosition2D(0, position);
    return rect.ContainsScreenPoint(position) == isInside;
}

bool ScreenInputUtils::IsPressedOutsideWindow(const IScreenInput& input, const Canvas::RectTransform& rect) {
    return IsPressedInRect(input, rect, false);
}

} // namespace Orvane::UI
