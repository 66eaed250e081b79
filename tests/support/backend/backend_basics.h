#pragma once

#include "core/ids/user_id.h"
#include "support/backend/test_backend.h"

namespace Orvane::Testing {

// The small services that every start of the client asks: compatibility, country, device key, time and presence.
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
};

} // namespace Orvane::Testing
