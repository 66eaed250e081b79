#pragma once

#include "configuration/core/currency_item.h"
#include "core/container/data.h"
#include "core/ids/ids.h"
#include "platform/base/collections/ordered_map.h"

// The requests of the class screens to raise or reset a class's stats, and what came of them.

namespace Orvane::Model {

using StatLevels = OrderedMap<Core::StatId, std::int16_t>;

struct ApplyClassStatUpgradeRequest : SingletonEvent<ApplyClassStatUpgradeRequest> {
    Core::ClassId ClassId;
    StatLevels StatToAddedLevel;

    static ApplyClassStatUpgradeRequest WithValue(Core::ClassId classId, const StatLevels& statToAddedLevel) {
        ApplyClassStatUpgradeRequest event = Instance();
        event.ClassId = classId;
        event.StatToAddedLevel = statToAddedLevel;
        return event;
    }
};

struct ClassStatUpgradeCompleted : SingletonEvent<ClassStatUpgradeCompleted> {
    Core::ClassId ClassId;
    StatLevels StatToAddedLevel;
    int StatPointsSpend = 0;

    static ClassStatUpgradeCompleted WithValue(Core::ClassId classId, const StatLevels& statToAddedLevel,
                                               int statPointsSpend) {
        ClassStatUpgradeCompleted event = Instance();
        event.ClassId = classId;
        event.StatToAddedLevel = statToAddedLevel;
        event.StatPointsSpend = statPointsSpend;
        return event;
    }
};

// The reset's confirmation was opened.
struct ResetClassStatsInited : SingletonEvent<ResetClassStatsInited> {
    Core::ClassId ClassId;

    static ResetClassStatsInited WithValue(Core::ClassId classId) {
        ResetClassStatsInited event = Instance();
        event.ClassId = classId;
        return event;
    }
};

struct ResetClassStatsRequest : SingletonEvent<ResetClassStatsRequest> {
    Core::ClassId ClassId;

    static ResetClassStatsRequest WithValue(Core::ClassId classId) {
        ResetClassStatsRequest event = Instance();
        event.ClassId = classId;
        return event;
    }
};

struct ResetClassStatsCanceled : SingletonEvent<ResetClassStatsCanceled> {
    Core::ClassId ClassId;

    static ResetClassStatsCanceled WithValue(Core::ClassId classId) {
        ResetClassStatsCanceled event = Instance();
        event.ClassId = classId;
        return event;
    }
};

// A paid reset went through.
struct ClassStatResetCompleted : SingletonEvent<ClassStatResetCompleted> {
    Core::ClassId ClassId;
    Configuration::CurrencyItem SpendItem;

    static ClassStatResetCompleted WithValue(Core::ClassId classId, const Configuration::CurrencyItem& spendItem) {
        ClassStatResetCompleted event = Instance();
        event.ClassId = classId;
        event.SpendItem = spendItem;
        return event;
    }
};

} // namespace Orvane::Model
