#pragma once

#include "services/entrance/providers/provider_account.h"

namespace user::auth::huawei {
struct HuaweiRegistrar;
} // namespace user::auth::huawei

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

// The accounts of Huawei; its proof is a fresh one-time code. Each call makes one attempt and logs.
struct HuaweiPlatform {
    using Registrar = user::auth::huawei::HuaweiRegistrar;
    static constexpr std::string_view IdKey = "Huawei.Id";
    static constexpr std::string_view Tag = "[Auth][HuaweiGrpc]";
    static constexpr bool Retries = false;

    static std::string Identity() { return {}; }
    template <class Request>
    static Task<Request> Proof(std::string identity);
    static std::optional<std::string> CurrentAccountId();
};

using HuaweiRegistrarServiceGrpc = ProviderRegistrarServiceGrpc<HuaweiPlatform>;
using HuaweiTokenStorageGrpc = ProviderTokenStorageGrpc<HuaweiPlatform>;
extern template class ProviderRegistrarServiceGrpc<HuaweiPlatform>;
extern template class ProviderTokenStorageGrpc<HuaweiPlatform>;

} // namespace Orvane::Services
