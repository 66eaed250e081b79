#pragma once

#include "services/entrance/providers/provider_account.h"

namespace Orvane::Services {

// The Huawei account services of the device.
namespace HuaweiAuth {

bool IsSupportedOnDevice();
Task<> SignInAsync();
// A fresh one-time code for the backend.
Task<std::string> GetAuthCodeAsync();
std::optional<std::string> TryGetUser();

} // namespace HuaweiAuth

class HuaweiProviderSignIn final : public IAuthProviderSignIn {
public:
    Task<ProviderValidationResult> SignInAsync() override;
};

class HuaweiRegistrarServiceGrpc final : public IProviderRegistrar {
public:
    explicit HuaweiRegistrarServiceGrpc(const Ref<ClusterConnector>& connector)
        : clusterConnector(CreateProviderConnector(connector->Address)) {}

    Task<RegisterResponse> RegisterUserAsync() override;
    Task<std::string> GetUserIdAsync() override;
    Task<bool> LinkAsync(Model::JWT token) override;

private:
    Ref<ClusterConnector> clusterConnector;
};

class HuaweiTokenStorageGrpc final : public ProviderTokenStorage {
public:
    static constexpr std::string_view IdKey = "Huawei.Id";

    HuaweiTokenStorageGrpc(const Ref<ClusterConnector>& connector, Ref<ITokenStorage> defaultTokenStorage)
        : ProviderTokenStorage(IdKey, *connector, std::move(defaultTokenStorage)) {}

private:
    std::optional<std::string> CurrentAccountId() const override;
    Task<> DeleteUserLinkAsync() override;
};

} // namespace Orvane::Services
