/*
 * Turns the text of one attribute into a whole vector, rotation, colour or rectangle.
 * FindValueSyntax picks the parser by run-time type, and the parser writes through the untyped
 * address it is given. Numbers splits, converts and counts before a parser writes, so a text that
 * throws there leaves the value as it was.
 */
#include "platform/content/markup/value_syntax.h"

#include <unordered_map>

#include "platform/base/exception.h"
#include "platform/base/math/color.h"
#include "platform/base/math/rect.h"
#include "platform/base/text/strings.h"

namespace Orvane {

namespace {

// The count is checked here, so that callers may index up to `least` without looking. The message
// names only `most`, even where fewer numbers would do.
template <class Number = float>
std::vector<Number> Numbers(std::string_view text, std::size_t least, std::size_t most) {
    std::vector<Number> numbers;
    for (const std::string_view piece : SplitAtAny(text, " ,")) {
        numbers.push_back(ParseNumber<Number>(piece));
    }
    if (numbers.size() < least || numbers.size() > most) {
        throw FormatException("'{0}' has {1} numbers, where {2} are expected", text, numbers.size(), most);
    }
    return numbers;
}

// One number is for every axis. A Vector3 may go without its z, which then stays as it is.
template <class Vector>
void ParseVector(void* value, std::string_view text) {
    constexpr std::size_t size = Vector::length();
    auto& vector = *static_cast<Vector*>(value);
    // The vector's own element type is parsed, so a Vector2Int reads integers, not floats.
    const auto numbers = Numbers<typename Vector::value_type>(text, 1, size);
    if (numbers.size() == 1) {
        vector = Vector(numbers[0]);
        return;
    }
    // Numbers lets 1 to 4 through for a Vector4, but "1 2" or "1 2 3" would leave it half written,
    // so they stop here.
    if (size == 4 && numbers.size() != size) {
        throw FormatException("'{0}' has {1} numbers, where 4 are expected", text, numbers.size());
    }
    for (std::size_t axis = 0; axis < numbers.size(); ++axis) {
        vector[static_cast<glm::length_t>(axis)] = numbers[axis];
    }
}

// Degrees about x, y and z. One number turns about z, as things on a screen do.
void ParseRotation(void* value, std::string_view text) {
    Vector3 degrees;
    if (const auto roll = TryParseNumber<float>(text)) {
        degrees.z = *roll;
    } else {
        const auto numbers = Numbers(text, 3, 3);
        degrees = {numbers[0], numbers[1], numbers[2]};
    }
    *static_cast<Quaternion*>(value) = RotationFromEuler(degrees);
}

// Names come first. The digit test then gives a misspelt name a message about colours, not
// numbers; it also turns away "-1 0 0". Channels are taken unscaled, and three of them get an
// alpha of 1.
void ParseColor(void* value, std::string_view text) {
    auto& color = *static_cast<Color*>(value);
    if (const auto named = Color::TryParse(Trim(text))) {
        color = *named;
    } else if (text.empty() || !IsDigit(text.front())) {
        throw FormatException("'{0}' is not a colour", text);
    } else {
        const auto channels = Numbers(text, 3, 4);
        color = {channels[0], channels[1], channels[2], channels.size() == 4 ? channels[3] : 1.0f};
    }
}

void ParseRect(void* value, std::string_view text) {
    const auto numbers = Numbers(text, 4, 4);
    *static_cast<Rect*>(value) = {numbers[0], numbers[1], numbers[2], numbers[3]};
}

} // namespace

const ValueSyntax* FindValueSyntax(Type type) {
    static const std::unordered_map<Type, ValueSyntax> builtIn{
        {TypeId<Vector2>(), {ParseVector<Vector2>}},
        {TypeId<Vector3>(), {ParseVector<Vector3>}},
        {TypeId<Vector4>(), {ParseVector<Vector4>}},
        {TypeId<Vector2Int>(), {ParseVector<Vector2Int>}},
        {TypeId<Vector3Int>(), {ParseVector<Vector3Int>}},
        {TypeId<Quaternion>(), {ParseRotation}},
        {TypeId<Color>(), {ParseColor}},
        {TypeId<Rect>(), {ParseRect}},
    };
    const auto found = builtIn.find(type);
    // Built-in types win over a syntax attached to the same type. The map does not change once
    // built, so the pointer stays good.
    return found == builtIn.end() ? type.Attached<ValueSyntax>() : &found->second;
}

} // namespace Orvane
