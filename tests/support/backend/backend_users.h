#pragma once

#include "core/ids/user_id.h"
#include "model/user/jwt.h"
#include "support/backend/test_backend.h"

namespace Orvane::Testing {

// The backend's accounts: anonymous registration and the check of tokens.
class BackendUsers {
public:
    explicit BackendUsers(TestBackend& backend);

    Core::UserId Register();
    Model::JWT IssueToken(Core::UserId user);
    void RevokeTokens() { tokens.clear(); }

    // Whose call it is. Without a good token it throws Unauthenticated, which a handler lets through.
    Core::UserId UserOf(const BackendCall& call) const;
    std::optional<Core::UserId> FindUser(const BackendCall& call) const;

    std::vector<Core::UserId> Registered;

private:
    std::map<std::string, Core::UserId> tokens;
};

} // namespace Orvane::Testing
