#include "services/entrance/providers/provider_account.h"

#include "core/utilities/app_instance.h"
#include "platform/base/exception.h"
#include "platform/device/preferences.h"

namespace Orvane::Services {

Ref<ClusterConnector> CreateProviderConnector(const std::string& address, std::optional<Model::JWT> token) {
    auto connector = MakeRef<ClusterConnector>(address, 0);
    if (token) {
        connector->SetUserToken(std::move(*token));
    }
    return connector;
}

Task<ProviderValidationResult> ReportSignIn(Callback<Task<>()> signIn) {
    try {
        co_await signIn();
        co_return {.IsSuccess = true};
    } catch (...) {
        co_return {.IsSuccess = false, .ErrorText = MessageOf(std::current_exception())};
    }
}

ProviderTokenStorage::ProviderTokenStorage(std::string_view idKey, const ClusterConnector& connector,
                                           Ref<ITokenStorage> defaultStorage)
    : clusterConnector(CreateProviderConnector(connector.Address)),
      idKey(Core::AppInstance::GetPrefsKey(idKey)),
      defaultTokenStorage(std::move(defaultStorage)) {}

bool ProviderTokenStorage::IsUserStored() const {
    return Preferences::HasKey(idKey);
}

bool ProviderTokenStorage::IsUserSame() const {
    return CurrentAccountId() == Preferences::GetString(idKey);
}

// The id outlasts a reset of progress, so it alone does not show that there is a token to validate.
bool ProviderTokenStorage::HasToken() const {
    return IsUserStored() && IsUserSame() && defaultTokenStorage->HasToken();
}

Task<TokenValidationResponse> ProviderTokenStorage::ValidateAndGetStoredTokenAsync() {
    return defaultTokenStorage->ValidateAndGetStoredTokenAsync();
}

void ProviderTokenStorage::StoreToken(const Model::JWT& token) {
    if (const auto accountId = CurrentAccountId()) {
        Preferences::SetString(idKey, *accountId);
    }
    defaultTokenStorage->StoreToken(token);
}

Task<> ProviderTokenStorage::DeleteAsync() {
    co_await DeleteUserLinkAsync();
    co_await defaultTokenStorage->DeleteAsync();
}

} // namespace Orvane::Services
