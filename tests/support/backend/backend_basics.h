#pragma once

#include <cstdint>
#include <set>

#include "core/ids/user_id.h"
#include "support/backend/test_backend.h"

namespace Orvane::Testing {

// The small services that every start of the client asks: compatibility, country, device key, time, presence and
// moderator status; and the count of group searches, which the map asks for while it loads.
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
    // The players searching for a group at the moment.
    std::uint32_t GroupSearchers = 0;
};

} // namespace Orvane::Testing
