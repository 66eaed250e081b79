/*
 * Turns lines of text into channels and events, and works out a channel's value at a given time.
 * Channel::Read collects the keys in time order under one shared mask; Channel::Sample finds the
 * keys around a time and blends them. Sample relies on that order and on there being at least one
 * key.
 */
#include "platform/animation/channel.h"

#include <algorithm>

#include "platform/base/exception.h"
#include "platform/base/math/color.h"
#include "platform/base/outline.h"
#include "platform/base/text/strings.h"
#include "platform/base/types/scalars.h"
#include "platform/base/types/type_of.h"

namespace Orvane::Animation {

namespace {

// Takes a last name such as ".y" or ".a" off the property and gives its number.
std::optional<int> TakeAxis(std::vector<std::string_view>& names) {
    constexpr std::string_view axes = "xyzwrgba";
    // A lone name is left in place, so the list never becomes empty. "Light.color.g" gives 5 % 4 =
    // 1 and leaves "Light.color".
    if (names.size() < 2 || names.back().size() != 1 || axes.find(names.back()) == std::string_view::npos) {
        return std::nullopt;
    }
    const auto axis = static_cast<int>(axes.find(names.back()) % 4);
    names.pop_back();
    return axis;
}

PropertyKind KindNamed(std::string_view name) {
    constexpr std::string_view names[] = {"position", "rotation", "scale", "active"};
    const auto found = std::ranges::find(names, name);
    if (found == std::end(names)) {
        throw FormatException("'{0}' is not position, rotation, scale, active or Component.field", name);
    }
    // The position in the list is the enum's value, so both must keep the same order.
    return static_cast<PropertyKind>(found - names);
}

// One number stands for all four. Returns how many are given.
int ReadValue(std::string_view text, Vector4& value) {
    if (text == "on" || text == "off") {
        value = Vector4(text == "on" ? 1 : 0);
        return 4;
    }
    if (const auto color = Color::TryParse(text)) {
        value = color->ToVector();
        return 4;
    }
    const auto numbers = Split(text, ',');
    if (numbers.size() > 4) {
        throw FormatException("'{0}' has more than four numbers", text);
    }
    // A single 5 becomes (5, 5, 5, 5), so it reaches whichever axis the mask keeps; "1,2" becomes
    // (1, 2, 0, 0) and counts as 2.
    value = Vector4(numbers.size() == 1 ? NumberOfWord(text) : 0);
    for (std::size_t index = 0; index < numbers.size(); ++index) {
        value[static_cast<int>(index)] = NumberOfWord(numbers[index]);
    }
    return numbers.size() == 1 ? 4 : static_cast<int>(numbers.size());
}

Vector4 BetweenRotations(const Vector4& from, const Vector4& to, float share) {
    return RotationToVector(Slerp(RotationOfVector(from), RotationOfVector(to), share));
}

} // namespace

Channel Channel::Read(Outline& line) {
    Channel channel;
    const auto lineEase = line.Option("ease");
    channel.Path = line.Next("an object");

    const std::string property = line.Next("a property");
    auto names = Split(property, '.');
    if (const auto axis = TakeAxis(names)) {
        channel.Mask = Vector4(0);
        channel.Mask[*axis] = 1;
    }
    if (names.size() == 1) {
        channel.Kind = KindNamed(names.front());
    } else {
        channel.Kind = PropertyKind::Field;
        channel.ComponentType = names.front();
        channel.Field = fmt::format("{0}", fmt::join(names.begin() + 1, names.end(), "."));
    }
    channel.HasEulerKeys = channel.Kind == PropertyKind::Rotation;

    // At least one key is read; Sample and the clip's length depend on it.
    do {
        const std::string word = line.Next("a key such as 0.5:1");
        const auto parts = Split(word, ':');
        if (parts.size() != 2 && parts.size() != 3) {
            throw FormatException("'{0}' is not TIME:VALUE or TIME:VALUE:EASE", word);
        }
        Key key{.Time = NumberOfWord(parts[0]), .Value = {}};
        // The first key cannot lie before 0. Equal times pass and make a jump: with 1:0 followed
        // by 1:5, Sample gives 5 at time 1.
        if (key.Time < (channel.Keys.empty() ? 0 : channel.Keys.back().Time)) {
            throw FormatException("the key '{0}' goes back in time", word);
        }
        // One mask serves all keys, so a single key "1,2" switches off z and w for the whole
        // channel.
        for (int axis = ReadValue(parts[1], key.Value); axis < 4; ++axis) {
            channel.Mask[axis] = 0;
        }
        // A step wins over any ease that the key or the line names.
        if (parts[1] == "on" || parts[1] == "off" || channel.Kind == PropertyKind::Active) {
            key.Approach = Ease::Step;
        } else if (parts.size() == 3 || lineEase) {
            key.Approach = ParseEnum<Ease>(parts.size() == 3 ? parts[2] : *lineEase);
        }
        channel.Keys.push_back(key);
    } while (line.HasWords());

    // A rotation is one value: the angles that a line leaves out are 0.
    if (channel.HasEulerKeys) {
        for (Key& key : channel.Keys) {
            // The key 90 of "rotation.y" was read as 90 on all four numbers; the mask leaves (0,
            // 90, 0, 0).
            key.Value *= channel.Mask;
        }
        channel.Mask = Vector4(1);
    }
    return channel;
}

Vector4 Channel::Sample(float time) const {
    // The first key later than the time. The one before it is not later, so the span between the
    // two is never zero.
    const auto next = std::ranges::upper_bound(Keys, time, {}, &Key::Time);
    Vector4 value = next == Keys.begin() ? next->Value : std::prev(next)->Value;
    if (next != Keys.begin() && next != Keys.end()) {
        const float share = Eased(next->Approach, InverseLerp(std::prev(next)->Time, next->Time, time));
        // Angles are blended as plain numbers, so 0 to 720 makes two full turns, which a blend of
        // quaternions would lose.
        const bool isQuaternion = Kind == PropertyKind::Rotation && !HasEulerKeys;
        value = isQuaternion ? BetweenRotations(value, next->Value, share) : Lerp(value, next->Value, share);
    }
    return HasEulerKeys ? RotationToVector(RotationFromEuler(Vector3(value))) : value;
}

ClipEvent ClipEvent::Read(Outline& line) {
    ClipEvent event;
    event.Path = line.Option("on").value_or(".");
    event.Time = Max(NumberOfWord(line.Next("a time")), 0);
    event.Method = line.Next("a name");
    // The last dot splits: "Game.Door.Open" is the method Open of Game.Door. Without a dot the
    // type stays empty.
    if (const auto dot = event.Method.rfind('.'); dot != std::string::npos) {
        event.ComponentType = event.Method.substr(0, dot);
        event.Method.erase(0, dot + 1);
    }
    event.Arguments = line.Rest();
    return event;
}

} // namespace Orvane::Animation
