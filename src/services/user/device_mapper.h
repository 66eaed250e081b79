/*
 * Declares the lookup that turns a device id into a `DeviceMapKey`, as an interface with one
 * backend implementation.
 */
#pragma once

#include "services/grpc/cluster_connector.h"

namespace Orvane::Services {

// The short key that the backend keeps for a device.
struct DeviceMapKey {
    std::uint64_t Value = 0;

    bool operator==(const DeviceMapKey&) const = default;
    // The key is its own hash, so equal keys hash alike. Where `std::size_t` has 32 bits, the
    // upper half drops out.
    std::size_t Hash() const { return Value; }
};

class IDeviceMapper : public virtual Object {
public:
    virtual Task<DeviceMapKey> GetOrAddAsync(std::string deviceId) = 0;
};

class GrpcDeviceMapper final : public IDeviceMapper {
public:
    explicit GrpcDeviceMapper(Ref<ClusterConnector> clusterConnector) : clusterConnector(std::move(clusterConnector)) {}

    Task<DeviceMapKey> GetOrAddAsync(std::string deviceId) override;

private:
    Ref<ClusterConnector> clusterConnector;
};

} // namespace Orvane::Services
