#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/ecs/entity.h"

namespace Orvane::Ecs::Detail {

// A component as text that two worlds can be compared by: every field, with floating-point numbers by their bits, so
// that the least difference shows. What says nothing about the game, an address or a counted object, is only named as
// set or not, so that two runs of the same game describe it alike.
void AppendNumber(std::string& text, std::int64_t value);
void AppendBits(std::string& text, std::uint64_t bits);
void AppendText(std::string& text, const char* value, std::size_t size);

// Where the compiler's walk over a struct ends: a line of its layout, or a scalar field as a printf-like call.
void DescribeScalarField(std::string* text, const char* format, ...);

template <class T>
void DescribeValue(const T& value, std::string& text);

template <class Field>
void DescribeScalarField(std::string* text, const char* /*format*/, const char* /*indent*/, const char* /*type*/,
                         const char* name, Field* const&& field) {
    *text += name;
    *text += '=';
    DescribeValue(*field, *text);
    *text += ' ';
}

template <class T>
void DescribeFields(const T& value, std::string& text) {
    __builtin_dump_struct(&value, DescribeScalarField, &text);
}

template <class T>
void DescribeValue(const T& value, std::string& text) {
    if constexpr (std::is_same_v<T, Entity>) {
        AppendNumber(text, value.Index);
        text += '.';
        AppendNumber(text, value.Version);
    } else if constexpr (std::is_floating_point_v<T>) {
        AppendBits(text, std::bit_cast<std::uint64_t>(static_cast<double>(value)));
    } else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>) {
        AppendNumber(text, static_cast<std::int64_t>(value));
    } else if constexpr (std::is_pointer_v<T> || std::is_member_pointer_v<T> || std::is_null_pointer_v<T>) {
        text += value ? "set" : "null";
    } else if constexpr (!std::is_array_v<T> && requires { std::string_view(value); }) {
        const std::string_view view(value);
        AppendText(text, view.data(), view.size());
    } else if constexpr (std::is_array_v<T> || requires { value.begin() != value.end(); }) {
        text += '[';
        for (const auto& element : value) {
            DescribeValue(element, text);
            text += ' ';
        }
        text += ']';
    } else if constexpr (requires { value.has_value() ? &*value : nullptr; }) {
        if (value.has_value()) {
            DescribeValue(*value, text);
        } else {
            text += "none";
        }
    } else if constexpr (requires { &value.second; }) {
        DescribeValue(value.first, text);
        text += ':';
        DescribeValue(value.second, text);
    } else if constexpr (std::is_aggregate_v<T> || std::is_trivially_destructible_v<T>) {
        DescribeFields(value, text);
    } else {
        text += '?';
    }
}

template <class Value>
void DescribeComponent(const void* value, std::string& text) {
    DescribeValue(*static_cast<const Value*>(value), text);
}

} // namespace Orvane::Ecs::Detail
