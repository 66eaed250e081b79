/*
 * Turns JSON text into a tree of JsonValue with the event parser of Boost.JSON. Parse hands over
 * the whole text in one call, and the parser reports what it meets to the Builder. The Builder
 * gathers names and texts in two pending strings, adds a node for each value, and remembers the
 * innermost container that is still open. When the text is used up without an error, the root is
 * moved out.
 */
#include <algorithm>
#include <utility>

#include <boost/json/basic_parser_impl.hpp>

#include "platform/base/json/json_value.h"

namespace Orvane {

// Receives the parser's events, whose names and signatures the library sets. Its own document type would drop
// duplicate members and round numbers through double.
class JsonValue::Builder {
    using Error = boost::json::error_code;
    using Text = boost::json::string_view;

public:
    // The parser requires these four limits of its handler. The conversion of -1 gives the largest
    // size_t, so in effect only the nesting depth is limited.
    static constexpr std::size_t max_object_size = std::size_t(-1);
    static constexpr std::size_t max_array_size = std::size_t(-1);
    static constexpr std::size_t max_key_size = std::size_t(-1);
    static constexpr std::size_t max_string_size = std::size_t(-1);

    JsonValue TakeRoot() { return std::move(root); }

    bool on_document_begin(Error&) { return true; }
    bool on_document_end(Error&) { return true; }
    bool on_comment_part(Text, Error&) { return true; }
    bool on_comment(Text, Error&) { return true; }

    bool on_array_begin(Error&) { return Open(JsonKind::Array); }
    bool on_array_end(std::size_t, Error&) { return Close(); }
    bool on_object_begin(Error&) { return Open(JsonKind::Object); }
    bool on_object_end(std::size_t, Error&) { return Close(); }

    // A long or escaped name can arrive in several parts. The last one comes through on_key, and
    // the name then waits until Add gives it to the value that follows.
    bool on_key_part(Text part, std::size_t, Error&) { return Collect(pendingName, part); }
    bool on_key(Text part, std::size_t, Error&) { return Collect(pendingName, part); }
    bool on_string_part(Text part, std::size_t, Error&) { return Collect(pendingText, part); }
    bool on_number_part(Text part, Error&) { return Collect(pendingText, part); }

    bool on_string(Text part, std::size_t, Error&) { return Finish(JsonKind::String, part); }
    // The converted number is ignored and its source text kept, so 1.10 stays "1.10" and a long
    // integer loses no digit.
    bool on_int64(std::int64_t, Text part, Error&) { return Finish(JsonKind::Number, part); }
    bool on_uint64(std::uint64_t, Text part, Error&) { return Finish(JsonKind::Number, part); }
    bool on_double(double, Text part, Error&) { return Finish(JsonKind::Number, part); }
    // AsBool compares with this very text.
    bool on_bool(bool value, Error&) { return Finish(JsonKind::Bool, value ? "true" : "false"); }
    bool on_null(Error&) { return Finish(JsonKind::Null, ""); }

private:
    static bool Collect(std::string& target, Text part) {
        target.append(part.data(), part.size());
        return true;
    }

    JsonValue& Add(JsonKind kind) {
        // Growing the vector can move earlier siblings, whose move constructor points their
        // children at the new place. The open container itself stays put, since its parent gets no
        // further child before it closes.
        JsonValue& value = open ? open->children.emplace_back() : root;
        value.parent = open;
        value.kind = kind;
        // Taking the name also empties it, so the elements of an array, which have none, do not
        // inherit one.
        value.name = std::exchange(pendingName, {});
        return value;
    }

    bool Finish(JsonKind kind, Text lastPart) {
        Collect(pendingText, lastPart);
        Add(kind).text = std::exchange(pendingText, {});
        return true;
    }

    bool Open(JsonKind kind) {
        open = &Add(kind);
        return true;
    }

    bool Close() {
        // Back to the enclosing container. The root's parent is null, so closing the root leaves
        // nothing open.
        open = const_cast<JsonValue*>(open->parent);
        return true;
    }

    JsonValue root;
    JsonValue* open = nullptr;
    std::string pendingName;
    std::string pendingText;
};

JsonValue JsonValue::Parse(std::string_view text, JsonComments comments) {
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(byteOrderMark)) {
        text.remove_prefix(byteOrderMark.size());
    }
    boost::json::parse_options options;
    options.max_depth = MaxJsonDepth;
    options.allow_comments = comments == JsonComments::Skip;
    boost::json::basic_parser<Builder> parser(options);

    // The line break ends a comment on the last line.
    const std::string terminated = std::string(text) + '\n';
    boost::json::error_code error;
    // The false says that no more text will follow, so a document that breaks off is an error at
    // once. Text after a complete document shows as an unconsumed rest.
    const std::size_t consumed = parser.write_some(false, terminated.data(), terminated.size(), error);
    if (error || consumed < terminated.size()) {
        const auto line = std::ranges::count(text.substr(0, consumed), '\n') + 1;
        throw JsonException("Malformed JSON in line {0}: {1}", line, error ? error.message() : "extra data");
    }
    return parser.handler().TakeRoot();
}

} // namespace Orvane
