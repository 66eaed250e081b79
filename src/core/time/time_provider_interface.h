#pragma once

#include "platform/base/object.h"
#include "platform/base/time/date_time.h"

namespace Orvane::Core {

// The time as the backend sees it. Rules and screens read this, never the device's clock, which the player can set.
class ITimeProvider : public virtual Object {
public:
    // In UTC.
    virtual DateTime Current() const = 0;

    // Seconds of the running battle; far in the future when there is none.
    virtual double CurrentBattleTime() const = 0;
    virtual double CurrentServerTime() const = 0;

    virtual DateTime NextDayStart() const = 0;
    virtual float SecondsTilNextDay() const = 0;
    virtual bool IsDayChangedSinceTime(const DateTime& sourceTime) const = 0;
    virtual bool IsDayChangedSinceTime(const DateTime& sourceTime, const DateTime& dayStartTime) const = 0;

    // False, with 0, outside a battle.
    virtual bool TryGetCurrentServerTime(double& serverTime) const = 0;
};

// The clocks of a running battle, in seconds.
class IBattleTimeProvider : public virtual Object {
public:
    virtual double ElapsedTime() const = 0;
    virtual double ServerTime() const = 0;
};

} // namespace Orvane::Core
