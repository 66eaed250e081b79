#include "services/entrance/providers/apple_account.h"

#include "platform/accounts/account_kits.h"
#include "services/contracts/user.auth.apple.pb.h"

namespace Orvane::Services {

using user::auth::apple::AppleAuthRequest;
using user::auth::apple::AppleRegistrar;

namespace {

Accounts::IAppleAccountKit& Kit() {
    return *Accounts::AccountKits::Current().Apple;
}

template <class Response>
Task<Response> SendWithRetry(const Ref<ClusterConnector>& connector, UnaryMethod<AppleAuthRequest, Response> method) {
    return RunRequestWithRetryAsync(
        [connector, method] { return CallProvider(connector, method, AppleUtils::GetCredentialsAsync()); });
}

} // namespace

Task<AppleAuthRequest> AppleUtils::GetCredentialsAsync() {
    const Accounts::AppleCredentials credentials = co_await Kit().GetCredentialsAsync();
    AppleAuthRequest request;
    request.set_signature(credentials.Signature);
    request.set_salt(credentials.Salt);
    request.set_public_key_url(credentials.PublicKeyUrl);
    request.set_timestamp(credentials.Timestamp);
    request.set_team_player_id(credentials.TeamPlayerId);
    request.set_game_player_id(credentials.GamePlayerId);
    co_return request;
}

std::string AppleUtils::GetPlayerId() {
    return Kit().GetPlayerId();
}

Task<ProviderValidationResult> AppleProviderSignIn::SignInAsync() {
    return ReportSignIn([] { return Kit().SignInAsync(); });
}

Task<RegisterResponse> AppleRegistrarServiceGrpc::RegisterUserAsync() {
    co_return RegisterResponse::From(co_await CallProvider(clusterConnector, AppleRegistrar::LoginOrRegisterUser,
                                                           AppleUtils::GetCredentialsAsync()));
}

Task<std::string> AppleRegistrarServiceGrpc::GetUserIdAsync() {
    co_return (co_await SendWithRetry(clusterConnector, AppleRegistrar::GetUser)).user_id();
}

Task<bool> AppleRegistrarServiceGrpc::LinkAsync(Model::JWT token) {
    const auto authorizedConnector = CreateProviderConnector(clusterConnector->Address, token);
    co_return (co_await SendWithRetry(authorizedConnector, AppleRegistrar::Link)).success();
}

std::optional<std::string> AppleTokenStorageGrpc::CurrentAccountId() const {
    return AppleUtils::GetPlayerId();
}

Task<> AppleTokenStorageGrpc::DeleteUserLinkAsync() {
    return CallProvider(clusterConnector, AppleRegistrar::DeleteUserLink, AppleUtils::GetCredentialsAsync());
}

} // namespace Orvane::Services
