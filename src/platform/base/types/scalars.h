#pragma once

#include "platform/base/types/type.h"

// Reading and writing the values that are one number or one text, whatever their type. Wrappers are looked through.

namespace Orvane {

// Bool, integer, float, string, enum, text, or a wrapper around one of them.
bool IsScalar(Type type);

// Of a bool, integer or enum. An unsigned 64-bit value keeps its bits.
std::int64_t GetInteger(Type type, const void* value);
// Both throw ArgumentOutOfRangeException for a number that the type cannot hold.
void SetInteger(Type type, void* value, std::int64_t number);
void SetUnsigned(Type type, void* value, std::uint64_t number);

// Of a float, or of anything GetInteger reads.
double GetNumber(Type type, const void* value);
// An integer takes the nearest whole number, a bool whether the number is at least one half.
void SetNumber(Type type, void* value, double number);

// Numbers are printed in their shortest exact form, enums by name and flags as "A, B" when they have names.
std::string PrintScalar(Type type, const void* value);
// Reads what PrintScalar writes; also enums by number and flags joined by '|'. Throws FormatException.
void ParseScalar(Type type, void* value, std::string_view text);

template <class Enum>
std::string EnumToString(Enum value) {
    return PrintScalar(TypeOf<Enum>(), &value);
}

template <class Enum>
Enum ParseEnum(std::string_view text) {
    Enum value{};
    ParseScalar(TypeOf<Enum>(), &value, text);
    return value;
}

} // namespace Orvane
