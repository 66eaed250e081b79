#include "platform/base/async/main_thread_dispatcher.h"

#include <deque>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/base/log.h"
#include "platform/base/process_state.h"

namespace Orvane {

namespace {

const std::thread::id MainThread = std::this_thread::get_id();

struct Queue {
    std::mutex Mutex;
    std::deque<Action> Actions;
    bool AwaitsReset = false;
};

// Never destroyed: a thread may still schedule while the process exits.
Queue& TheQueue() {
    static Queue& queue = *new Queue();
    return queue;
}

void DropActions() {
    std::deque<Action> dropped;
    const std::scoped_lock lock(TheQueue().Mutex);
    dropped.swap(TheQueue().Actions);
    TheQueue().AwaitsReset = false;
}

std::optional<Action> TakeOldest() {
    Queue& queue = TheQueue();
    const std::scoped_lock lock(queue.Mutex);
    if (queue.Actions.empty()) {
        return std::nullopt;
    }
    Action oldest = std::move(queue.Actions.front());
    queue.Actions.pop_front();
    return oldest;
}

} // namespace

void MainThreadDispatcher::Schedule(Action action) {
    Queue& queue = TheQueue();
    const std::scoped_lock lock(queue.Mutex);
    queue.Actions.push_back(std::move(action));
    if (!std::exchange(queue.AwaitsReset, true)) {
        ProcessState::AtReset(DropActions, ResetStage::Tasks);
    }
}

void MainThreadDispatcher::Drain() {
    while (const auto action = TakeOldest()) {
        Log::Guarded(*action);
    }
}

bool MainThreadDispatcher::IsMainThread() {
    return std::this_thread::get_id() == MainThread;
}

} // namespace Orvane
