#pragma once

#include "services/entrance/providers/provider_account.h"

namespace user::auth::google {
struct GoogleRegistrar;
} // namespace user::auth::google

namespace Orvane::Services {

namespace GoogleUtils {

bool IsSupportedOnDevice();
// Any error of the platform counts as "no".
bool IsGooglePlayServicesAvailable();
std::string GetGoogleUserId();
// A fresh one-time code for the backend. Fails with TimeoutException when none comes.
Task<std::string> GetGoogleAuthCode();

} // namespace GoogleUtils

class GoogleProviderSignIn final : public IAuthProviderSignIn {
public:
    Task<ProviderValidationResult> SignInAsync() override;
};

// The accounts of Google Play Games; its proof is a fresh one-time code with the id of the signed-in account.
struct GooglePlatform {
    using Registrar = user::auth::google::GoogleRegistrar;
    static constexpr std::string_view IdKey = "Google.Id";
    static constexpr std::string_view Tag = "";
    static constexpr bool Retries = true;

    static std::string Identity() { return GoogleUtils::GetGoogleUserId(); }
    template <class Request>
    static Task<Request> Proof(std::string googleUserId);
    static std::optional<std::string> CurrentAccountId();
};

using GoogleRegistrarServiceGrpc = ProviderRegistrarServiceGrpc<GooglePlatform>;
using GoogleTokenStorageGrpc = ProviderTokenStorageGrpc<GooglePlatform>;
extern template class ProviderRegistrarServiceGrpc<GooglePlatform>;
extern template class ProviderTokenStorageGrpc<GooglePlatform>;

} // namespace Orvane::Services
