#pragma once

#include <optional>

#include "platform/base/async/task.h"

namespace Orvane::Model {

// Where the backend places the player's connection.
struct GeoInfo {
    std::string CountryCode;
    std::string Ip;
    bool AllowGroupMatchMaking = false;

    // For the log, and so without the address.
    std::string ToString() const {
        return "CountryCode: " + CountryCode + "; AllowGroupMatchMaking: " + (AllowGroupMatchMaking ? "True" : "False");
    }
};

class IGeoService : public virtual Object {
public:
    // Nothing means no country.
    virtual Task<std::optional<GeoInfo>> GetGeoInfoAsync() = 0;
};

} // namespace Orvane::Model
