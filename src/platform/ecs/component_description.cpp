#include "platform/ecs/component_description.h"

#include <cstdarg>
#include <iterator>

#include <fmt/format.h>

namespace Orvane::Ecs::Detail {

void AppendNumber(std::string& text, std::int64_t value) {
    fmt::format_to(std::back_inserter(text), "{}", value);
}

void AppendBits(std::string& text, std::uint64_t bits) {
    fmt::format_to(std::back_inserter(text), "{:x}", bits);
}

void AppendText(std::string& text, const char* value, std::size_t size) {
    text += '"';
    text.append(value, size);
    text += '"';
}

// The compiler calls this with the lines of the struct's layout: its name, "{" and "}" around its fields and those of
// each struct it holds, and for each scalar field "%s%s %s = " with its conversion, the indent, the field's type and
// name, and the value. A field of any other type goes to the template overload.
void DescribeScalarField(std::string* text, const char* format, ...) {
    const std::string_view line(format);
    const std::size_t equals = line.find(" = %");
    if (equals == std::string_view::npos) {
        if (line.find('{') != std::string_view::npos) {
            *text += '{';
        } else if (line.find('}') != std::string_view::npos) {
            *text += "} ";
        } else if (line.ends_with('=')) {
            // A struct field follows, with its own braces.
            std::va_list arguments;
            va_start(arguments, format);
            va_arg(arguments, const char*);
            va_arg(arguments, const char*);
            *text += va_arg(arguments, const char*);
            *text += '=';
            va_end(arguments);
        }
        return;
    }
    std::string_view conversion = line.substr(equals + 4);
    while (!conversion.empty() && conversion.back() == '\n') {
        conversion.remove_suffix(1);
    }
    std::va_list arguments;
    va_start(arguments, format);
    va_arg(arguments, const char*);
    va_arg(arguments, const char*);
    *text += va_arg(arguments, const char*);
    *text += '=';
    const char kind = conversion.empty() ? 'd' : conversion.back();
    if (kind == 'p' || kind == 's') {
        *text += va_arg(arguments, const void*) ? "set" : "null";
    } else if (kind == 'f' && conversion.starts_with('L')) {
        AppendBits(*text, std::bit_cast<std::uint64_t>(static_cast<double>(va_arg(arguments, long double))));
    } else if (kind == 'f') {
        AppendBits(*text, std::bit_cast<std::uint64_t>(va_arg(arguments, double)));
    } else if (conversion.starts_with("ll")) {
        AppendNumber(*text, va_arg(arguments, long long));
    } else if (conversion.starts_with('l')) {
        AppendNumber(*text, va_arg(arguments, long));
    } else {
        AppendNumber(*text, va_arg(arguments, int));
    }
    va_end(arguments);
    *text += ' ';
}

} // namespace Orvane::Ecs::Detail
