#include "support/backend/backend_users.h"

#include "services/contracts/user.auth.anonymous.pb.h"
#include "services/contracts/user.registry.token.pb.h"

namespace Orvane::Testing {

BackendUsers::BackendUsers(TestBackend& backend) {
    backend.Serve(user::auth::anonymous::AnonymousRegistrar::RegisterUser, [this](const auto&, const BackendCall&) {
        const Core::UserId created = Register();
        user::auth::anonymous::JWTTokenResponse response;
        response.set_user_id(created.Guid.ToString());
        response.set_session_token(IssueToken(created).SessionToken());
        return response;
    });
    backend.Serve(user::registry::token::TokenValidator::ValidateToken, [this](const auto&, const BackendCall& call) {
        user::registry::token::ValidateTokenResponse response;
        if (const auto owner = FindUser(call)) {
            response.set_valid(true);
            response.set_user_id(owner->Guid.ToString());
        }
        return response;
    });
}

Core::UserId BackendUsers::Register() {
    return Registered.emplace_back(Core::UserId{Guid::New()});
}

Model::JWT BackendUsers::IssueToken(Core::UserId user) {
    const std::string token = "token-" + Guid::New().ToCompactString();
    tokens.emplace("Bearer " + token, user);
    return Model::JWT(token);
}

Core::UserId BackendUsers::UserOf(const BackendCall& call) const {
    const auto owner = FindUser(call);
    if (!owner) {
        throw Services::RpcException(Services::StatusCode::Unauthenticated, "The call has no good token");
    }
    return *owner;
}

std::optional<Core::UserId> BackendUsers::FindUser(const BackendCall& call) const {
    const auto found = tokens.find(call.Header("Authorization"));
    return found == tokens.end() ? std::nullopt : std::optional(found->second);
}

} // namespace Orvane::Testing
