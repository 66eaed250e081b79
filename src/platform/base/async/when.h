#pragma once

#include "platform/base/async/task.h"

namespace Orvane {

// Ends when all have ended. It fails with the first failure in list order, else ends cancelled if any did.
Task<> WhenAll(std::vector<Task<>> tasks);

// The same, with the results in list order.
template <class T>
    requires(!std::is_void_v<T>)
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    co_await WhenAll(std::vector<Task<>>(tasks.begin(), tasks.end()));
    std::vector<T> results;
    for (const Task<T>& task : tasks) {
        results.push_back(co_await task);
    }
    co_return results;
}

template <class... Results>
Task<> WhenAll(Task<Results>... tasks) {
    return WhenAll(std::vector<Task<>>{std::move(tasks)...});
}

// Gives the index of the first to end, in whatever way; await that one for its outcome. The others go on.
Task<int> WhenAny(std::vector<Task<>> tasks);

template <class... Results>
Task<int> WhenAny(Task<Results>... tasks) {
    return WhenAny(std::vector<Task<>>{std::move(tasks)...});
}

} // namespace Orvane
