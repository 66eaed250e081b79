#include "platform/base/async/completion_source.h"

#include "platform/base/exception.h"

namespace Orvane::Detail {

void ThrowAlreadyCompleted() {
    throw InvalidOperationException("The task has been completed already");
}

void CancelOn(const Ref<TaskState>& state, const CancellationToken& token) {
    if (!token.CanBeCanceled()) {
        return;
    }
    // Held strongly: the token may be the only way left to end the task.
    Subscription registration = token.Register([state] { state->TryCancel(); });
    state->OnCompleted([registration]() mutable { registration.Unsubscribe(); });
}

} // namespace Orvane::Detail
