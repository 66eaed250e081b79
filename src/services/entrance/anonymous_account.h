#pragma once

#include "platform/base/exception.h"
#include "services/entrance/auth.h"
#include "services/grpc/cluster_connector.h"

namespace Orvane::Services {

class TokenNotStoredException : public Exception {
public:
    TokenNotStoredException() : Exception("No session token is stored") {}
};

// Keeps the session token, encrypted, in the preferences. The storages of platform accounts wrap it.
class TokenStorageGrpc final : public ITokenStorage {
public:
    explicit TokenStorageGrpc(Ref<ClusterConnector> clusterConnector) : clusterConnector(std::move(clusterConnector)) {}

    bool HasToken() const override;
    Task<TokenValidationResponse> ValidateAndGetStoredTokenAsync() override;
    void StoreToken(const Model::JWT& token) override;
    Task<> DeleteAsync() override;

private:
    // Only its address is used: it gets a token when sign-in has finished.
    Ref<ClusterConnector> clusterConnector;
};

// Creates a new account with every call.
class AnonymousRegistrarServiceGrpc final : public IRegistrar {
public:
    explicit AnonymousRegistrarServiceGrpc(Ref<ClusterConnector> clusterConnector)
        : clusterConnector(std::move(clusterConnector)) {}

    Task<RegisterResponse> RegisterUserAsync() override;

private:
    Ref<ClusterConnector> clusterConnector;
};

} // namespace Orvane::Services
