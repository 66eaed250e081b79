#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/exception.h"
#include "platform/base/text/strings.h"

namespace Orvane {

ORVANE_EXCEPTION(JsonException, Exception);

enum class JsonKind { Null, Bool, Number, String, Array, Object };
enum class JsonComments { Refuse, Skip };

// Deeper nesting is refused, both read and written.
inline constexpr int MaxJsonDepth = 64;

// A parsed JSON text, or a part of one. It loses nothing: members keep their order and their duplicates, and numbers
// their digits. Asking for the wrong kind throws a JsonException that gives the path.
class JsonValue {
public:
    JsonValue() = default;
    JsonValue(JsonValue&& other) noexcept;
    JsonValue& operator=(JsonValue&& other) noexcept;

    // Malformed text throws a JsonException that gives the line.
    static JsonValue Parse(std::string_view text, JsonComments comments = JsonComments::Refuse);

    JsonKind Kind() const { return kind; }
    bool IsNull() const { return kind == JsonKind::Null; }

    bool AsBool() const;
    const std::string& AsString() const;
    const std::string& NumberText() const;

    // Exact: an integer type refuses a fraction and what it cannot hold.
    template <class T>
    T AsNumber() const {
        const auto number = TryParseNumber<T>(NumberText());
        if (!number) {
            Fail("The number " + text + " does not fit");
        }
        return *number;
    }

    std::span<const JsonValue> Elements() const;

    // The values of an object, each with its Name().
    std::span<const JsonValue> Members() const;
    const std::string& Name() const { return name; }

    // The last member of that name. Find gives null when there is none, and At throws.
    const JsonValue* Find(std::string_view memberName) const;
    const JsonValue& At(std::string_view memberName) const;

    // "$.Rewards[2].Count"
    std::string Path() const;

    // Throws a JsonException that adds the path to the reason.
    [[noreturn]] void Fail(std::string_view reason) const;

private:
    class Builder;

    void Require(JsonKind wanted) const;

    JsonKind kind = JsonKind::Null;
    std::string name;
    std::string text;
    std::vector<JsonValue> children;
    const JsonValue* parent = nullptr;
};

} // namespace Orvane
