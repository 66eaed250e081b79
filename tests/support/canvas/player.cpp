/*
 * Turns a player's gestures into events of the input feed, and runs frames so that the screens
 * react. Targets are given as spots, which check when they are built that the object can be
 * reached, before any input is sent. The longer gestures are put together from press, move and
 * release, and leave no finger down when they return normally.
 */
#include "support/canvas/player.h"

#include "platform/base/exception.h"
#include "platform/canvas/layout.h"
#include "platform/canvas/pointers.h"
#include "platform/input/feed.h"
#include "platform/input/input.h"
#include "support/scene/scene_test_fixture.h"

namespace Orvane::Testing::Player {
namespace {

constexpr int DragFrames = 20;
constexpr int RestFrames = 25;
constexpr int SwipeFrames = 5;

// A label or an icon takes no pointer itself, and is reached through the control that it lies on.
bool Reaches(const SceneObject& object, const Handle<SceneObject>& hit) {
    const Handle<SceneObject> control = Canvas::Pointers::FindHandler<Canvas::IPressHandler>(hit);
    return hit && (hit->IsWithin(object) || object.IsWithin(control ? *control : *hit));
}

const Canvas::RectTransform* ShownRect(const SceneObject& object) {
    const Canvas::RectTransform* rect = Canvas::RectTransform::Of(object);
    return rect && object.IsActiveInHierarchy() ? rect : nullptr;
}

} // namespace

Spot::Spot(const SceneObject& object) {
    const Canvas::RectTransform* rect = ShownRect(object);
    if (!rect) {
        throw InvalidOperationException("{0} is not shown", object.Path());
    }
    // Pending layout is done first, or the middle would be that of an outdated rectangle. The
    // point is fixed from here on and does not follow an object that moves later.
    Canvas::Layout::Flush();
    Point = rect->LocalToScreen(rect->LocalRect().Center());

    const Handle<SceneObject> hit = Canvas::Pointers::FrontmostAt(Point);
    if (!Reaches(object, hit)) {
        throw InvalidOperationException("{0} cannot be reached at {1}: a pointer there hits {2}", object.Path(), Point,
                                        hit ? hit->Path() : "nothing");
    }
}

bool CanReach(const SceneObject& object) {
    const Canvas::RectTransform* rect = ShownRect(object);
    if (!rect) {
        return false;
    }
    Canvas::Layout::Flush();
    return Reaches(object, Canvas::Pointers::FrontmostAt(rect->LocalToScreen(rect->LocalRect().Center())));
}

void Press(const Spot& spot, int finger) {
    Input::Feed::PressTouch(finger, spot.Point);
    SceneTest::StepFrame();
}

void Release(int finger) {
    Input::Feed::ReleaseTouch(finger);
    SceneTest::StepFrame();
}

// Starts from where the finger is now and ends exactly on the spot. From x = 100 to 200 in 4
// frames it passes 125, 150, 175 and 200. With 0 frames nothing is sent.
void Move(const Spot& spot, int frames, int finger) {
    const Input::Touch* touch = Input::FindTouch(finger);
    if (!touch) {
        throw InvalidOperationException("Finger {0} is not down", finger);
    }
    const Vector2 start = touch->Position;
    for (int frame = 1; frame <= frames; ++frame) {
        Input::Feed::MoveTouch(finger, Lerp(start, spot.Point, static_cast<float>(frame) / static_cast<float>(frames)));
        SceneTest::StepFrame();
    }
}

void Tap(const Spot& spot) {
    Press(spot);
    Release();
}

void TapText(std::string_view shown) {
    const Handle<Canvas::Text> text = FindText(shown);
    if (!text) {
        throw InvalidOperationException("No text on the screen reads \"{0}\"", shown);
    }
    // FindText also returns covered texts, so the conversion to a spot can still throw here.
    Tap(text);
}

void Hold(const Spot& spot, double seconds) {
    Press(spot);
    // The frames of the press and the release come on top of these seconds.
    SceneTest::StepSeconds(seconds);
    Release();
}

// Both spots are checked before the press, so the target must be reachable before the drag begins.
// The gesture takes 1 + 20 + 25 + 1 = 47 frames.
void Drag(const Spot& from, const Spot& to) {
    Press(from);
    Move(to, DragFrames);
    SceneTest::StepFrames(RestFrames);
    Release();
}

void Swipe(const Spot& from, const Vector2& pixels) {
    Press(from);
    // The end is a bare point and not an object, so it is not checked for reach and may lie off
    // the screen.
    Move(from.Point + pixels, SwipeFrames);
    Release();
}

void Hover(const Spot& spot) {
    Input::Feed::MoveMouse(spot.Point);
    SceneTest::StepFrame();
}

void TurnWheel(const Spot& spot, float notches) {
    // The mouse is moved a frame earlier, so that the wheel turns over the spot.
    Hover(spot);
    Input::Feed::Scroll({0, notches});
    SceneTest::StepFrame();
}

void Type(std::string_view text) {
    Input::Feed::TypeText(text);
    SceneTest::StepFrame();
}

// Press and release fall in separate frames, so that the key is seen as down for one of them.
void HitKey(Input::Key key) {
    Input::Feed::PressKey(key);
    SceneTest::StepFrame();
    Input::Feed::ReleaseKey(key);
    SceneTest::StepFrame();
}

} // namespace Orvane::Testing::Player
