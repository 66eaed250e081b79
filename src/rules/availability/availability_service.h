#pragma once

#include "configuration/core/availability_rules.h"
#include "platform/base/object.h"
#include "platform/base/time/date_time.h"

namespace Orvane::Rules {

// Decides whether something is offered to the player.
class IAvailabilityService : public virtual Object {
public:
    virtual bool IsAvailable(const Configuration::AvailabilityRules& rules, const DateTime& currentTime) const = 0;
};

} // namespace Orvane::Rules
