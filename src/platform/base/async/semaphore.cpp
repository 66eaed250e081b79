#include "platform/base/async/semaphore.h"

#include "platform/base/exception.h"

namespace Orvane {

AsyncSemaphore::AsyncSemaphore(int count) {
    if (count < 0) {
        throw ArgumentOutOfRangeException("A semaphore cannot start at {0}", count);
    }
    state->Count = count;
}

Task<> AsyncSemaphore::WaitAsync(const CancellationToken& token) {
    const CompletionSource<> turn;
    if (token.IsCancellationRequested()) {
        turn.SetCanceled();
    } else if (state->Count > 0) {
        --state->Count;
        turn.SetResult();
    } else {
        state->Waiting.push_back(turn);
        turn.CancelOn(token);
    }
    return turn.GetTask();
}

void AsyncSemaphore::Release() {
    state->Release();
}

Task<ClosingScope<>> AsyncSemaphore::Enter(const CancellationToken& token) {
    return state->OpenScopeAfter(WaitAsync(token));
}

void AsyncSemaphore::State::Release() {
    while (!Waiting.empty()) {
        const CompletionSource<> next = Waiting.front();
        Waiting.pop_front();
        if (next.TrySetResult()) {
            return;
        }
    }
    ++Count;
}

Task<ClosingScope<>> AsyncSemaphore::State::OpenScopeAfter(Task<> entered) {
    co_await entered;
    co_return ClosingScope<>([self = Ref<State>(this)] { self->Release(); });
}

} // namespace Orvane
