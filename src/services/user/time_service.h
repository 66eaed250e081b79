/*
 * Declares the source of the backend's time as an interface and its gRPC implementation, so that
 * callers can depend on the interface alone.
 */
#pragma once

#include "platform/base/time/date_time.h"
#include "services/grpc/cluster_connector.h"

namespace Orvane::Services {

class ITimeService : public virtual Object {
public:
    // The backend's clock, in UTC.
    virtual Task<DateTime> GetServerTimeAsync() = 0;
};

class TimeServiceGrpcImpl final : public ITimeService {
public:
    explicit TimeServiceGrpcImpl(Ref<ClusterConnector> clusterConnector)
        : clusterConnector(std::move(clusterConnector)) {}

    // Each call is a round trip, and the time is the one at which the backend answered.
    Task<DateTime> GetServerTimeAsync() override;

private:
    Ref<ClusterConnector> clusterConnector;
};

} // namespace Orvane::Services
