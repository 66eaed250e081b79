#include "platform/base/async/task.h"

#include "platform/base/async/main_thread_dispatcher.h"
#include "platform/base/log.h"

namespace Orvane {

bool Detail::CanContinueAtOnce(const TaskState* awaited) {
    return (!awaited || awaited->Status() != TaskStatus::Pending) && MainThreadDispatcher::IsMainThread();
}

void Task<void>::Result() const {
    if (state) {
        state->ThrowUnlessSucceeded();
    }
}

std::exception_ptr Task<void>::Error() const {
    return state ? state->Error() : nullptr;
}

void Task<void>::OnCompleted(Action continuation) const {
    if (state) {
        state->OnCompleted(std::move(continuation));
    } else {
        Log::Guarded(continuation);
    }
}

} // namespace Orvane
