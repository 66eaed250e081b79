/*
 * Wraps a GUID as an account id with a type of its own; comparing, hashing and printing all rest
 * on that one field.
 */
#pragma once

#include "platform/base/guid.h"
#include "platform/base/types/fields.h"

namespace Orvane::Core {

// A player's account. The default one, all zeros, is nobody.
struct UserId {
    Orvane::Guid Guid;

    constexpr bool IsDefault() const { return Guid.IsEmpty(); }
    constexpr operator Orvane::Guid() const { return Guid; }
    auto operator<=>(const UserId&) const = default;

    std::string ToString() const { return "Guid: " + Guid.ToString(); }

    ORVANE_FIELDS(Guid)
};

} // namespace Orvane::Core

template <>
struct std::hash<Orvane::Core::UserId> {
    // Ids that compare equal must hash alike, which holds because both use only the GUID.
    std::size_t operator()(const Orvane::Core::UserId& user) const { return user.Guid.Hash(); }
};

template <>
struct fmt::formatter<Orvane::Core::UserId> : Orvane::ToStringFormatter {};
