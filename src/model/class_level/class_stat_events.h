#pragma once

#include "configuration/core/currency_item.h"
#include "core/container/data.h"
#include "core/ids/ids.h"
#include "platform/base/collections/ordered_map.h"

// What came of a request to raise a class's stats, and the steps of a reset of them. The request itself stands beside
// the pending levels that it carries.

namespace Orvane::Model {

struct ClassStatUpgradeCompleted : Event {
    Core::ClassId ClassId;
    OrderedMap<Core::StatId, std::int16_t> StatToAddedLevel;
    int StatPointsSpend = 0;
};

// The reset's confirmation was opened.
struct ResetClassStatsInited : Event {
    Core::ClassId ClassId;
};

struct ResetClassStatsRequest : Event {
    Core::ClassId ClassId;
};

struct ResetClassStatsCanceled : Event {
    Core::ClassId ClassId;
};

// A paid reset went through.
struct ClassStatResetCompleted : Event {
    Core::ClassId ClassId;
    Configuration::CurrencyItem SpendItem;
};

} // namespace Orvane::Model
