#pragma once

#include <deque>

#include "platform/base/async/completion_source.h"
#include "platform/base/closing_scope.h"

namespace Orvane {

// Lets a limited number of tasks through at a time, in the order they asked. Main thread only.
//
//     const auto turn = co_await gate.Enter(token); // released when `turn` goes out of scope
class AsyncSemaphore {
public:
    explicit AsyncSemaphore(int count = 1);

    int CurrentCount() const { return state->Count; }

    // A wait that ends cancelled has taken nothing.
    Task<> WaitAsync(const CancellationToken& token = {});
    // The longest waiting task resumes inside this call.
    void Release();

    // WaitAsync, with the Release left to the end of the returned scope.
    Task<ClosingScope<>> Enter(const CancellationToken& token = {});

private:
    // Shared with the open scopes, which may outlive the semaphore.
    struct State final : Object {
        void Release();
        Task<ClosingScope<>> OpenScopeAfter(Task<> entered);

        int Count = 0;
        std::deque<CompletionSource<>> Waiting;
    };

    Ref<State> state = MakeRef<State>();
};

} // namespace Orvane
