#pragma once

#include "platform/base/async/semaphore.h"

namespace Orvane::Core {

// Takes turns at a semaphore, for callers that enter and leave in different places. Where one scope holds the whole
// turn, AsyncSemaphore::Enter cannot forget to leave.
class SemaphoreLocker {
public:
    // The copy shares the semaphore's count and queue.
    explicit SemaphoreLocker(const AsyncSemaphore& guarded) : semaphore(guarded) {}

    Task<> LockAsync() { return semaphore.WaitAsync(); }

    // Releases once per call, whether or not this locker entered.
    void Dispose() { semaphore.Release(); }

private:
    AsyncSemaphore semaphore;
};

} // namespace Orvane::Core
