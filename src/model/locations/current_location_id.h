#pragma once

#include "core/container/data.h"
#include "core/ids/ids.h"

namespace Orvane::Model {

// The location that is loaded. It is defined in the game group.
class CurrentLocationId final : public Data {
public:
    explicit CurrentLocationId(Core::LocationId id) : Value(id) {}

    const Core::LocationId Value;
};

} // namespace Orvane::Model
