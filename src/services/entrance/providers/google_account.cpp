#include "services/entrance/providers/google_account.h"

#include "platform/accounts/account_kits.h"
#include "platform/base/async/frame_awaitable.h"
#include "platform/base/exception.h"
#include "platform/base/types/scalars.h"
#include "platform/base/types/type_of.h"
#include "platform/device/native_bridge.h"
#include "services/contracts/user.auth.google.pb.h"
#include "services/entrance/providers/provider_calls.h"

namespace Orvane::Services {

using Accounts::SignInStatus;

namespace {

constexpr float SignInSeconds = 7;
constexpr float AuthCodeSeconds = 15;

Accounts::IGoogleAccountKit& Kit() {
    return *Accounts::AccountKits::Current().Google;
}

} // namespace

bool GoogleUtils::IsSupportedOnDevice() {
    return IsGooglePlayServicesAvailable();
}

bool GoogleUtils::IsGooglePlayServicesAvailable() {
    try {
        NativeUtils::INativeBridge& bridge = NativeUtils::Bridge();
        return bridge.IsGooglePlayServicesAvailable(bridge.GetPlayerActivity()) == NativeUtils::PlayServicesSuccess;
    } catch (...) {
        return false;
    }
}

std::string GoogleUtils::GetGoogleUserId() {
    return Kit().GetUserId();
}

Task<std::string> GoogleUtils::GetGoogleAuthCode() {
    const auto code = std::make_shared<std::string>();
    Kit().RequestServerSideAccess(false, [code](std::string received) { *code = std::move(received); });
    co_await FrameAwaitable::WaitWhile([code] { return code->empty(); }, AuthCodeSeconds);
    if (code->empty()) {
        throw TimeoutException("Timed out while waiting for Google authentication response");
    }
    co_return *code;
}

// Both attempts write one status, so a late answer to the automatic one still decides.
Task<ProviderValidationResult> GoogleProviderSignIn::SignInAsync() {
    const auto status = std::make_shared<std::optional<SignInStatus>>();
    const auto keepAnswer = [status](SignInStatus answer) { *status = answer; };
    const auto isUnanswered = [status] { return !*status; };

    Kit().Authenticate(keepAnswer);
    co_await FrameAwaitable::WaitWhile(isUnanswered, SignInSeconds);
    if (*status != SignInStatus::Success) {
        status->reset();
        Kit().ManuallyAuthenticate(keepAnswer);
        co_await FrameAwaitable::WaitWhile(isUnanswered, SignInSeconds);
    }
    if (*status == SignInStatus::Success) {
        co_return {.IsSuccess = true};
    }
    co_return {.ErrorText =
                   fmt::format("An error occured while validating GooglePlayGames: {0}\n"
                               "Perhaps, GooglePlay, GooglePlayGames or GoogleMobileServices are not installed",
                               *status ? EnumToString(**status) : std::string())};
}

template <class Request>
Task<Request> GooglePlatform::Proof(std::string googleUserId) {
    Request request;
    request.set_auth_code(co_await GoogleUtils::GetGoogleAuthCode());
    request.set_google_user_id(googleUserId);
    co_return request;
}

std::optional<std::string> GooglePlatform::CurrentAccountId() {
    return GoogleUtils::GetGoogleUserId();
}

template class ProviderRegistrarServiceGrpc<GooglePlatform>;
template class ProviderTokenStorageGrpc<GooglePlatform>;

} // namespace Orvane::Services
