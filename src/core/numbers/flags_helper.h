#pragma once

#include <cstdint>
#include <type_traits>

// For words of flags, and for enumerations that are used as such.
namespace Orvane::Core::FlagsHelper {

// True when the two share any bit.
template <class Flags>
constexpr bool IsSet(Flags flags, std::type_identity_t<Flags> flag) {
    return (static_cast<std::uint64_t>(flags) & static_cast<std::uint64_t>(flag)) != 0;
}

template <class Flags>
constexpr void Set(Flags& flags, std::type_identity_t<Flags> flag) {
    flags = static_cast<Flags>(static_cast<std::uint64_t>(flags) | static_cast<std::uint64_t>(flag));
}

template <class Flags>
constexpr void Unset(Flags& flags, std::type_identity_t<Flags> flag) {
    flags = static_cast<Flags>(static_cast<std::uint64_t>(flags) & ~static_cast<std::uint64_t>(flag));
}

// The lowest bit that is set, or 0.
template <class Flags>
constexpr Flags GetFirstFlag(Flags flags) {
    const auto bits = static_cast<std::uint64_t>(flags);
    return static_cast<Flags>(bits & -bits);
}

} // namespace Orvane::Core::FlagsHelper
