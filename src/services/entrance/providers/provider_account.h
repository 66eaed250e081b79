#pragma once

#include "services/entrance/auth.h"
#include "services/grpc/cluster_connector.h"

// What the accounts of all platforms have in common. Their calls go over connectors of their own, without gRPC's
// retries, because the proof of identity in a request is good for one attempt.
namespace Orvane::Services {

Ref<ClusterConnector> CreateProviderConnector(const std::string& address, std::optional<Model::JWT> token = {});

// Sends the request once the platform has supplied it. Only a connector with a token sends headers.
template <class Request, class Response>
Task<Response> CallProvider(Ref<ClusterConnector> connector, UnaryMethod<Request, Response> method,
                            Task<Request> proof) {
    const Request request = co_await proof;
    if (connector->GetUserToken()) {
        co_return co_await connector->Call(method, request);
    }
    co_return co_await connector->CallWithoutHeaders(method, request);
}

// Makes up to three attempts, without a pause and whatever the error.
template <class Attempt>
std::invoke_result_t<Attempt> RunRequestWithRetryAsync(Attempt attempt) {
    for (int retriesLeft = 2;; --retriesLeft) {
        try {
            co_return co_await attempt();
        } catch (...) {
            if (retriesLeft == 0) {
                throw;
            }
        }
    }
}

// The outcome of a platform's sign-in that reports a refusal by failing.
Task<ProviderValidationResult> ReportSignIn(Callback<Task<>()> signIn);

// Wraps the default storage, and remembers in the preferences which platform account its token belongs to.
class ProviderTokenStorage : public IProviderTokenStorage {
public:
    bool IsUserStored() const override;
    bool IsUserSame() const;
    bool HasToken() const override;
    Task<TokenValidationResponse> ValidateAndGetStoredTokenAsync() override;
    void StoreToken(const Model::JWT& token) override;
    // Removes the link on the backend and then the token. The account's id stays on record.
    Task<> DeleteAsync() override;

protected:
    ProviderTokenStorage(std::string_view idKey, const ClusterConnector& connector, Ref<ITokenStorage> defaultStorage);

    // Nothing when nobody is signed in.
    virtual std::optional<std::string> CurrentAccountId() const = 0;
    virtual Task<> DeleteUserLinkAsync() = 0;

    Ref<ClusterConnector> clusterConnector;

private:
    std::string idKey;
    Ref<ITokenStorage> defaultTokenStorage;
};

// The registrar of a platform's accounts. The platforms differ only in what `Platform` gives, with its definitions in
// the platform's source file, which alone instantiates this and so alone sees its gRPC messages:
// - `Registrar`, the service, with LoginOrRegisterUser, GetUser, Link and DeleteUserLink;
// - `Identity()`, what the platform says of its signed-in account, read once for a call and its attempts, and
//   `Proof<Request>(identity)`, the request that proves it, made anew for each attempt;
// - `CurrentAccountId()` and `IdKey`, the preference under which the storage remembers it;
// - `Retries`, whether GetUser and Link make up to three attempts, and `Tag`, the prefix of its log lines (none if
//   empty).
template <class Platform>
class ProviderRegistrarServiceGrpc final : public IProviderRegistrar {
public:
    explicit ProviderRegistrarServiceGrpc(const Ref<ClusterConnector>& connector)
        : clusterConnector(CreateProviderConnector(connector->Address)) {}

    Task<RegisterResponse> RegisterUserAsync() override;
    Task<std::string> GetUserIdAsync() override;
    Task<bool> LinkAsync(Model::JWT token) override;

private:
    Ref<ClusterConnector> clusterConnector;
};

template <class Platform>
class ProviderTokenStorageGrpc final : public ProviderTokenStorage {
public:
    static constexpr std::string_view IdKey = Platform::IdKey;

    ProviderTokenStorageGrpc(const Ref<ClusterConnector>& connector, Ref<ITokenStorage> defaultTokenStorage)
        : ProviderTokenStorage(IdKey, *connector, std::move(defaultTokenStorage)) {}

private:
    std::optional<std::string> CurrentAccountId() const override;
    Task<> DeleteUserLinkAsync() override;
};

} // namespace Orvane::Services
