#pragma once

#include "core/store/event_source.h"

namespace Orvane::Testing {

// What makes a stored player one who has been through the tutorial and stands in the camp, back today with the day's
// reward for coming back collected, since the test backend hands out none.
StoreEvents ThroughTheTutorialInTheCamp();

} // namespace Orvane::Testing
