/*
 * Computes the client's time from a start time, the real seconds since then and the player's
 * offset, and passes battle times through from a registered source. `InitStartTime` must run
 * before the first reading, since it sets the start time, the clock mark and the day-start offset
 * together. State changes later replace only the player's offset. The questions about days go to
 * `DayTimeUtils`, with `Current()` as the present.
 */
#include "services/time/time_provider.h"

#include "core/time/day_time_utils.h"
#include "platform/base/clock.h"

namespace Orvane::Services {
namespace {

// Outside a battle every battle deadline has passed.
constexpr double NoBattleTime = 9'999'999;

} // namespace

void TimeProvider::InitStartTime(const DateTime& newStartTime, const Configuration::TimeEntry& entry,
                                 const State::PlayerTimeState& state) {
    timeEntry = entry;
    startTime = newStartTime;
    // Read together with `startTime`, so that both mark the same moment; a later reading would
    // lose the seconds between.
    startSeconds = Clock::PreciseRealTime();
    UpdateOffset(state);
}

void TimeProvider::UpdateOffset(const State::PlayerTimeState& state) {
    // Replaced, not added to: the state carries the whole offset, so a repeated notice changes
    // nothing.
    cachedOffset = state.SecondsOffset;
}

void TimeProvider::OnStateChange(const StateChanged<State::PlayerTimeState>& change) {
    UpdateOffset(*change.State);
}

void TimeProvider::RegisterBattleTimeProvider(Handle<Core::IBattleTimeProvider> provider) {
    battleTimeProvider = std::move(provider);
}

void TimeProvider::UnregisterBattleTimeProvider(const Handle<Core::IBattleTimeProvider>&) {
    battleTimeProvider = {};
}

DateTime TimeProvider::Current() const {
    const double elapsed = Clock::PreciseRealTime() - startSeconds;
    // With a start of 12:00:00, 90 seconds elapsed and an offset of 3600, the clock shows
    // 13:01:30.
    return startTime.AddSeconds(elapsed).AddSeconds(cachedOffset).ClockAsUtc();
}

double TimeProvider::CurrentBattleTime() const {
    return battleTimeProvider ? battleTimeProvider->ElapsedTime() : NoBattleTime;
}

double TimeProvider::CurrentServerTime() const {
    return battleTimeProvider ? battleTimeProvider->ServerTime() : NoBattleTime;
}

bool TimeProvider::TryGetCurrentServerTime(double& serverTime) const {
    // Writes 0 and not `NoBattleTime` when there is no battle; the return value tells that 0 from
    // a real one.
    serverTime = battleTimeProvider ? battleTimeProvider->ServerTime() : 0.0;
    return static_cast<bool>(battleTimeProvider);
}

DateTime TimeProvider::NextDayStart() const {
    return Core::DayTimeUtils::GetNextDayStartForTime(Current(), timeEntry.DayStartOffset);
}

// The clock is read once: a day start between two readings would give a negative answer.
float TimeProvider::SecondsTilNextDay() const {
    const DateTime now = Current();
    const DateTime next = Core::DayTimeUtils::GetNextDayStartForTime(now, timeEntry.DayStartOffset);
    return static_cast<float>((next - now).TotalSeconds());
}

bool TimeProvider::IsDayChangedSinceTime(const DateTime& sourceTime) const {
    return Core::DayTimeUtils::IsDayChangedSinceTime(sourceTime, Current(), timeEntry.DayStartOffset);
}

bool TimeProvider::IsDayChangedSinceTime(const DateTime& sourceTime, const DateTime& dayStartTime) const {
    return Core::DayTimeUtils::IsDayChangedSinceTime(sourceTime, Current(), dayStartTime);
}

} // namespace Orvane::Services
