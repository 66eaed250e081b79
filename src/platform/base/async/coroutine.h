#pragma once

#include <coroutine>
#include <list>
#include <ranges>

#include "platform/base/async/task_state.h"

namespace Orvane::Detail {

// A running coroutine function: its frame, the task it completes and the objects it keeps in memory meanwhile.
class Coroutine final : public Object {
public:
    Coroutine(std::coroutine_handle<> frame, Ref<TaskState> state);
    ~Coroutine() override;

    void Keep(const Object* object);
    void SuspendUntil(TaskState* awaited);
    // Resumed with the frame's waits of the next frame, in the order of the waits.
    void SuspendForNextFrame();
    void Finish();

    // Destroys the frame and cancels the task: at once when it waits, at its next wait when it is on the stack.
    void Stop();

private:
    static void StopAll();
    void Resume();

    std::coroutine_handle<> frame;
    Ref<TaskState> state;
    std::vector<WeakLink> kept;
    std::list<Coroutine*>::iterator entry;
    bool isOnStack = true;
    bool isStopped = false;
};

class PromiseBase {
public:
    struct FinalAwaiter : std::suspend_always {
        template <class Promise>
        void await_suspend(std::coroutine_handle<Promise> frame) const noexcept {
            frame.promise().Running().Finish();
        }
    };

    std::suspend_never initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void unhandled_exception() const { state->StoreError(std::current_exception()); }

    Coroutine& Running() const { return *coroutine; }

protected:
    template <class... Parameters>
    PromiseBase(std::coroutine_handle<> frame, Ref<TaskState> completed, const Parameters&... parameters)
        : state(std::move(completed)), coroutine(MakeRef<Coroutine>(frame, state)) {
        (KeepIfCounted(parameters), ...);
    }

    Ref<TaskState> state;
    Ref<Coroutine> coroutine;

private:
    template <class Parameter>
    void KeepIfCounted(const Parameter& parameter) {
        if constexpr (Counted<Parameter>) {
            coroutine->Keep(&parameter);
        } else if constexpr (std::is_pointer_v<Parameter>) {
            coroutine->Keep(parameter);
        }
    }
};

template <class T>
constexpr bool IsView = std::ranges::enable_borrowed_range<T> || std::ranges::enable_view<T>;
template <class T>
constexpr bool IsView<std::initializer_list<T>> = true;
template <class T>
constexpr bool IsView<std::reference_wrapper<T>> = true;
template <class T>
constexpr bool IsView<std::optional<T>> = IsView<T> || std::is_pointer_v<T>;

// Whether a parameter is still good after the caller has returned. The object of a member function counts as a
// reference parameter, and so does the closure of a lambda.
template <class Parameter>
consteval bool OutlivesTheCall() {
    if constexpr (std::is_reference_v<Parameter>) {
        return Counted<std::remove_reference_t<Parameter>>;
    } else if constexpr (std::is_pointer_v<Parameter>) {
        return Counted<std::remove_pointer_t<Parameter>>;
    } else {
        return !IsView<std::remove_cv_t<Parameter>>;
    }
}

template <class... Parameters>
struct CheckedParameters {
    static_assert((OutlivesTheCall<Parameters>() && ...),
                  "A coroutine outlives its caller: it cannot be a lambda or a method of anything but an Object, and "
                  "takes no views and no references or pointers to anything but an Object. Pass by value.");
};

} // namespace Orvane::Detail
