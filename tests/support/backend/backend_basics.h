#pragma once

#include <set>

#include "core/ids/user_id.h"
#include "support/backend/test_backend.h"

namespace Orvane::Testing {

// The small services that every start of the client asks: compatibility, country, device key, time, presence and
// moderator status.
class BackendBasics {
public:
    explicit BackendBasics(TestBackend& backend);

    bool IsCompatible = true;
    std::string UpdateUrl = "https://orvane.example/update";
    std::string StoreLink = "https://orvane.example/store";
    // Empty for an address that the backend cannot place.
    std::string CountryCode = "DE";
    std::map<std::string, std::uint64_t> DeviceKeys;
    // The bytes of each user's online session.
    std::map<Core::UserId, std::string> OnlineSessions;
    // The users who may moderate the chat.
    std::set<Core::UserId> Moderators;
};

} // namespace Orvane::Testing
