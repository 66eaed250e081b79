#pragma once

#include "core/time/day_time_utils.h"
#include "core/time/time_provider_interface.h"

namespace Orvane::Testing {

// The driven clock of the test plus whatever the test skips. Days begin at midnight; the battle's clock stands
// where the test puts it.
class TestTime final : public Core::ITimeProvider {
public:
    DateTime Current() const override { return DateTime::UtcNow() + Skipped; }
    DateTime NextDayStart() const override { return Core::DayTimeUtils::GetNextDayStartForTime(Current(), 0); }
    float SecondsTilNextDay() const override { return static_cast<float>((NextDayStart() - Current()).TotalSeconds()); }
    bool IsDayChangedSinceTime(const DateTime& sourceTime) const override {
        return Core::DayTimeUtils::IsDayChangedSinceTime(sourceTime, Current(), 0);
    }
    bool IsDayChangedSinceTime(const DateTime& sourceTime, const DateTime& dayStartTime) const override {
        return Core::DayTimeUtils::IsDayChangedSinceTime(sourceTime, Current(), dayStartTime);
    }
    double CurrentBattleTime() const override { return BattleTime; }
    double CurrentServerTime() const override { return 0; }
    bool TryGetCurrentServerTime(double&) const override { return false; }

    void JumpTo(const DateTime& time) { Skipped = time - DateTime::UtcNow(); }

    TimeSpan Skipped;
    // Seconds of the battle, for a test that plays one.
    double BattleTime = 0;
};

} // namespace Orvane::Testing
