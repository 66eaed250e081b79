#include "platform/base/async/task_state.h"

#include "platform/base/async/main_thread_dispatcher.h"
#include "platform/base/exception.h"
#include "platform/base/log.h"

namespace Orvane::Detail {

namespace {

bool IsCancellation(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const OperationCanceledException&) {
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace

TaskState::~TaskState() {
    if (status == TaskStatus::Faulted && !isObserved) {
        Log::Exception(error);
    }
}

void TaskState::StoreError(std::exception_ptr failure) {
    error = failure ? std::move(failure) : std::make_exception_ptr(Exception("The operation failed without a reason"));
    outcome = IsCancellation(error) ? TaskStatus::Canceled : TaskStatus::Faulted;
}

void TaskState::Publish() {
    const Ref<TaskState> self(this);
    if (!MainThreadDispatcher::IsMainThread()) {
        MainThreadDispatcher::Schedule([self] { self->Publish(); });
        return;
    }
    status = outcome;
    for (const Action& continuation : std::exchange(continuations, {})) {
        Log::Guarded(continuation);
    }
}

bool TaskState::TryCancel() {
    if (!Claim()) {
        return false;
    }
    StoreCancellation();
    Publish();
    return true;
}

void TaskState::OnCompleted(Action continuation) {
    if (!MainThreadDispatcher::IsMainThread()) {
        MainThreadDispatcher::Schedule(
            [self = Ref<TaskState>(this), continuation = std::move(continuation)] { self->OnCompleted(continuation); });
    } else if (status == TaskStatus::Pending) {
        continuations.push_back(std::move(continuation));
    } else {
        Log::Guarded(continuation);
    }
}

std::exception_ptr TaskState::Error() {
    if (status == TaskStatus::Pending) {
        return nullptr;
    }
    isObserved = true;
    if (status == TaskStatus::Canceled && !error) {
        error = std::make_exception_ptr(OperationCanceledException());
    }
    return error;
}

void TaskState::ThrowUnlessSucceeded() {
    if (status == TaskStatus::Pending) {
        throw InvalidOperationException("The task has not completed yet");
    }
    if (const auto failure = Error()) {
        std::rethrow_exception(failure);
    }
}

} // namespace Orvane::Detail
