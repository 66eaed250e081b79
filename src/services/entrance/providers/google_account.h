#pragma once

#include "services/entrance/providers/provider_account.h"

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

class GoogleRegistrarServiceGrpc final : public IProviderRegistrar {
public:
    explicit GoogleRegistrarServiceGrpc(const Ref<ClusterConnector>& connector)
        : clusterConnector(CreateProviderConnector(connector->Address)) {}

    Task<RegisterResponse> RegisterUserAsync() override;
    Task<std::string> GetUserIdAsync() override;
    Task<bool> LinkAsync(Model::JWT token) override;

private:
    Ref<ClusterConnector> clusterConnector;
};

class GoogleTokenStorageGrpc final : public ProviderTokenStorage {
public:
    static constexpr std::string_view IdKey = "Google.Id";

    GoogleTokenStorageGrpc(const Ref<ClusterConnector>& connector, Ref<ITokenStorage> defaultTokenStorage)
        : ProviderTokenStorage(IdKey, *connector, std::move(defaultTokenStorage)) {}

private:
    std::optional<std::string> CurrentAccountId() const override;
    Task<> DeleteUserLinkAsync() override;
};

} // namespace Orvane::Services
