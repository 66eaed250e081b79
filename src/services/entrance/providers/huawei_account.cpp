#include "services/entrance/providers/huawei_account.h"

#include "platform/accounts/account_kits.h"
#include "services/contracts/user.auth.huawei.pb.h"
#include "services/entrance/providers/provider_calls.h"

namespace Orvane::Services {

using user::auth::huawei::HuaweiAuthRequest;

namespace {

Accounts::IHuaweiAccountKit& Kit() {
    return *Accounts::AccountKits::Current().Huawei;
}

} // namespace

bool HuaweiAuth::IsSupportedOnDevice() {
    return Kit().IsSupportedOnDevice();
}

Task<> HuaweiAuth::SignInAsync() {
    return Kit().SignInAsync();
}

Task<std::string> HuaweiAuth::GetAuthCodeAsync() {
    return Kit().GetAuthCodeAsync();
}

std::optional<std::string> HuaweiAuth::TryGetUser() {
    return Kit().TryGetUser();
}

Task<ProviderValidationResult> HuaweiProviderSignIn::SignInAsync() {
    return ReportSignIn(&HuaweiAuth::SignInAsync);
}

template <>
Task<HuaweiAuthRequest> HuaweiPlatform::Proof(std::string) {
    HuaweiAuthRequest request;
    request.set_auth_code(co_await HuaweiAuth::GetAuthCodeAsync());
    co_return request;
}

std::optional<std::string> HuaweiPlatform::CurrentAccountId() {
    return HuaweiAuth::TryGetUser();
}

template class ProviderRegistrarServiceGrpc<HuaweiPlatform>;
template class ProviderTokenStorageGrpc<HuaweiPlatform>;

} // namespace Orvane::Services
