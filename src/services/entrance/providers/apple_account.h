#pragma once

#include "services/entrance/providers/provider_account.h"

namespace user::auth::apple {
class AppleAuthRequest;
struct AppleRegistrar;
} // namespace user::auth::apple

namespace Orvane::Services {

// Both fail with NotSupportedException on a device without Game Center.
namespace AppleUtils {

Task<user::auth::apple::AppleAuthRequest> GetCredentialsAsync();
std::string GetPlayerId();

} // namespace AppleUtils

class AppleProviderSignIn final : public IAuthProviderSignIn {
public:
    Task<ProviderValidationResult> SignInAsync() override;
};

// The accounts of Game Center; its proof is the signed credentials of the player.
struct ApplePlatform {
    using Registrar = user::auth::apple::AppleRegistrar;
    static constexpr std::string_view IdKey = "AppleGameCenter.Id";
    static constexpr std::string_view Tag = "";
    static constexpr bool Retries = true;

    static std::string Identity() { return {}; }
    template <class Request>
    static Task<Request> Proof(std::string identity);
    static std::optional<std::string> CurrentAccountId();
};

using AppleRegistrarServiceGrpc = ProviderRegistrarServiceGrpc<ApplePlatform>;
using AppleTokenStorageGrpc = ProviderTokenStorageGrpc<ApplePlatform>;
extern template class ProviderRegistrarServiceGrpc<ApplePlatform>;
extern template class ProviderTokenStorageGrpc<ApplePlatform>;

} // namespace Orvane::Services
