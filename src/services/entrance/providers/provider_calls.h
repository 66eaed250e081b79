/*
 * Carries out a platform's sign-in calls: register, look up the user, link an account and delete
 * the link. The platform type supplies the identity, the proof message, the gRPC methods, the log
 * tag and the retry choice, all resolved at compile time. Calls pass through Send, which turns an
 * identity into the request; the lookup and the link go through SendWithRetry first. Registering
 * and deleting a link are sent directly, whatever the platform says about retries.
 */
#pragma once

#include <fmt/format.h>

#include "platform/base/log.h"
#include "services/entrance/providers/provider_account.h"

// The bodies of the registrar and the token storage of a platform. Only the platform's source file includes this, with
// its gRPC messages, and instantiates both for its platform.
namespace Orvane::Services {

namespace ProviderCalls {

// A platform with an empty Tag logs nothing, since the body is dropped at compile time. Callers
// still format their message before this is reached, so keep the arguments cheap.
template <class Platform>
void Note(std::string_view what) {
    if constexpr (!Platform::Tag.empty()) {
        Log::Info("{0} {1}", Platform::Tag, what);
    }
}

template <class Platform, class Request, class Response>
Task<Response> Send(const Ref<ClusterConnector>& connector, UnaryMethod<Request, Response> method,
                    std::string identity) {
    // Proof is instantiated for the request type that the method expects, so a platform needs a
    // Proof that can build each message it sends.
    return CallProvider(connector, method, Platform::template Proof<Request>(std::move(identity)));
}

template <class Platform, class Request, class Response>
Task<Response> SendWithRetry(const Ref<ClusterConnector>& connector, UnaryMethod<Request, Response> method) {
    if constexpr (!Platform::Retries) {
        return Send<Platform>(connector, method, Platform::Identity());
    } else {
        // The identity is read once and copied into each attempt, so all attempts present the same
        // one. This function is not a coroutine and returns before the task is done, which is why
        // the lambda holds the connector by value and not by reference.
        return RunRequestWithRetryAsync([connector, method, identity = Platform::Identity()] {
            return Send<Platform>(connector, method, identity);
        });
    }
}

} // namespace ProviderCalls

template <class Platform>
Task<RegisterResponse> ProviderRegistrarServiceGrpc<Platform>::RegisterUserAsync() {
    ProviderCalls::Note<Platform>("RegisterUserAsync started");
    const auto response = co_await ProviderCalls::Send<Platform>(
        clusterConnector, Platform::Registrar::LoginOrRegisterUser, Platform::Identity());
    ProviderCalls::Note<Platform>(fmt::format("RegisterUserAsync success. userId={0}", response.user_id()));
    co_return RegisterResponse::From(response);
}

template <class Platform>
Task<std::string> ProviderRegistrarServiceGrpc<Platform>::GetUserIdAsync() {
    ProviderCalls::Note<Platform>("GetUserIdAsync started");
    const auto response =
        co_await ProviderCalls::SendWithRetry<Platform>(clusterConnector, Platform::Registrar::GetUser);
    ProviderCalls::Note<Platform>(fmt::format("GetUserIdAsync success. userId={0}", response.user_id()));
    co_return response.user_id();
}

template <class Platform>
Task<bool> ProviderRegistrarServiceGrpc<Platform>::LinkAsync(Model::JWT token) {
    ProviderCalls::Note<Platform>("LinkAsync started");
    // The link must be made on behalf of the user whose token is given, so it gets its own
    // connector to the same address. The member connector stays as it was for the other calls.
    const auto authorizedConnector = CreateProviderConnector(clusterConnector->Address, token);
    const auto response =
        co_await ProviderCalls::SendWithRetry<Platform>(authorizedConnector, Platform::Registrar::Link);
    ProviderCalls::Note<Platform>(fmt::format("LinkAsync result: {0}", response.success() ? "True" : "False"));
    co_return response.success();
}

template <class Platform>
std::optional<std::string> ProviderTokenStorageGrpc<Platform>::CurrentAccountId() const {
    return Platform::CurrentAccountId();
}

template <class Platform>
Task<> ProviderTokenStorageGrpc<Platform>::DeleteUserLinkAsync() {
    // The task of Send is handed on without a coroutine of its own, so nothing is logged here and
    // a failure reaches the caller through that task.
    return ProviderCalls::Send<Platform>(clusterConnector, Platform::Registrar::DeleteUserLink, Platform::Identity());
}

} // namespace Orvane::Services
