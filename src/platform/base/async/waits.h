#pragma once

#include "platform/base/async/cancellation.h"
#include "platform/base/async/task.h"

namespace Orvane {

// Each of these ends cancelled, at once, when its token is cancelled. All but EndOfFrame and SwitchToMainThread end
// after the frame's updates and before its late updates, in the order they were started.

Task<> NextFrame(CancellationToken token = {});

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
