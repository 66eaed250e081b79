#pragma once

#include "core/json/json_serializer.h"

namespace Orvane::Services {

// The JSON form in which stored states, stored events and notifications travel.
class StoreSerializer final : public Core::JsonSerializer {
public:
    explicit StoreSerializer(JsonOptions options) : JsonSerializer(std::move(options)) {}

    // The core options, under which a member that may be of any class of state, event or notification is written as
    // [GUID, value]. They know the classes that are registered by now.
    static JsonOptions CreateOptions();
};

} // namespace Orvane::Services
