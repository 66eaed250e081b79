#pragma once

#include "platform/base/async/cancellation.h"
#include "platform/base/async/task.h"

namespace Orvane {

// Each of these ends cancelled, at once, when its token is cancelled. All but EndOfFrame and SwitchToMainThread end
// after the frame's updates and before its late updates, in the order they were started.

Task<> NextFrame(CancellationToken token = {});

namespace Detail {

void ResumeAtNextFrame(Action resume);

struct NextFrameAwaiter {
    bool await_ready() const noexcept { return false; }

    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> frame) const {
        frame.promise().Running().SuspendForNextFrame();
    }

    void await_resume() const noexcept {}
};

} // namespace Detail

// The wait of NextFrame() for the coroutine that awaits it, kept in the list of waits with no task of its own: a loop
// that waits in every frame allocates nothing. Only for co_await; a reset destroys the coroutine without resuming it.
inline Detail::NextFrameAwaiter NextFrameInPlace() {
    return {};
}

// After this frame has been drawn.
Task<> EndOfFrame(CancellationToken token = {});

// In game time, which stands still while the time scale is 0. Never ends in the frame it began: 0 means the next frame.
Task<> Delay(float seconds, CancellationToken token = {});
Task<> DelayRealTime(float seconds, CancellationToken token = {});

// Asks at once and then once a frame. Ends cancelled when the owner of the condition dies.
Task<> WaitUntil(Callback<bool()> condition, CancellationToken token = {});

// For a task that was started on another thread; on the main thread it does not wait.
Task<> SwitchToMainThread();

// For the frame loop.
void ResumeFrameWaits();
void ResumeEndOfFrameWaits();

} // namespace Orvane
