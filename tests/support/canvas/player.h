#pragma once

#include <span>
#include <string_view>

#include "platform/canvas/text.h"
#include "platform/input/key.h"

// Uses the screens as a player does: through the touches, the mouse and the keyboard, running frames on the driven
// clock as it goes. It works in any test that has such a clock.
namespace Orvane::Testing::Player {

constexpr int FirstFinger = 1;

// A point of the screen, or the middle of an object given as itself or as one of its components. An object has to be
// within reach: one that is switched off, off the screen or covered throws, and says what is in the way.
class Spot {
public:
    Spot(const Vector2& point) : Point(point) {}
    Spot(float x, float y) : Point(x, y) {}
    Spot(const SceneObject& object);
    Spot(const Component& component) : Spot(component.Owner()) {}
    template <class T>
    Spot(const Handle<T>& handle) : Spot(*handle) {}

    Vector2 Point;
};

// Whether a tap on the middle of the object would reach it now: the object is shown, and nothing lies over it there.
bool CanReach(const SceneObject& object);

// Each takes one frame.
void Press(const Spot& spot, int finger = FirstFinger);
void Release(int finger = FirstFinger);
// A finger that is down, in even steps.
void Move(const Spot& spot, int frames = 1, int finger = FirstFinger);

void Tap(const Spot& spot);
// Taps the text that reads so on the screen.
void TapText(std::string_view shown);
void Hold(const Spot& spot, double seconds);
// Slowly, and with a rest before the release, so that nothing flies on.
void Drag(const Spot& from, const Spot& to);
// Quickly, and released in motion.
void Swipe(const Spot& from, const Vector2& pixels);

void Hover(const Spot& spot);
// Notches away from the player are positive, and scroll up.
void TurnWheel(const Spot& spot, float notches);
void Type(std::string_view text);
void HitKey(Input::Key key);

// The texts that can be seen, in the order they are drawn: switched on, not faded out, not masked away or off the
// screen. What other graphics cover still counts.
std::vector<Handle<Canvas::Text>> VisibleTexts();
// The frontmost of them that reads so without its tags; empty when there is none.
Handle<Canvas::Text> FindText(std::string_view shown);
// The frontmost of them that begins so without its tags, as the first page of a long line does; empty when there is
// none.
Handle<Canvas::Text> FindTextBeginning(std::string_view start);
// What a player would find wrong with the visible texts below an object: those that spill out of their rectangle,
// leave the screen or overlap one another.
std::vector<std::string> FindTextFaults(const SceneObject& root);
// Whether a player could see the object: switched on and not wholly faded out.
bool IsSeen(const SceneObject& object);
// The bands across `column` in which nothing is drawn, higher than `most` pixels: between what is drawn in it, and in
// each framed box of it (an image of a sliced sprite) between its edges and what is drawn over it. A block that leaves
// its place empty, or a box much higher than what it holds, shows as one; each is said with its place and height.
std::vector<std::string> FindEmptyBands(const SceneObject& column, float most);
// Where the rectangle of an object lies on the screen, in pixels from the bottom left corner, once the layout is done.
Rect ScreenRectOf(const SceneObject& object);
// Where the letters of a text lie on the screen, as much of them as masks let through, once the layout is done.
Rect ScreenInkOf(Canvas::Text& text);
// Each of the rectangles of the objects of `front` that covers one of those of `back`, said as "FRONT covers BACK".
// Objects that are not seen are left out, and so is what lies off the screen.
std::vector<std::string> FindCoverings(std::span<const Ref<SceneObject>> front, std::span<const Ref<SceneObject>> back);

} // namespace Orvane::Testing::Player
