/*
 * Turns SDL's events into calls of the input feed. FeedInput picks the handler by the event's
 * type; keys, mouse buttons and pad buttons share FeedKey, each with a table of its own. Positions
 * are first made fractions of the window, then pixels of the screen with y upwards, so the
 * window's units and the screen's may differ. Presses and releases carry the time they happened,
 * while movement, scrolling and text are passed on without one.
 */
#include "platform/render/gl/window_input.h"

#include <algorithm>

#include <SDL.h>

#include "platform/base/clock.h"
#include "platform/input/feed.h"
#include "platform/render/screen.h"

namespace Orvane::Render::Gl {
namespace {

using Input::Key;
namespace Feed = Input::Feed;

// A run of consecutive codes that stand for consecutive keys.
struct KeyRun {
    // An SDL scancode, mouse button or pad button, depending on the table.
    int FirstCode;
    Key FirstKey;
    int Count = 1;
};

// A run holds only while Key lists its keys in SDL's order: the first covers A to Z, then 1 to 9
// and 0, and the one from Enter goes on with Escape, Backspace, Tab and Space. Two codes may give
// one key, as both Shifts do.
constexpr KeyRun Keyboard[] = {
    {SDL_SCANCODE_A, Key::A, 36},         {SDL_SCANCODE_F1, Key::F1, 12},
    {SDL_SCANCODE_RETURN, Key::Enter, 5}, {SDL_SCANCODE_KP_ENTER, Key::Enter},
    {SDL_SCANCODE_AC_BACK, Key::Escape},  {SDL_SCANCODE_DELETE, Key::Delete},
    {SDL_SCANCODE_HOME, Key::Home},       {SDL_SCANCODE_END, Key::End},
    {SDL_SCANCODE_PAGEUP, Key::PageUp},   {SDL_SCANCODE_PAGEDOWN, Key::PageDown},
    {SDL_SCANCODE_LEFT, Key::Left},       {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_UP, Key::Up},           {SDL_SCANCODE_DOWN, Key::Down},
    {SDL_SCANCODE_LSHIFT, Key::Shift},    {SDL_SCANCODE_RSHIFT, Key::Shift},
    {SDL_SCANCODE_LCTRL, Key::Control},   {SDL_SCANCODE_RCTRL, Key::Control},
    {SDL_SCANCODE_LALT, Key::Alt},        {SDL_SCANCODE_RALT, Key::Alt},
};

constexpr KeyRun MouseButtons[] = {
    {SDL_BUTTON_LEFT, Key::MouseLeft},
    {SDL_BUTTON_RIGHT, Key::MouseRight},
    {SDL_BUTTON_MIDDLE, Key::MouseMiddle},
};

constexpr KeyRun PadButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, Key::PadSouth, 4},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, Key::PadLeftShoulder, 2},
    {SDL_CONTROLLER_BUTTON_START, Key::PadStart},
};

// When the player did it, on the clock's real time: the library stamps each event in milliseconds of its own clock,
// and a frame takes in what came since the last one.
double HappenedAt(const SDL_CommonEvent& event) {
    const double now = Clock::PreciseRealTime();
    const std::uint32_t ticks = SDL_GetTicks();
    // The difference is unsigned, so a stamp later than `ticks` would wrap to some 49 days; it
    // counts as just now instead. With ticks at 8000 and a stamp of 7984, the event lies 0.016
    // seconds back.
    const double ago = ticks >= event.timestamp ? static_cast<double>(ticks - event.timestamp) / 1000 : 0;
    return std::max(0.0, now - ago);
}

// Adds the code's distance from the start of its run to the run's first key: C is two codes after
// A, so it gives Key::A + 2. A code in no run is ignored. The search does not stop at a match, so
// runs that overlapped would feed an event twice.
void FeedKey(std::span<const KeyRun> runs, int code, bool isDown, double at) {
    for (const KeyRun& run : runs) {
        if (code >= run.FirstCode && code < run.FirstCode + run.Count) {
            const auto key = static_cast<Key>(static_cast<int>(run.FirstKey) + code - run.FirstCode);
            isDown ? Feed::PressKey(key, at) : Feed::ReleaseKey(key, at);
        }
    }
}

// From parts of the window's size, measured from its top left corner.
Vector2 ToScreen(const Vector2& fraction) {
    // SDL measures y downwards and the screen upwards: (0.25, 0.25) on 1920x1080 becomes (480,
    // 810).
    return Vector2(fraction.x, 1 - fraction.y) * Vector2(Screen::Size());
}

void FeedFinger(const SDL_TouchFingerEvent& finger, double at) {
    // A touch pad moves the mouse; only a screen is touched directly.
    if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) {
        return;
    }
    // Keeps 30 bits of SDL's 64-bit id and adds 1, so the result is a positive int and never 0.
    const int id = static_cast<int>(finger.fingerId & 0x3FFFFFFF) + 1;
    const Vector2 position = ToScreen({finger.x, finger.y});
    if (finger.type == SDL_FINGERDOWN) {
        Feed::PressTouch(id, position, at);
        return;
    }
    // A lifted finger is moved first as well, so that the touch ends where the finger left the
    // screen.
    Feed::MoveTouch(id, position);
    if (finger.type == SDL_FINGERUP) {
        Feed::ReleaseTouch(id, at);
    }
}

void FeedPadAxis(const SDL_ControllerAxisEvent& motion) {
    if (motion.axis < Input::PadAxisCount) {
        // SDL counts a stick pushed down as positive; the sign is turned so that up is positive.
        // Fully down, 32767, becomes -1.
        const bool pointsDown = motion.axis == SDL_CONTROLLER_AXIS_LEFTY || motion.axis == SDL_CONTROLLER_AXIS_RIGHTY;
        const float value = static_cast<float>(motion.value) / SDL_JOYSTICK_AXIS_MAX;
        // The cast relies on PadAxis having SDL's order of axes.
        Feed::MovePad(static_cast<Input::PadAxis>(motion.axis), pointsDown ? -value : value);
    }
}

} // namespace

void FeedInput(const SDL_Event& event, const Vector2Int& windowSize) {
    const double at = HappenedAt(event.common);
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        return FeedKey(Keyboard, event.key.keysym.scancode, event.type == SDL_KEYDOWN, at);
    case SDL_TEXTINPUT:
        return Feed::TypeText(event.text.text);
    case SDL_MOUSEMOTION:
        return Feed::MoveMouse(ToScreen(Vector2(event.motion.x, event.motion.y) / Vector2(windowSize)));
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // The button event has a position of its own, fed first so that the press lands there.
        Feed::MoveMouse(ToScreen(Vector2(event.button.x, event.button.y) / Vector2(windowSize)));
        return FeedKey(MouseButtons, event.button.button, event.type == SDL_MOUSEBUTTONDOWN, at);
    case SDL_MOUSEWHEEL:
        return Feed::Scroll({event.wheel.preciseX, event.wheel.preciseY});
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        return FeedFinger(event.tfinger, at);
    case SDL_CONTROLLERDEVICEADDED:
        // SDL reports buttons and axes only of opened controllers. Those plugged in before the
        // start are announced by this event too.
        SDL_GameControllerOpen(event.cdevice.which); // closed with the library
        return;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        return FeedKey(PadButtons, event.cbutton.button, event.type == SDL_CONTROLLERBUTTONDOWN, at);
    case SDL_CONTROLLERAXISMOTION:
        return FeedPadAxis(event.caxis);
    default:
        return;
    }
}

} // namespace Orvane::Render::Gl
