/*
 * Reads, writes, prints and parses a single value given only its type description and its address.
 * Nearly every path starts by making a Scalar, which steps through wrappers to the real value, and
 * then chooses by kind. Bools, integers and enums go through WithIntegerType, which turns size and
 * sign into a C++ type. Parsed and assigned integers meet in TryStoreInteger, which stores only
 * what the type can hold.
 */
#include "platform/base/types/scalars.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

#include "platform/base/exception.h"
#include "platform/base/text/strings.h"
#include "platform/base/types/shape.h"

namespace Orvane {
namespace {

// The innermost value of a wrapper.
struct Scalar {
    Orvane::Type Type;
    void* Address;

    // Drops const so that one struct serves readers and writers. Store may only be called when the
    // caller was given a mutable value.
    Scalar(Orvane::Type type, const void* value) : Type(type), Address(const_cast<void*>(value)) {
        while (Type.Kind() == TypeKind::Wrapper) {
            // The address moves first, because the offset belongs to the outer wrapper, which the
            // next line replaces.
            Address = WrapperOf(Type).In(Address);
            Type = WrapperOf(Type).Inner();
        }
    }

    // An enum counts as its underlying type, which decides whether its bits are signed.
    TypeKind NumberKind() const {
        return Type.Kind() == TypeKind::Enum ? EnumOf(Type).Underlying().Kind() : Type.Kind();
    }

    template <class Number>
    Number Load() const {
        // Copies bytes instead of casting the pointer, which keeps clear of the aliasing rules.
        // Number must be exactly as large as the stored value, or neighbouring memory is touched.
        Number number;
        std::memcpy(&number, Address, sizeof(number));
        return number;
    }

