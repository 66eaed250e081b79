#pragma once

#include "platform/base/async/cancellation.h"
#include "platform/base/async/task.h"

namespace Orvane {

namespace Detail {

[[noreturn]] void ThrowAlreadyCompleted();
void CancelOn(const Ref<TaskState>& state, const CancellationToken& token);

} // namespace Detail

// Completes a task by hand. Copies are the same source. Any thread may complete it: the awaiters then resume on the
// main thread at the next frame. The Set forms throw when it is complete already; the Try forms return false.
template <class T = void>
class CompletionSource {
public:
    CompletionSource() = default;
    // Declared so that a move copies: a source is never empty.
    CompletionSource(const CompletionSource&) = default;
    CompletionSource& operator=(const CompletionSource&) = default;

    Task<T> GetTask() const { return Task<T>(state); }
    bool IsCompleted() const { return state->Status() != TaskStatus::Pending; }

    bool TrySetResult() const
        requires std::is_void_v<T>
    {
        return TryComplete([] {});
    }

    template <class Value = T>
    bool TrySetResult(Value&& value) const {
        T result(std::forward<Value>(value));
        return TryComplete([&] { state->Value.emplace(std::move(result)); });
    }

    bool TrySetException(std::exception_ptr error) const {
        return TryComplete([&] { state->StoreError(std::move(error)); });
    }

    template <std::derived_from<std::exception> Error>
    bool TrySetException(Error error) const {
        return TrySetException(std::make_exception_ptr(std::move(error)));
    }

    bool TrySetCanceled() const { return state->TryCancel(); }

    void SetResult() const
        requires std::is_void_v<T>
    {
        Require(TrySetResult());
    }

    template <class Value = T>
    void SetResult(Value&& value) const {
        Require(TrySetResult(std::forward<Value>(value)));
    }

    template <class Error>
    void SetException(Error error) const {
        Require(TrySetException(std::move(error)));
    }

    void SetCanceled() const { Require(TrySetCanceled()); }

    // Cancels the task when `token` is cancelled, unless it has ended by then.
    void CancelOn(const CancellationToken& token) const { Detail::CancelOn(state, token); }

    // Starts over with a fresh task. Other copies of the source stay with the old one.
    void Reset() { *this = {}; }

    bool operator==(const CompletionSource& other) const = default;

private:
    template <class Store>
    bool TryComplete(Store store) const {
        if (!state->Claim()) {
            return false;
        }
        store();
        state->Publish();
        return true;
    }

    static void Require(bool completed) {
        if (!completed) {
            Detail::ThrowAlreadyCompleted();
        }
    }

    Ref<Detail::ResultState<T>> state = MakeRef<Detail::ResultState<T>>();
};

} // namespace Orvane
