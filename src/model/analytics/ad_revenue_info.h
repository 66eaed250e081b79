#pragma once

#include <string>

namespace Orvane::Model {

// What one shown ad has earned.
struct AdRevenueInfo {
    std::string AdNetworkName;
    std::string AdUnitIdentifier;
    std::string AdFormat;
    double Revenue = 0;

    bool operator==(const AdRevenueInfo&) const = default;
};

} // namespace Orvane::Model
