/*
 * Turns key, stick and pointer state into the values and signals of actions. Parse builds the
 * bindings, Enable puts the action on a process-wide list, and UpdateAll samples the whole list
 * before it raises any signal. A listener thus finds this frame's values in the other listed
 * actions too, whatever their order. Keys that went into a text field read as zero until they are
 * let go.
 */
#include "platform/input/input_action.h"

#include <algorithm>

#include "platform/base/exception.h"
#include "platform/base/process_state.h"
#include "platform/base/text/strings.h"
#include "platform/input/input_state.h"

namespace Orvane::Input {
namespace {

constexpr float StickDeadZone = 0.15f;

// A listener may disable or destroy any action, so one that leaves only blanks its place.
std::vector<InputAction*>& EnabledActions() {
    return ProcessState::Get<std::vector<InputAction*>>();
}

bool IsTyped(Key key) {
    return IsTextEntryOn() && IsKeyboardKey(key) && key != Key::Escape;
}

// The keys that went to a text field and are still held. The Enter that ends typing would otherwise press the
// buttons it is a shortcut of once the field lets go of the keyboard, and a held letter would walk the player.
std::vector<Key>& KeysHeldFromTyping() {
    return ProcessState::Get<std::vector<Key>>();
}

void FollowKeysHeldFromTyping() {
    std::vector<Key>& keys = KeysHeldFromTyping();
    // A key pressed and let go within this frame is no longer held, yet KeyValue would count its
    // press, so it stays for now.
    std::erase_if(keys, [](Key key) { return !IsHeld(key) && !WasPressed(key); });
    for (const Keystroke& stroke : Keystrokes()) {
        if (stroke.Key && IsTyped(*stroke.Key) && std::ranges::find(keys, *stroke.Key) == keys.end()) {
            keys.push_back(*stroke.Key);
        }
    }
}

float KeyValue(Key key) {
    if (IsTyped(key) || std::ranges::find(KeysHeldFromTyping(), key) != KeysHeldFromTyping().end()) {
        return 0;
    }
    // The press counts even if the key is up again: a quick tap reads 1 for one frame and then 0,
    // which gives the action both a press and a release.
    return IsHeld(key) || WasPressed(key) ? 1 : 0;
}

std::vector<PadAxis> PadAxesNamed(std::string_view word) {
    using enum PadAxis;
    const std::pair<std::string_view, std::vector<PadAxis>> names[] = {
        {"PadLeftX", {LeftX}},   {"PadLeftY", {LeftY}},   {"PadLeftStick", {LeftX, LeftY}},
        {"PadRightX", {RightX}}, {"PadRightY", {RightY}}, {"PadRightStick", {RightX, RightY}},
    };
    const auto* found = std::ranges::find_if(names, [word](const auto& name) { return name.first == word; });
    return found == std::end(names) ? std::vector<PadAxis>() : found->second;
}

} // namespace

InputAction::Binding InputAction::Binding::Parse(std::string_view word) {
    if (word == "PointerPress") {
        return {.From = Source::PointerPress};
    }
    if (word == "PointerPosition") {
        return {.From = Source::PointerPosition};
    }
    if (auto axes = PadAxesNamed(word); !axes.empty()) {
        return {.From = Source::Pad, .Axes = std::move(axes)};
    }
    Binding binding;
    for (const std::string_view name : Split(word, '/')) {
        const std::optional<Key> key = FindKey(name);
        if (!key) {
            throw FormatException("There is no key named \"{0}\"", name);
        }
        binding.Keys.push_back(*key);
    }
    // Read picks its case by this number: one key is a button, two are an axis, four are two axes.
    if (binding.Keys.size() == 3 || binding.Keys.size() > 4) {
        throw FormatException("The binding \"{0}\" must have one, two or four keys", word);
    }
    return binding;
}

Vector2 InputAction::Binding::Read() const {
    switch (From) {
    case Source::PointerPress:
        return {!Touches().empty() && Touches().front().IsInProgress() ? 1 : 0, 0};
    case Source::PointerPosition:
        return PointerPosition();
    case Source::Pad: {
        const Vector2 stick(PadValue(Axes[0]), Axes.size() > 1 ? PadValue(Axes[1]) : 0);
        // Stretches what lies beyond the dead zone to the full range, so that the value does not
        // jump at its edge: a stick at (0.575, 0) reads (0.575 - 0.15) / 0.85 = 0.5.
        return Normalize(stick) * InverseLerp(StickDeadZone, 1, Length(stick));
    }
    case Source::Keys:
        break;
    }
    if (Keys.size() == 1) {
        return {KeyValue(Keys[0]), 0};
    }
    const float vertical = Keys.size() == 4 ? KeyValue(Keys[3]) - KeyValue(Keys[2]) : 0;
    // Opposite keys cancel out, and a diagonal is no longer than a straight push: D and W give (1,
    // 1), which becomes about (0.71, 0.71).
    return Normalize(Vector2(KeyValue(Keys[1]) - KeyValue(Keys[0]), vertical));
}

// Signals, state and the place in the list stay the target's own: an enabled action remains
// enabled, with new bindings.
InputAction& InputAction::operator=(const InputAction& other) {
    text = other.text;
    bindings = other.bindings;
    performsOnRelease = other.performsOnRelease;
    return *this;
}

InputAction::~InputAction() {
    Unlist();
}

InputAction InputAction::Parse(std::string_view text) {
    InputAction action;
    action.text = text;
    for (const std::string_view word : SplitAtAny(text, " ,")) {
        if (word == "OnRelease") {
            action.performsOnRelease = true;
        } else {
            action.bindings.push_back(Binding::Parse(word));
        }
    }
    return action;
}

void InputAction::Enable() {
    if (!std::exchange(isEnabled, true)) {
        InputState::Get(); // which is what updates the actions
        EnabledActions().push_back(this);
    }
}

void InputAction::Disable() {
    Unlist();
    value = {};
    hasChanged = false;
    isPressed = false;
    // hasStarted decides, not isPressed: an action that was sampled as pressed, but is disabled by
    // another's listener before its own Started, raises no Canceled.
    if (std::exchange(hasStarted, false)) {
        Canceled.Emit();
    }
}

void InputAction::UpdateAll() {
    FollowKeysHeldFromTyping();
    auto& actions = EnabledActions();
    std::erase(actions, nullptr);
    for (InputAction* action : actions) {
        action->Sample();
    }
    // Goes by index up to the count at the start: a listener that enables an action makes the list
    // grow, which can move its storage, and the newcomer has not been sampled yet.
    for (std::size_t index = 0, count = actions.size(); index < count; ++index) {
        if (InputAction* action = actions[index]) {
            action->Announce();
        }
        // Looked up again: a listener of Started may have ended the action.
        if (InputAction* action = actions[index]; action && action->IsDue()) {
            action->Performed.EmitGuarded();
        }
    }
}

void InputAction::Sample() {
    Vector2 strongest{};
    for (const Binding& binding : bindings) {
        const Vector2 read = binding.Read();
        strongest = LengthSq(read) > LengthSq(strongest) ? read : strongest;
    }
    // Both flags compare with the last sample, so they have to be set before isPressed and value
    // are overwritten.
    hasMoved = strongest != value;
    hasChanged = isPressed != (strongest != Vector2(0));
    isPressed = strongest != Vector2(0);
    value = strongest;
}

void InputAction::Announce() {
    hasStarted = isPressed;
    if (WasPressedThisFrame()) {
        Started.EmitGuarded();
    } else if (WasReleasedThisFrame() && !performsOnRelease) {
        Canceled.EmitGuarded();
    }
}

// A press moves the value away from zero, so Performed follows Started in the same frame. With
// OnRelease the value is already zero when Performed comes.
bool InputAction::IsDue() const {
    return performsOnRelease ? WasReleasedThisFrame() : isPressed && hasMoved;
}

void InputAction::Unlist() {
    if (std::exchange(isEnabled, false)) {
        std::ranges::replace(EnabledActions(), this, nullptr);
    }
}

} // namespace Orvane::Input
