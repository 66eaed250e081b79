/*
 * Keeps the actions waiting for a reset in one list per stage and runs them one at a time,
 * earliest stage first and latest registration first within a stage.
 */
#include "platform/base/process_state.h"

#include <array>
#include <mutex>
#include <vector>

#include "platform/base/log.h"

namespace Orvane {

namespace {

using ResetAction = void (*)();

struct PendingResets {
    std::mutex Mutex;
    std::array<std::vector<ResetAction>, 3> ByStage;
};

PendingResets& Pending() {
    static PendingResets pending;
    return pending;
}

ResetAction TakeNext() {
    const std::scoped_lock lock(Pending().Mutex);
    for (auto& actions : Pending().ByStage) {
        if (!actions.empty()) {
            const ResetAction action = actions.back();
            actions.pop_back();
            return action;
        }
    }
    return nullptr;
}

} // namespace

void ProcessState::AtReset(void (*action)(), ResetStage stage) {
    const std::scoped_lock lock(Pending().Mutex);
    Pending().ByStage[static_cast<std::size_t>(stage)].push_back(action);
}

void ProcessState::Reset() {
    // TakeNext releases the lock before the action runs, so an action may call AtReset. Each
    // search starts again from Scenes, so a scene action added on the way runs before the
    // remaining Values.
    while (const ResetAction action = TakeNext()) {
        Log::Guarded(action);
    }
}

} // namespace Orvane
