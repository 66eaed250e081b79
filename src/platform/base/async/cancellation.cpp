/*
 * Cancels work through a state object that holds a flag and the callbacks to run. A linked source
 * registers its own Cancel with other tokens, so cancelling one of those cancels it too. Timers
 * are not stopped but outdated: CancelAfter and Dispose raise a counter, which a timer compares
 * when it wakes.
 */
#include "platform/base/async/cancellation.h"

#include "platform/base/async/waits.h"
#include "platform/base/exception.h"

namespace Orvane {

class Detail::CancellationState final : public Object {
public:
    void Cancel() {
        // A callback may drop the last other reference, so the state holds on to itself until it
        // is done.
        const Ref<CancellationState> self(this);
        // The exchange lets one call through, even if a callback cancels again.
        if (!IsCanceled.exchange(true)) {
            Dispose();
            Canceled.EmitGuarded();
            Canceled.Clear();
        }
    }

    void LinkTo(const CancellationToken& token) {
        // If the token is already canceled, Register calls Cancel at once, and the new source
        // starts out canceled.
        links.push_back({token, token.Register({this, &CancellationState::Cancel})});
    }

    Task<> CancelAfter(float seconds) {
        const int deadline = ++currentDeadline;
        co_await DelayRealTime(seconds);
        // A later call replaces an earlier one: the timer that kept 1 finds 2 here and does
        // nothing.
        if (deadline == currentDeadline) {
            Cancel();
        }
    }

    void Dispose() {
        ++currentDeadline;
        links.clear();
    }

    std::atomic<bool> IsCanceled = false;
    Signal<> Canceled;

private:
    // The token is held so that a chain of links survives its middle source being dropped.
    struct Link {
        CancellationToken Token;
        ScopedSubscription Registration;
    };

    std::vector<Link> links;
    int currentDeadline = 0;
};

bool CancellationToken::IsCancellationRequested() const {
    return state && state->IsCanceled;
}

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) {
        throw OperationCanceledException();
    }
}

Subscription CancellationToken::Register(Action callback) const {
    // The signal will not be emitted again, so the callback runs now, before Register returns.
    if (IsCancellationRequested()) {
        Log::Guarded(callback);
        return {};
    }
    return state ? state->Canceled.Subscribe(std::move(callback)) : Subscription();
}

CancellationTokenSource::CancellationTokenSource() : state(MakeRef<Detail::CancellationState>()) {}

CancellationTokenSource CancellationTokenSource::Linked(std::initializer_list<CancellationToken> tokens) {
    const CancellationTokenSource source;
    for (const CancellationToken& token : tokens) {
        source.state->LinkTo(token);
    }
    return source;
}

void CancellationTokenSource::Cancel() const {
    state->Cancel();
}

void CancellationTokenSource::CancelAfter(float seconds) const {
    state->CancelAfter(seconds);
}

void CancellationTokenSource::Dispose() const {
    state->Dispose();
}

} // namespace Orvane
