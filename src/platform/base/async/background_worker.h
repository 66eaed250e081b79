#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "platform/base/async/completion_source.h"

namespace Orvane {

// A thread for work that would stall a frame, such as flushing files. Jobs run one at a time in the order they were
// given, and the destructor waits for all of them: an owner that declares its worker last may lend them its members.
class BackgroundWorker {
public:
    BackgroundWorker();
    ~BackgroundWorker();

    // What the job throws is logged.
    void Post(std::function<void()> job);

    // Whoever awaits the result resumes on the main thread.
    template <class Job, class Result = std::invoke_result_t<Job>>
    Task<Result> Run(Job job) {
        const CompletionSource<Result> source;
        Post([source, job = std::move(job)] {
            try {
                source.TrySetResult(job());
            } catch (...) {
                source.TrySetException(std::current_exception());
            }
        });
        return source.GetTask();
    }

private:
    // Empty once the worker is stopping and no job is left.
    std::function<void()> TakeJob();

    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::function<void()>> jobs;
    bool isStopping = false;
    std::thread thread;
};

} // namespace Orvane
