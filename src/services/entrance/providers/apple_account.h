#pragma once

#include "services/entrance/providers/provider_account.h"

namespace user::auth::apple {
class AppleAuthRequest;
}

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

class AppleRegistrarServiceGrpc final : public IProviderRegistrar {
public:
    explicit AppleRegistrarServiceGrpc(const Ref<ClusterConnector>& connector)
        : clusterConnector(CreateProviderConnector(connector->Address)) {}

    Task<RegisterResponse> RegisterUserAsync() override;
    Task<std::string> GetUserIdAsync() override;
    Task<bool> LinkAsync(Model::JWT token) override;

private:
    Ref<ClusterConnector> clusterConnector;
};

class AppleTokenStorageGrpc final : public ProviderTokenStorage {
public:
    static constexpr std::string_view IdKey = "AppleGameCenter.Id";

    AppleTokenStorageGrpc(const Ref<ClusterConnector>& connector, Ref<ITokenStorage> defaultTokenStorage)
        : ProviderTokenStorage(IdKey, *connector, std::move(defaultTokenStorage)) {}

private:
    std::optional<std::string> CurrentAccountId() const override;
    Task<> DeleteUserLinkAsync() override;
};

} // namespace Orvane::Services
