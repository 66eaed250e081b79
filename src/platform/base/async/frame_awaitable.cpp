#include "platform/base/async/frame_awaitable.h"

#include <limits>

#include "platform/base/clock.h"

namespace Orvane {

Task<> FrameAwaitable::Completed() {
    const CompletionSource<> source;
    source.SetResult();
    return source.GetTask();
}

Task<> FrameAwaitable::WaitWhile(Callback<bool()> condition, float timeoutSeconds) {
    const float end = timeoutSeconds <= 0 ? std::numeric_limits<float>::max() : Clock::RealTime() + timeoutSeconds;
    while (condition() && Clock::RealTime() < end) {
        co_await NextFrame();
    }
}

} // namespace Orvane
