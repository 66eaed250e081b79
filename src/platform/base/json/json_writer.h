#pragma once

#include <cmath>
#include <type_traits>

#include "platform/base/json/json_value.h"

namespace Orvane {

enum class JsonLayout { Compact, Indented };

// Writes JSON text value by value, and puts in the commas:  writer.Name("Count").Number(3);
class JsonWriter {
public:
    explicit JsonWriter(JsonLayout textLayout = JsonLayout::Compact) : layout(textLayout) {}

    void BeginObject() { Open('{'); }
    void EndObject() { Close('}'); }
    void BeginArray() { Open('['); }
    void EndArray() { Close(']'); }

    // Comes before each value of an object.
    JsonWriter& Name(std::string_view name);

    void Null() { Literal("null"); }
    void Bool(bool value) { Literal(value ? "true" : "false"); }

    // Letters of any script are written as they are; what is not UTF-8 becomes U+FFFD.
    void String(std::string_view value);

    // In the shortest form that reads back the same. JSON has no NaN or infinity: they throw JsonException.
    template <class T>
        requires std::is_arithmetic_v<T>
    void Number(T value) {
        if (!std::isfinite(value)) {
            throw JsonException("{0} cannot be written as JSON", value);
        }
        Literal(fmt::to_string(value));
    }

    // A whole number with a note after it, for texts that are read with comments as blanks: 3/*QuestAdded*/.
    void NumberWithComment(std::int64_t value, std::string_view comment) {
        Literal(fmt::format("{0}/*{1}*/", value, comment));
    }

    // A parsed value, as it was read.
    void Copy(const JsonValue& value);

    const std::string& Text() const { return text; }

private:
    enum class Place { AfterOpening, AfterName, AfterValue };

    void Literal(std::string_view literal);
    void Open(char bracket);
    void Close(char bracket);
    void BreakLine();

    std::string text;
    JsonLayout layout;
    Place place = Place::AfterName;
    int depth = 0;
};

} // namespace Orvane
