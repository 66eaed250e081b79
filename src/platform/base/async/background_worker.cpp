/*
 * Runs posted jobs on one thread, which sleeps on a condition variable until there is a job or the
 * worker stops.
 */
#include "platform/base/async/background_worker.h"

#include "platform/base/log.h"

namespace Orvane {

BackgroundWorker::BackgroundWorker()
    : thread([this] {
          while (const auto job = TakeJob()) {
              Log::Guarded(job);
          }
      }) {}

BackgroundWorker::~BackgroundWorker() {
    {
        const std::scoped_lock lock(mutex);
        // Set under the lock, or the thread could miss the signal between its check and its sleep,
        // and join would never return.
        isStopping = true;
    }
    changed.notify_one();
    thread.join();
}

void BackgroundWorker::Post(std::function<void()> job) {
    const std::scoped_lock lock(mutex);
    jobs.push_back(std::move(job));
    changed.notify_one();
}

std::function<void()> BackgroundWorker::TakeJob() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return isStopping || !jobs.empty(); });
    // Asks for the queue and not for isStopping, so jobs left at the end still run.
    if (jobs.empty()) {
        return {};
    }
    auto job = std::move(jobs.front());
    jobs.pop_front();
    return job;
}

} // namespace Orvane
