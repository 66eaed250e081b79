/*
 * Builds JSON text by appending to one string. Scalars, opening quotes and opening brackets all go
 * through Literal, which reads `place` to decide on a comma and a line break, then records that a
 * value was written. Name and Open set `place` again afterwards, so that the next call knows what
 * it follows.
 */
#include "platform/base/json/json_writer.h"

#include "platform/base/text/unicode.h"

namespace Orvane {
namespace {

void AppendEscaped(std::string& text, char32_t character) {
    // The two strings run in parallel: a newline is found at index 2, where the replacement is
    // 'n'.
    constexpr std::u32string_view special = U"\"\\\n\r\t";
    if (const std::size_t index = special.find(character); index != special.npos) {
        text += '\\';
        text += "\"\\nrt"[index];
    } else if (character < U' ') {
        text += fmt::format("\\u{:04X}", static_cast<unsigned>(character));
    } else {
        AppendCodePoint(text, character);
    }
}

} // namespace

JsonWriter& JsonWriter::Name(std::string_view name) {
    String(name);
    text += layout == JsonLayout::Indented ? ": " : ":";
    // String left the name counted as a value; this keeps the value that follows on the same line,
    // without a comma.
    place = Place::AfterName;
    return *this;
}

void JsonWriter::String(std::string_view value) {
    // Only the opening quote passes through Literal, since each call there starts a new value.
    Literal("\"");
    while (!value.empty()) {
        AppendEscaped(text, TakeCodePoint(value));
    }
    text += '"';
}

void JsonWriter::Copy(const JsonValue& value) {
    switch (value.Kind()) {
    case JsonKind::Null:
        return Null();
    case JsonKind::Bool:
        return Bool(value.AsBool());
    case JsonKind::Number:
        return Literal(value.NumberText());
    case JsonKind::String:
        return String(value.AsString());
    case JsonKind::Array:
        BeginArray();
        for (const JsonValue& element : value.Elements()) {
            Copy(element);
        }
        return EndArray();
    case JsonKind::Object:
        BeginObject();
        for (const JsonValue& member : value.Members()) {
            Name(member.Name()).Copy(member);
        }
        return EndObject();
    }
}

void JsonWriter::Literal(std::string_view literal) {
    if (place == Place::AfterValue) {
        text += ',';
    }
    if (place != Place::AfterName) {
        BreakLine();
    }
    text += literal;
    place = Place::AfterValue;
}

void JsonWriter::Open(char bracket) {
    // Checked before anything is written; it also bounds the recursion of Copy.
    if (depth == MaxJsonDepth) {
        throw JsonException("The value is nested more than {0} deep; it may refer to itself", MaxJsonDepth);
    }
    Literal({&bracket, 1});
    // Raised after the bracket is written, so that only the contents are indented further.
    ++depth;
    place = Place::AfterOpening;
}

void JsonWriter::Close(char bracket) {
    --depth;
    // An empty container closes on the same line, as in [].
    if (place != Place::AfterOpening) {
        BreakLine();
    }
    text += bracket;
    place = Place::AfterValue;
}

void JsonWriter::BreakLine() {
    if (layout == JsonLayout::Indented) {
        text += '\n';
        text.append(static_cast<std::size_t>(depth) * 2, ' ');
    }
}

} // namespace Orvane
