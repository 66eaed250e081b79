#include "services/entrance/providers/apple_account.h"

#include "platform/accounts/account_kits.h"
#include "services/contracts/user.auth.apple.pb.h"
#include "services/entrance/providers/provider_calls.h"

namespace Orvane::Services {

using user::auth::apple::AppleAuthRequest;

namespace {

Accounts::IAppleAccountKit& Kit() {
    return *Accounts::AccountKits::Current().Apple;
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

template <>
// NOLINTNEXTLINE(performance-unnecessary-value-param): every platform's signature; the coroutines of the others keep it
Task<AppleAuthRequest> ApplePlatform::Proof(std::string) {
    return AppleUtils::GetCredentialsAsync();
}

std::optional<std::string> ApplePlatform::CurrentAccountId() {
    return AppleUtils::GetPlayerId();
}

template class ProviderRegistrarServiceGrpc<ApplePlatform>;
template class ProviderTokenStorageGrpc<ApplePlatform>;

} // namespace Orvane::Services
