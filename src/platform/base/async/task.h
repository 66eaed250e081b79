#pragma once

#include "platform/base/async/coroutine.h"

namespace Orvane {

template <class T = void>
class Task;

namespace Detail {

bool CanContinueAtOnce(const TaskState* awaited);

template <class T>
struct TaskAwaiter {
    bool await_ready() const { return CanContinueAtOnce(Awaited.State()); }

    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> frame) const {
        frame.promise().Running().SuspendUntil(Awaited.State());
    }

    T await_resume() const {
        if constexpr (std::is_void_v<T>) {
            Awaited.Result();
        } else if constexpr (std::is_copy_constructible_v<T>) {
            return Awaited.Result();
        } else {
            return std::move(const_cast<T&>(Awaited.Result()));
        }
    }

    Task<T> Awaited;
};

} // namespace Detail

// Work that ends once: with a result, an exception or cancelled. A function that returns one runs at once up to its
// first wait and resumes on the main thread, in the very call that completes what it waits for. Copies share the
// outcome and any number may await it. Nobody has to: an exception that nobody looked at is logged with the last copy.
//
// While it runs it keeps `*this`, and every Object it was given by reference or pointer, in memory.
// A default-constructed task stands for "nothing to wait for" and counts as succeeded.
template <>
class Task<void> {
public:
    Task() = default;
    explicit Task(Ref<Detail::TaskState> state) : state(std::move(state)) {}

    // False for a default-constructed task.
    bool IsValid() const { return static_cast<bool>(state); }

    TaskStatus Status() const { return state ? state->Status() : TaskStatus::Succeeded; }
    bool IsCompleted() const { return Status() != TaskStatus::Pending; }
    bool IsSucceeded() const { return Status() == TaskStatus::Succeeded; }
    bool IsFaulted() const { return Status() == TaskStatus::Faulted; }
    bool IsCanceled() const { return Status() == TaskStatus::Canceled; }

    // Throws what the task ended with, or that it has not ended.
    void Result() const;
    // What it ended with, if anything. The caller takes over reporting it.
    std::exception_ptr Error() const;

    // Runs `continuation` when the task ends in any way; at once if it has.
    void OnCompleted(Action continuation) const;

    Detail::TaskAwaiter<void> operator co_await() const { return {*this}; }
    bool operator==(const Task& other) const = default;

    Detail::TaskState* State() const { return state.Get(); }

protected:
    Ref<Detail::TaskState> state;
};

template <class T>
class Task : public Task<void> {
public:
    Task() = default;
    explicit Task(Ref<Detail::ResultState<T>> state) : Task<void>(std::move(state)) {}

    const T& Result() const {
        state->ThrowUnlessSucceeded();
        return *static_cast<const Detail::ResultState<T>&>(*state).Value;
    }

    // Every awaiter gets a copy of the result; one that cannot be copied goes to the first.
    Detail::TaskAwaiter<T> operator co_await() const { return {*this}; }
};

namespace Detail {

template <class T>
class Promise : public PromiseBase {
public:
    template <class... Parameters>
    explicit Promise(const Parameters&... parameters)
        : PromiseBase(std::coroutine_handle<Promise>::from_promise(*this), MakeRef<ResultState<T>>(), parameters...) {}

    Task<T> get_return_object() const { return Task<T>(&Outcome()); }
    void return_value(T value) const { Outcome().Value.emplace(std::move(value)); }

private:
    ResultState<T>& Outcome() const { return static_cast<ResultState<T>&>(*state); }
};

template <>
class Promise<void> : public PromiseBase {
public:
    template <class... Parameters>
    explicit Promise(const Parameters&... parameters)
        : PromiseBase(std::coroutine_handle<Promise>::from_promise(*this), MakeRef<TaskState>(), parameters...) {}

    Task<> get_return_object() const { return Task<>(state); }
    void return_void() const {}
};

} // namespace Detail

} // namespace Orvane

template <class T, class... Parameters>
struct std::coroutine_traits<Orvane::Task<T>, Parameters...> : Orvane::Detail::CheckedParameters<Parameters...> {
    using promise_type = Orvane::Detail::Promise<T>;
};
