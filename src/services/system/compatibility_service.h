#pragma once

#include "services/grpc/cluster_connector.h"

namespace Orvane::Services {

struct CompatibilityResult {
    // Whether this build may go on.
    bool Compatible = false;
    // What the update dialog opens.
    std::string UpdateUrl;
    // The application's page in the store. Only the check before sign-in tells it.
    std::optional<std::string> StoreLink;
};

// Tells whether this build of the application may use the backend.
class ICompatibilityService : public virtual Object {
public:
    // Before anybody signs in.
    virtual Task<CompatibilityResult> IsServerCompatibleAsync() = 0;
    // For the player who has signed in.
    virtual Task<CompatibilityResult> CanEnterAsync() = 0;
};

class CompatibilityServiceGrpc final : public ICompatibilityService {
public:
    explicit CompatibilityServiceGrpc(Ref<ClusterConnector> connector) : connector(std::move(connector)) {}

    Task<CompatibilityResult> IsServerCompatibleAsync() override;
    Task<CompatibilityResult> CanEnterAsync() override;

private:
    Ref<ClusterConnector> connector;
};

class EmbeddedCompatibilityService final : public ICompatibilityService {
public:
    Task<CompatibilityResult> IsServerCompatibleAsync() override { co_return {.Compatible = true}; }
    Task<CompatibilityResult> CanEnterAsync() override { co_return {.Compatible = true}; }
};

} // namespace Orvane::Services
