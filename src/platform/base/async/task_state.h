#pragma once

#include <exception>
#include <optional>
#include <vector>

#include "platform/base/callback.h"

namespace Orvane {

enum class TaskStatus { Pending, Succeeded, Faulted, Canceled };

namespace Detail {

// What the copies of a task share. Whoever wins Claim stores the outcome and then publishes it; the status changes, and
// the continuations run, only on the main thread.
class TaskState : public Object {
public:
    ~TaskState() override;

    bool Claim() { return !claimed.exchange(true); }
    void StoreError(std::exception_ptr failure);
    void StoreCancellation() { outcome = TaskStatus::Canceled; }
    void Publish();
    bool TryCancel();

    TaskStatus Status() const { return status; }
    void OnCompleted(Action continuation);

    // Both count as having looked at the error.
    std::exception_ptr Error();
    void ThrowUnlessSucceeded();

private:
    std::vector<Action> continuations;
    std::exception_ptr error;
    TaskStatus outcome = TaskStatus::Succeeded;
    std::atomic<TaskStatus> status = TaskStatus::Pending;
    std::atomic<bool> claimed = false;
    bool isObserved = false;
};

template <class T>
struct ResultState final : TaskState {
    std::optional<T> Value;
};

template <>
struct ResultState<void> final : TaskState {};

} // namespace Detail

} // namespace Orvane
