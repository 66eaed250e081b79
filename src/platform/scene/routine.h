#pragma once

#include "platform/base/async/waits.h"
#include "platform/scene/component.h"

namespace Orvane {

// A task that belongs to a component: it is a method of one, and is stopped where it waits when that is switched off,
// its object is deactivated, or either is destroyed. So it needs no token and no check after a wait.
//
//     Routine Blink() {
//         while (true) {
//             lamp->SetActive(!lamp->IsActiveSelf());
//             co_await Delay(0.5f);
//         }
//     }
//
// Calling it runs it up to its first wait, and no further if its object is inactive. One that is stopped counts as
// cancelled for whoever awaits it.
class Routine : public Task<> {
public:
    Routine() = default;
    Routine(Ref<Detail::TaskState> state, Handle<Detail::Coroutine> coroutine)
        : Task<>(std::move(state)), coroutine(std::move(coroutine)) {}

    bool IsRunning() const { return !IsCompleted(); }

    // Does nothing to one that has ended or never began. One that stops itself runs on to its next wait.
    void Stop() const {
        if (coroutine) {
            coroutine->Stop();
        }
    }

private:
    Handle<Detail::Coroutine> coroutine;
};

namespace Detail {

class RoutinePromise : public PromiseBase {
public:
    template <class... Parameters>
    explicit RoutinePromise(Component& owner, const Parameters&... parameters)
        : PromiseBase(std::coroutine_handle<RoutinePromise>::from_promise(*this), MakeRef<TaskState>(), owner,
                      parameters...) {
        owner.AdoptRoutine(*coroutine);
    }

    Routine get_return_object() const { return {state, coroutine}; }
    void return_void() const {}
};

} // namespace Detail

} // namespace Orvane

template <class Owner, class... Parameters>
struct std::coroutine_traits<Orvane::Routine, Owner, Parameters...>
    : Orvane::Detail::CheckedParameters<Owner, Parameters...> {
    static_assert(std::is_convertible_v<Owner, Orvane::Component&>, "A routine is a non-const method of a component");
    using promise_type = Orvane::Detail::RoutinePromise;
};
