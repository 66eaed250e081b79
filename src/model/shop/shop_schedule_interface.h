#pragma once

#include "core/ids/ids.h"
#include "platform/base/object.h"
#include "platform/base/time/date_time.h"

namespace Orvane::Model {

struct ScheduleTime {
    DateTime StartTime;
    DateTime EndTime;

    bool operator==(const ScheduleTime&) const = default;
};

// Switches offers on and off by the calendar of the player's country. A parent offer goes by its children.
class IShopScheduleService : public virtual Object {
public:
    // Whether a schedule turns the offer on.
    virtual bool IsScheduleTarget(Core::ShopOfferConfigId id) const = 0;
    virtual bool IsScheduleTargetOrHierarchyParent(Core::ShopOfferConfigId id) const = 0;
    virtual bool IsAvailable(Core::ShopOfferConfigId id) const = 0;
    virtual std::optional<ScheduleTime> TryGetActiveScheduleTimeByShopOffer(Core::ShopOfferConfigId id) const = 0;
    virtual std::optional<ScheduleTime>
    TryGetActiveScheduleTimeByShopOfferOrHierarchyParent(Core::ShopOfferConfigId id) const = 0;
    // When a schedule next starts or ends; the latest of all times when none will.
    virtual DateTime GetNextUpdateTime() const = 0;
    // Of the running schedules; the earliest of all times when none runs.
    virtual DateTime GetFurthestEndTime() const = 0;
    virtual bool HasActiveScheduledOffers() const = 0;
};

} // namespace Orvane::Model
