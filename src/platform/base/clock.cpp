#include "platform/base/clock.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>

#include "platform/base/exception.h"
#include "platform/base/process_state.h"

namespace Orvane {

namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

constexpr double TicksPerSecond = Ticks::period::den;
constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;
constexpr float SmoothingWeight = 0.2f;

std::int64_t SteadyTicks() {
    return std::chrono::duration_cast<Ticks>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Other threads read these, so they stay in place across a reset.
std::atomic<bool> isDriven = false;
std::atomic<std::int64_t> steadyOrigin = SteadyTicks();
std::atomic<std::int64_t> drivenTicks = 0;
std::atomic<std::int64_t> drivenUtcOrigin = 0;

struct FrameTimes {
    ~FrameTimes() {
        isDriven = false;
        steadyOrigin = SteadyTicks();
    }

    int Count = 1;
    double Time = 0;
    double UnscaledTime = 0;
    double FixedTime = 0;
    float Delta = 0;
    float SmoothDelta = 0;
    float UnscaledDelta = 0;
    float FixedDelta = 0.02f;
    float Scale = 1;
};

FrameTimes& Frame() {
    return ProcessState::Get<FrameTimes>();
}

} // namespace

int Clock::FrameCount() {
    return Frame().Count;
}

float Clock::Time() {
    return static_cast<float>(Frame().Time);
}

double Clock::PreciseTime() {
    return Frame().Time;
}

float Clock::DeltaTime() {
    return Frame().Delta;
}

float Clock::SmoothDeltaTime() {
    return Frame().SmoothDelta;
}

float Clock::TimeScale() {
    return Frame().Scale;
}

void Clock::SetTimeScale(float scale) {
    if (!(scale >= 0)) {
        throw ArgumentOutOfRangeException("The time scale cannot be {0}", scale);
    }
    Frame().Scale = scale;
}

float Clock::UnscaledTime() {
    return static_cast<float>(Frame().UnscaledTime);
}

float Clock::UnscaledDeltaTime() {
    return Frame().UnscaledDelta;
}

float Clock::FixedDeltaTime() {
    return Frame().FixedDelta;
}

void Clock::SetFixedDeltaTime(float seconds) {
    if (!(seconds > 0)) {
        throw ArgumentOutOfRangeException("A fixed step cannot last {0} s", seconds);
    }
    Frame().FixedDelta = seconds;
}

float Clock::RealTime() {
    return static_cast<float>(PreciseRealTime());
}

double Clock::PreciseRealTime() {
    return static_cast<double>(isDriven ? drivenTicks.load() : SteadyTicks() - steadyOrigin) / TicksPerSecond;
}

std::int64_t Clock::UtcTicks() {
    if (isDriven) {
        return drivenUtcOrigin + drivenTicks;
    }
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return UnixEpochTicks + std::chrono::duration_cast<Ticks>(sinceEpoch).count();
}

void Clock::Drive(std::int64_t utcTicks) {
    const double frameStart = Frame().UnscaledTime;
    if (!isDriven) {
        drivenTicks = std::llround(frameStart * TicksPerSecond);
    }
    drivenUtcOrigin = utcTicks - drivenTicks;
    isDriven = true;
}

bool Clock::IsDriven() {
    return isDriven;
}

void Clock::Advance(double seconds) {
    if (!isDriven) {
        throw InvalidOperationException("Only a driven clock can be advanced");
    }
    if (!(seconds >= 0)) {
        throw ArgumentOutOfRangeException("The clock cannot advance by {0} s", seconds);
    }
    drivenTicks += std::llround(seconds * TicksPerSecond);
}

void Clock::BeginFrame() {
    FrameTimes& frame = Frame();
    const double now = PreciseRealTime();
    const double elapsed = now - frame.UnscaledTime;
    const double scaled = std::min<double>(elapsed, MaxDeltaTime) * frame.Scale;

    frame.UnscaledTime = now;
    frame.UnscaledDelta = static_cast<float>(elapsed);
    frame.Time += scaled;
    frame.Delta = static_cast<float>(scaled);
    frame.SmoothDelta = frame.Count == 1 ? frame.Delta : std::lerp(frame.SmoothDelta, frame.Delta, SmoothingWeight);
    ++frame.Count;
}

bool Clock::TakeFixedStep() {
    FrameTimes& frame = Frame();
    if (frame.FixedTime + frame.FixedDelta > frame.Time) {
        return false;
    }
    frame.FixedTime += frame.FixedDelta;
    return true;
}

} // namespace Orvane