    template <class Number>
    void Store(Number number) const {
        std::memcpy(Address, &number, sizeof(number));
    }
};

// Calls `action` with a zero of the integer type that the scalar is stored as.
template <class Action>
auto WithIntegerType(const Scalar& scalar, Action action) {
    const TypeKind kind = scalar.NumberKind();
    if (kind != TypeKind::Bool && kind != TypeKind::Signed && kind != TypeKind::Unsigned) {
        throw InvalidCastException("Type {0} is not an integer", scalar.Type);
    }
    const bool isSigned = kind == TypeKind::Signed;
    switch (scalar.Type.Size()) {
    case 1:
        return isSigned ? action(std::int8_t{}) : action(std::uint8_t{});
    case 2:
        return isSigned ? action(std::int16_t{}) : action(std::uint16_t{});
    case 4:
        return isSigned ? action(std::int32_t{}) : action(std::uint32_t{});
    // Any size other than 1, 2 or 4 is handled as 8 bytes.
    default:
        return isSigned ? action(std::int64_t{}) : action(std::uint64_t{});
    }
}

template <class Number>
bool TryStoreInteger(const Scalar& scalar, Number number) {
    return WithIntegerType(scalar, [&]<class Stored>(Stored) {
        // std::in_range compares true values across signs, so neither -1 nor 300 fits a
        // std::uint8_t. A bool is stored as an unsigned byte and needs the extra limit of 1.
        const bool fits = std::in_range<Stored>(number) && (scalar.NumberKind() != TypeKind::Bool || number <= 1);
        if (fits) {
            scalar.Store(static_cast<Stored>(number));
        }
        return fits;
    });
}

template <class Number>
void StoreInteger(const Scalar& scalar, Number number) {
    if (!TryStoreInteger(scalar, number)) {
        throw ArgumentOutOfRangeException("{0} does not fit {1}", number, scalar.Type.Name());
    }
}

template <class Number>
bool TryRead(std::string_view text, Number& number) {
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    // The whole text must be used up, so "12px" fails, and so does an empty text.
    return result.ec == std::errc() && result.ptr == end;
}

template <class Number>
bool TryParseFloat(const Scalar& scalar, std::string_view text) {
    // Parsed into a local first, so a bad text leaves the target unchanged.
    Number number = 0;
    if (!TryRead(text, number)) {
        return false;
    }
    scalar.Store(number);
    return true;
}

// A number arrives as its 64 bits, whose meaning depends on the sign of the type.
bool TryStoreBits(const Scalar& scalar, std::int64_t bits) {
    // For an unsigned type the bits are turned back before the range check: -1 becomes
    // 18446744073709551615, which a 64-bit type takes and a smaller one refuses.
    return scalar.NumberKind() == TypeKind::Signed ? TryStoreInteger(scalar, bits)
                                                   : TryStoreInteger(scalar, static_cast<std::uint64_t>(bits));
}

bool TryReadBits(const Scalar& scalar, std::string_view text, std::int64_t& bits) {
    if (scalar.NumberKind() == TypeKind::Signed) {
        return TryRead(text, bits);
    }
    // Read as unsigned so that the upper half of the 64-bit range parses; it travels on as
    // negative bits, which TryStoreBits reverses.
    std::uint64_t number = 0;
    const bool read = TryRead(text, number);
    bits = static_cast<std::int64_t>(number);
    return read;
}

bool TryParseEnum(const Scalar& scalar, std::string_view text) {
    const EnumShape& shape = EnumOf(scalar.Type);
    std::int64_t result = 0;
    // With `<=` an empty text still yields one empty word, which is no number, instead of passing
    // as zero. With flags A = 1 and B = 2, "A|B" gives the words at 0 and 2, and the result is 3.
    for (std::size_t start = 0; start <= text.size();) {
        // Only flags are split; for a plain enum the whole text is one word and the loop runs
        // once.
        const std::size_t end = shape.IsFlags ? std::min(text.find_first_of(",|", start), text.size()) : text.size();
        const std::string_view word = Trim(text.substr(start, end - start));
        std::int64_t bits = 0;
        // Names come before numbers; a word that is no name must be a number of the underlying
        // type's sign.
        if (const auto named = std::ranges::find(shape.Names, word, &EnumName::Name); named != shape.Names.end()) {
            bits = named->Value;
        } else if (!TryReadBits(scalar, word, bits)) {
            return false;
        }
        result |= bits;
        start = end + 1;
    }
    return TryStoreBits(scalar, result);
}

bool TryParseNumeric(const Scalar& scalar, std::string_view text) {
    switch (scalar.Type.Kind()) {
    case TypeKind::Bool:
        // Only these two lowercase words count; "1" is refused.
        return (text == "true" || text == "false") && TryStoreBits(scalar, text == "true" ? 1 : 0);
    case TypeKind::Float:
        return scalar.Type.Size() == sizeof(float) ? TryParseFloat<float>(scalar, text)
                                                   : TryParseFloat<double>(scalar, text);
    case TypeKind::Enum:
        return TryParseEnum(scalar, text);
    default:
        std::int64_t bits = 0;
        return TryReadBits(scalar, text, bits) && TryStoreBits(scalar, bits);
    }
}

std::string PrintInteger(const Scalar& scalar) {
    // std::to_string has no overload for characters, so a one-byte integer prints as a number.
    return WithIntegerType(scalar, [&]<class Stored>(Stored) { return std::to_string(scalar.Load<Stored>()); });
}

std::string PrintEnum(const Scalar& scalar) {
    const EnumShape& shape = EnumOf(scalar.Type);
    std::int64_t rest = GetInteger(scalar.Type, scalar.Address);
    // An exact match goes first: it serves plain enums, a named combination of flags, and a named
    // zero.
    if (const auto named = std::ranges::find(shape.Names, rest, &EnumName::Value); named != shape.Names.end()) {
        return std::string(named->Name);
    }
    std::string text;
    for (const EnumName& flag : shape.Names) {
        // Zero is skipped because it would match every value, and a flag of several bits needs all
        // of them. With A = 1 and B = 2, an unnamed 3 prints as "A, B".
        if (shape.IsFlags && flag.Value != 0 && (rest & flag.Value) == flag.Value) {
            text += text.empty() ? "" : ", ";
            text += flag.Name;
            rest &= ~flag.Value;
        }
    }
    // Leftover bits make the whole value print as a number: with the same flags, 5 leaves 4 and
    // gives "5". An unnamed value of a plain enum also ends here.
    return rest == 0 && !text.empty() ? text : PrintInteger(scalar);
}

} // namespace

bool IsScalar(Type type) {
    switch (type.Kind()) {
    case TypeKind::Bool:
    case TypeKind::Signed:
    case TypeKind::Unsigned:
    case TypeKind::Float:
    case TypeKind::String:
    case TypeKind::Enum:
    case TypeKind::Text:
        return true;
    case TypeKind::Wrapper:
        return IsScalar(WrapperOf(type).Inner());
    default:
        return false;
    }
}

std::int64_t GetInteger(Type type, const void* value) {
    const Scalar scalar(type, value);
    return WithIntegerType(scalar,
                           [&]<class Stored>(Stored) { return static_cast<std::int64_t>(scalar.Load<Stored>()); });
}

void SetInteger(Type type, void* value, std::int64_t number) {
    StoreInteger(Scalar(type, value), number);
}

void SetUnsigned(Type type, void* value, std::uint64_t number) {
    StoreInteger(Scalar(type, value), number);
}

double GetNumber(Type type, const void* value) {
    const Scalar scalar(type, value);
    if (scalar.Type.Kind() == TypeKind::Float) {
        return scalar.Type.Size() == sizeof(float) ? static_cast<double>(scalar.Load<float>()) : scalar.Load<double>();
    }
    // A double holds whole numbers exactly only up to 2^53, so larger 64-bit values may be
    // rounded.
    return WithIntegerType(scalar, [&]<class Stored>(Stored) { return static_cast<double>(scalar.Load<Stored>()); });
}

void SetNumber(Type type, void* value, double number) {
    // 2^63 is exact as a double but one more than the largest std::int64_t, so the upper bound is
    // exclusive. This keeps std::llround within its range, and NaN fails both comparisons and
    // throws.
    constexpr double IntegerLimit = 0x1p63;
    const Scalar scalar(type, value);
    if (scalar.Type.Kind() == TypeKind::Float) {
        // Store writes as many bytes as its argument has, so the cast to float is needed for a
        // four-byte target.
        scalar.Type.Size() == sizeof(float) ? scalar.Store(static_cast<float>(number)) : scalar.Store(number);
    } else if (scalar.Type.Kind() == TypeKind::Bool) {
        // Handled apart from integers, since 7.0 becomes true here, where StoreInteger would
        // throw.
        scalar.Store(number >= 0.5);
    } else if (number >= -IntegerLimit && number < IntegerLimit) {
        // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3. The result must still fit
        // the target type.
        StoreInteger(scalar, std::llround(number));
    } else {
        throw ArgumentOutOfRangeException("{0} does not fit {1}", number, scalar.Type.Name());
    }
}

std::string PrintScalar(Type type, const void* value) {
    const Scalar scalar(type, value);
    switch (scalar.Type.Kind()) {
    case TypeKind::Bool:
        return scalar.Load<bool>() ? "true" : "false";
    case TypeKind::Float:
        // Each width is formatted as itself; 0.1f widened to double would print as
        // 0.10000000149011612.
        return scalar.Type.Size() == sizeof(float) ? fmt::format("{}", scalar.Load<float>())
                                                   : fmt::format("{}", scalar.Load<double>());
    case TypeKind::String:
        return *static_cast<const std::string*>(scalar.Address);
    case TypeKind::Enum:
        return PrintEnum(scalar);
    case TypeKind::Text:
        return TextOf(scalar.Type).Print(scalar.Address);
    default:
        return PrintInteger(scalar);
    }
}

void ParseScalar(Type type, void* value, std::string_view text) {
    const Scalar scalar(type, value);
    // Strings and texts get the text untrimmed, since spaces may belong to the value.
    if (scalar.Type.Kind() == TypeKind::String) {
        *static_cast<std::string*>(scalar.Address) = text;
    } else if (scalar.Type.Kind() == TypeKind::Text) {
        TextOf(scalar.Type).Parse(scalar.Address, text);
    } else if (!IsScalar(scalar.Type) || !TryParseNumeric(scalar, Trim(text))) {
        throw FormatException("'{0}' is not a valid {1}", text, type.Name());
    }
}

} // namespace Orvane
