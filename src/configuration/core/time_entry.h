#pragma once

#include "platform/base/types/fields.h"

namespace Orvane::Configuration {

struct TimeEntry {
    // The hour after midnight UTC at which a game day begins.
    int DayStartOffset = 0;

    ORVANE_FIELDS(DayStartOffset)
};

} // namespace Orvane::Configuration
