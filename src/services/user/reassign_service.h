#pragma once

#include "platform/base/exception.h"
#include "services/grpc/cluster_connector.h"

namespace Orvane::Services {

ORVANE_EXCEPTION(ReassignServiceCodeExpiredException, Exception);
ORVANE_EXCEPTION(ReassignServiceCodeNotFoundException, Exception);
ORVANE_EXCEPTION(ReassignServiceTemporarilyUnavailableException, Exception);

// Codes that carry an account over to another device. Every answer but success is one of the exceptions above.
class IReassignService : public virtual Object {
public:
    virtual Task<std::string> CreateCodeAsync() = 0;
    virtual Task<bool> ApplyCodeAsync(std::string code) = 0;
};

class ReassignServiceGrpc final : public IReassignService {
public:
    explicit ReassignServiceGrpc(Ref<ClusterConnector> clusterConnector)
        : clusterConnector(std::move(clusterConnector)) {}

    Task<std::string> CreateCodeAsync() override;
    Task<bool> ApplyCodeAsync(std::string code) override;

private:
    Ref<ClusterConnector> clusterConnector;
};

} // namespace Orvane::Services
