#include "services/entrance/providers/huawei_account.h"

#include "platform/accounts/account_kits.h"
#include "platform/base/log.h"
#include "services/contracts/user.auth.huawei.pb.h"

namespace Orvane::Services {

using user::auth::huawei::HuaweiAuthRequest;
using user::auth::huawei::HuaweiRegistrar;

namespace {

constexpr std::string_view Tag = "[Auth][HuaweiGrpc]";

Accounts::IHuaweiAccountKit& Kit() {
    return *Accounts::AccountKits::Current().Huawei;
}

Task<HuaweiAuthRequest> CreateRequest() {
    HuaweiAuthRequest request;
    request.set_auth_code(co_await HuaweiAuth::GetAuthCodeAsync());
    co_return request;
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

Task<RegisterResponse> HuaweiRegistrarServiceGrpc::RegisterUserAsync() {
    Log::Info("{0} RegisterUserAsync started", Tag);
    const auto response =
        co_await CallProvider(clusterConnector, HuaweiRegistrar::LoginOrRegisterUser, CreateRequest());
    Log::Info("{0} RegisterUserAsync success. userId={1}", Tag, response.user_id());
    co_return RegisterResponse::From(response);
}

Task<std::string> HuaweiRegistrarServiceGrpc::GetUserIdAsync() {
    Log::Info("{0} GetUserIdAsync started", Tag);
    const auto response = co_await CallProvider(clusterConnector, HuaweiRegistrar::GetUser, CreateRequest());
    Log::Info("{0} GetUserIdAsync success. userId={1}", Tag, response.user_id());
    co_return response.user_id();
}

Task<bool> HuaweiRegistrarServiceGrpc::LinkAsync(Model::JWT token) {
    Log::Info("{0} LinkAsync started", Tag);
    const auto authorizedConnector = CreateProviderConnector(clusterConnector->Address, token);
    const auto response = co_await CallProvider(authorizedConnector, HuaweiRegistrar::Link, CreateRequest());
    Log::Info("{0} LinkAsync result: {1}", Tag, response.success() ? "True" : "False");
    co_return response.success();
}

std::optional<std::string> HuaweiTokenStorageGrpc::CurrentAccountId() const {
    return HuaweiAuth::TryGetUser();
}

Task<> HuaweiTokenStorageGrpc::DeleteUserLinkAsync() {
    return CallProvider(clusterConnector, HuaweiRegistrar::DeleteUserLink, CreateRequest());
}

} // namespace Orvane::Services
