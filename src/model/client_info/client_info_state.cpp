#include "model/client_info/client_info_state.h"

#include "platform/base/text/unicode.h"
#include "platform/device/device.h"

namespace Orvane::Model::ClientInfoStateUtils {

std::string GetUserIdentifier(const Snapshot<ClientInfoState>& snapshot) {
    if (!snapshot || (snapshot->UserId.empty() && snapshot->ClientVersion.empty())) {
        return ToUpper(Device::UniqueIdentifier());
    }
    if (snapshot->DeviceMapKey.empty()) {
        return snapshot->UserId;
    }
    return ToUpper(snapshot->DeviceMapKey);
}

} // namespace Orvane::Model::ClientInfoStateUtils
