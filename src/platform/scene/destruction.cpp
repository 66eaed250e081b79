/*
 * Keeps two queues, destructions to carry out and objects to let go, and empties both in Flush.
 */
#include "platform/scene/destruction.h"

#include "platform/base/log.h"
#include "platform/base/process_state.h"

namespace Orvane::Detail {

void Destruction::Schedule(Action destroy) {
    ProcessState::Get<Destruction>().scheduled.push_back(std::move(destroy));
}

void Destruction::KeepUntilEndOfFrame(Ref<Object> destroyed) {
    ProcessState::Get<Destruction>().remains.push_back(std::move(destroyed));
}

void Destruction::Flush() {
    Destruction& self = ProcessState::Get<Destruction>();
    // Both destroying and freeing may queue more, so rounds go on until nothing is left. Each
    // queue is swapped out first, so additions never touch the vector being walked or freed.
    while (!self.scheduled.empty() || !self.remains.empty()) {
        for (const Action& destroy : std::exchange(self.scheduled, {})) {
            Log::Guarded(destroy);
        }
        const auto freed = std::exchange(self.remains, {});
    }
}

} // namespace Orvane::Detail
