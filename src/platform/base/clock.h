#pragma once

#include <cstdint>

namespace Orvane {

// All time the client knows, in seconds unless the name says otherwise. It follows the machine until a test or a replay
// drives it; from then on it moves only through Advance. RealTime and UtcTicks may be read from any thread.
class Clock {
public:
    // A longer frame, such as one that loaded a scene, counts as this much game time.
    static constexpr float MaxDeltaTime = 1.0f / 3;
    // 2025-01-06 12:00:00 UTC.
    static constexpr std::int64_t DefaultDrivenUtcTicks = 638'717'616'000'000'000;

    // 1 before the first frame, so that 0 can mean "never".
    static int FrameCount();

    // Game time: scaled, and constant within a frame.
    static float Time();
    static double PreciseTime();
    static float DeltaTime();
    static float SmoothDeltaTime();
    static float TimeScale();
    static void SetTimeScale(float scale);

    // The same without the scale and the limit.
    static float UnscaledTime();
    static float UnscaledDeltaTime();

    static float FixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);

    // Since the start of the application, read at the moment of the call.
    static float RealTime();
    static double PreciseRealTime();

    // The calendar: 100 ns ticks since year 1, UTC.
    static std::int64_t UtcTicks();

    static void Drive(std::int64_t utcTicks = DefaultDrivenUtcTicks);
    static bool IsDriven();
    // Lets real time pass on a driven clock. Game time follows at the next frame.
    static void Advance(double seconds);

    // For the frame loop: counts a frame and takes the real time since the last one as its length.
    static void BeginFrame();
    // For the frame loop: uses up one fixed step of game time; false when less than that is left.
    static bool TakeFixedStep();
};

} // namespace Orvane
