#include "services/entrance/providers/google_account.h"

#include "platform/accounts/account_kits.h"
#include "platform/base/async/frame_awaitable.h"
#include "platform/base/exception.h"
#include "platform/base/types/scalars.h"
#include "platform/base/types/type_of.h"
#include "platform/device/native_bridge.h"
#include "services/contracts/user.auth.google.pb.h"

namespace Orvane::Services {

using Accounts::SignInStatus;
using user::auth::google::GoogleRegistrar;

namespace {

constexpr float SignInSeconds = 7;
constexpr float AuthCodeSeconds = 15;

Accounts::IGoogleAccountKit& Kit() {
    return *Accounts::AccountKits::Current().Google;
}

template <class Request>
Task<Request> CreateRequest(std::string googleUserId) {
    Request request;
    request.set_auth_code(co_await GoogleUtils::GetGoogleAuthCode());
    request.set_google_user_id(googleUserId);
    co_return request;
}

template <class Request, class Response>
Task<Response> Send(const Ref<ClusterConnector>& connector, UnaryMethod<Request, Response> method,
                    const std::string& googleUserId) {
    return CallProvider(connector, method, CreateRequest<Request>(googleUserId));
}

template <class Request, class Response>
Task<Response> SendWithRetry(const Ref<ClusterConnector>& connector, UnaryMethod<Request, Response> method) {
    return RunRequestWithRetryAsync([connector, method, googleUserId = GoogleUtils::GetGoogleUserId()] {
        return Send(connector, method, googleUserId);
    });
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

Task<RegisterResponse> GoogleRegistrarServiceGrpc::RegisterUserAsync() {
    co_return RegisterResponse::From(
        co_await Send(clusterConnector, GoogleRegistrar::LoginOrRegisterUser, GoogleUtils::GetGoogleUserId()));
}

Task<std::string> GoogleRegistrarServiceGrpc::GetUserIdAsync() {
    co_return (co_await SendWithRetry(clusterConnector, GoogleRegistrar::GetUser)).user_id();
}

Task<bool> GoogleRegistrarServiceGrpc::LinkAsync(Model::JWT token) {
    const auto authorizedConnector = CreateProviderConnector(clusterConnector->Address, token);
    co_return (co_await SendWithRetry(authorizedConnector, GoogleRegistrar::Link)).success();
}

std::optional<std::string> GoogleTokenStorageGrpc::CurrentAccountId() const {
    return GoogleUtils::GetGoogleUserId();
}

Task<> GoogleTokenStorageGrpc::DeleteUserLinkAsync() {
    return Send(clusterConnector, GoogleRegistrar::DeleteUserLink, GoogleUtils::GetGoogleUserId());
}

} // namespace Orvane::Services
