#include "services/entrance/anonymous_account.h"

#include "core/utilities/app_instance.h"
#include "platform/device/preferences.h"
#include "services/contracts/user.auth.anonymous.pb.h"
#include "services/contracts/user.registry.token.pb.h"

namespace Orvane::Services {

namespace {

std::string SessionJWTKey() {
    return Core::AppInstance::GetPrefsKey("SessionJWT");
}

} // namespace

bool TokenStorageGrpc::HasToken() const {
    return Preferences::HasKey(SessionJWTKey());
}

Task<TokenValidationResponse> TokenStorageGrpc::ValidateAndGetStoredTokenAsync() {
    if (!HasToken()) {
        throw TokenNotStoredException();
    }
    const Model::JWT token(Preferences::GetProtectedString(SessionJWTKey()));
    const auto validating = MakeRef<ClusterConnector>(clusterConnector->Address, ClusterConnector::UsualAttempts);
    validating->SetUserToken(token);
    const auto response = co_await validating->Call(user::registry::token::TokenValidator::ValidateToken);
    if (!response.valid()) {
        co_return TokenValidationResponse::Fail();
    }
    co_return TokenValidationResponse::Success({Guid::Parse(response.user_id())}, token);
}

void TokenStorageGrpc::StoreToken(const Model::JWT& token) {
    Preferences::SetProtectedString(SessionJWTKey(), token.SessionToken());
    Preferences::Save();
}

Task<> TokenStorageGrpc::DeleteAsync() {
    Preferences::DeleteKey(SessionJWTKey());
    return {};
}

Task<RegisterResponse> AnonymousRegistrarServiceGrpc::RegisterUserAsync() {
    co_return RegisterResponse::From(
        co_await clusterConnector->Call(user::auth::anonymous::AnonymousRegistrar::RegisterUser));
}

} // namespace Orvane::Services
