#include "platform/base/async/coroutine.h"

#include <algorithm>
#include <mutex>

#include "platform/base/async/main_thread_dispatcher.h"
#include "platform/base/async/waits.h"
#include "platform/base/log.h"
#include "platform/base/process_state.h"

namespace Orvane::Detail {

namespace {

// Every coroutine whose frame exists. This is what owns a waiting task that nobody holds.
struct Registry {
    std::mutex Mutex;
    std::list<Coroutine*> Coroutines;
    bool AwaitsReset = false;
};

Registry& TheRegistry() {
    static Registry& registry = *new Registry();
    return registry;
}

} // namespace

Coroutine::Coroutine(std::coroutine_handle<> frame, Ref<TaskState> state) : frame(frame), state(std::move(state)) {
    Registry& registry = TheRegistry();
    const std::scoped_lock lock(registry.Mutex);
    entry = registry.Coroutines.insert(registry.Coroutines.end(), this);
    if (!std::exchange(registry.AwaitsReset, true)) {
        ProcessState::AtReset(StopAll, ResetStage::Tasks);
    }
}

Coroutine::~Coroutine() {
    for (const WeakLink& link : kept) {
        if (const Object* object = link.Target()) {
            object->ReleaseReference();
        }
    }
}

// A link beside the count, where a Ref would do for anything made by MakeRef: an object on the stack, or one whose
// constructor throws, goes away whatever its count, and must then be neither resumed on nor released.
void Coroutine::Keep(const Object* object) {
    if (object) {
        kept.emplace_back(object);
        object->RetainReference();
    }
}

void Coroutine::SuspendUntil(TaskState* awaited) {
    isOnStack = false;
    if (isStopped) {
        Stop();
    } else if (awaited) {
        awaited->OnCompleted({this, &Coroutine::Resume});
    } else {
        MainThreadDispatcher::Schedule({this, &Coroutine::Resume});
    }
}

void Coroutine::SuspendForNextFrame() {
    isOnStack = false;
    if (isStopped) {
        Stop();
    } else {
        ResumeAtNextFrame({this, &Coroutine::Resume});
    }
}

void Coroutine::Resume() {
    if (isStopped) {
        return;
    }
    if (!std::ranges::all_of(kept, &WeakLink::Target)) {
        Log::Error("A task was dropped because an object it refers to is gone; make that object with MakeRef");
        Stop();
        return;
    }
    isOnStack = true;
    frame.resume();
}

void Coroutine::Finish() {
    const Ref<Coroutine> self(this);
    {
        const std::scoped_lock lock(TheRegistry().Mutex);
        TheRegistry().Coroutines.erase(entry);
    }
    Expire();
    std::exchange(frame, nullptr).destroy();
    state->Publish();
}

void Coroutine::Stop() {
    isStopped = true;
    if (frame && !isOnStack) {
        state->StoreCancellation();
        Finish();
    }
}

// All are marked before the first is destroyed, so that what one frame releases on its way out resumes no other.
void Coroutine::StopAll() {
    std::vector<Ref<Coroutine>> waiting;
    {
        Registry& registry = TheRegistry();
        const std::scoped_lock lock(registry.Mutex);
        waiting.assign(registry.Coroutines.rbegin(), registry.Coroutines.rend());
        registry.AwaitsReset = false;
    }
    for (const auto& coroutine : waiting) {
        coroutine->isStopped = true;
    }
    for (const auto& coroutine : waiting) {
        coroutine->Stop();
    }
}

} // namespace Orvane::Detail
