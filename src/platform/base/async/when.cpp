#include "platform/base/async/when.h"

#include <algorithm>

#include "platform/base/async/completion_source.h"
#include "platform/base/exception.h"

namespace Orvane {

Task<> WhenAll(std::vector<Task<>> tasks) {
    for (const Task<>& task : tasks) {
        if (!task.IsCompleted()) {
            co_await WhenAny(task);
        }
    }
    // Failures after the first stay unobserved, so they reach the log instead of being lost.
    if (const auto faulted = std::ranges::find_if(tasks, &Task<>::IsFaulted); faulted != tasks.end()) {
        faulted->Result();
    }
    for (const Task<>& task : tasks) {
        task.Result();
    }
}

Task<int> WhenAny(std::vector<Task<>> tasks) {
    if (tasks.empty()) {
        throw ArgumentException("There is no task to wait for");
    }
    const CompletionSource<int> first;
    for (int index = 0; const Task<>& task : tasks) {
        task.OnCompleted([first, index] { first.TrySetResult(index); });
        ++index;
    }
    return first.GetTask();
}

} // namespace Orvane
