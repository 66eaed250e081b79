#pragma once

#include "platform/base/types/fields.h"

namespace Orvane::Rules {

// The four phases of an action, in seconds.
struct ActionTimeParameters {
    float PrepareTime = 0;
    float CastTime = 0;
    float EndTime = 0;
    float GapTime = 0;
    bool CanTransitToNextAttack = false; // the next attack of a series may start as soon as the cast is over

    ORVANE_FIELDS(PrepareTime, CastTime, EndTime, GapTime, CanTransitToNextAttack)

    // NaN equals NaN.
    bool operator==(const ActionTimeParameters& other) const;
};

} // namespace Orvane::Rules
