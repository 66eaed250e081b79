#pragma once

#include "core/container/data.h"
#include "platform/base/types/fields.h"

namespace Orvane::Model {

enum class AppTrackingTransparencyStatus { Unknown, Restricted, Denied, Authorize };
ORVANE_ENUM(AppTrackingTransparencyStatus, Unknown, Restricted, Denied, Authorize)

// Goes with every purchase. What is not known stays empty.
struct PurchaseAnalyticsParameters final : Data {
    std::string AttributionId;
    std::string Country;
    std::string Language;
    std::string Ip;
    std::string DeviceId;
    std::string AdvertisingId;
    std::string AppPlatform;
    AppTrackingTransparencyStatus AttStatus{};
    int Level = 0;
};

} // namespace Orvane::Model
