/*
 * Asks the backend for a device's key, with one call per request and no cache; whatever the call
 * throws reaches the awaiter.
 */
#include "services/user/device_mapper.h"

#include "services/contracts/user.device.pb.h"

namespace Orvane::Services {

Task<DeviceMapKey> GrpcDeviceMapper::GetOrAddAsync(std::string deviceId) {
    user::device::DeviceMapRequest request;
    request.set_device_id(std::move(deviceId));
    const auto response = co_await clusterConnector->Call(user::device::DeviceMapper::GetOrAdd, request);
    co_return DeviceMapKey{response.key()};
}

} // namespace Orvane::Services
