#pragma once

#include "core/container/data.h"
#include "core/ids/ids.h"

namespace Orvane::Model {

// Asks to move the whole match to another stage location.
struct RequestGoToStage : SingletonEvent<RequestGoToStage> {
    Core::LocationId LocationId;

    static RequestGoToStage WithValues(Core::LocationId locationId) {
        RequestGoToStage event;
        event.LocationId = locationId;
        return event;
    }
};

// The room has moved on to this stage: switch to it, keeping the connection.
struct FinishGoToStage : SingletonEvent<FinishGoToStage> {
    Core::LocationId LocationId;

    static FinishGoToStage WithValues(Core::LocationId locationId) {
        FinishGoToStage event;
        event.LocationId = locationId;
        return event;
    }
};

} // namespace Orvane::Model
