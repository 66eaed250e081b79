/*
 * Identifies a run of the client, alone or together with its user.
 */
#pragma once

#include "core/ids/user_id.h"

namespace Orvane::Core {

// One run of the client.
struct Session {
    // Qualified because the member takes the name of its type.
    Orvane::Guid Guid;

    bool operator==(const Session&) const = default;

    ORVANE_FIELDS(Guid)
};

struct UserSession {
    UserId User;
    Guid SessionGuid;

    bool operator==(const UserSession&) const = default;
    // Uses both members, as equality does; the factor 31 makes the order of the two GUIDs count.
    std::size_t Hash() const { return User.Guid.Hash() * 31 + SessionGuid.Hash(); }
    std::string ToString() const { return fmt::format("User: {0}, SessionGuid: {1}", User, SessionGuid); }

    ORVANE_FIELDS(User, SessionGuid)
};

} // namespace Orvane::Core
