#pragma once

#include <initializer_list>

#include "platform/base/signal.h"

namespace Orvane {

namespace Detail {
class CancellationState;
}

// Tells work that it is no longer wanted. A default-constructed token is never cancelled.
// Any thread may ask IsCancellationRequested; everything else here belongs to the main thread.
class CancellationToken {
public:
    CancellationToken() = default;

    bool CanBeCanceled() const { return static_cast<bool>(state); }
    bool IsCancellationRequested() const;
    void ThrowIfCancellationRequested() const;

    // Runs `callback` on cancellation; at once if that has happened.
    Subscription Register(Action callback) const;

    bool operator==(const CancellationToken& other) const = default;

private:
    friend class CancellationTokenSource;
    explicit CancellationToken(Ref<Detail::CancellationState> state) : state(std::move(state)) {}

    Ref<Detail::CancellationState> state;
};

// The side that cancels. Copies are the same source; assign `{}` to a field to start a new one.
class CancellationTokenSource {
public:
    CancellationTokenSource();
    // Declared so that a move copies: a source is never empty.
    CancellationTokenSource(const CancellationTokenSource&) = default;
    CancellationTokenSource& operator=(const CancellationTokenSource&) = default;

    // A source that is also cancelled by any of `tokens`, for as long as it or one of its own tokens is held.
    static CancellationTokenSource Linked(std::initializer_list<CancellationToken> tokens);

    CancellationToken Token() const { return CancellationToken(state); }
    bool IsCancellationRequested() const { return Token().IsCancellationRequested(); }

    // Runs the callbacks in the order they were registered; what one throws is logged.
    void Cancel() const;
    // In real time. Replaces an earlier deadline.
    void CancelAfter(float seconds) const;
    // Drops the deadline and the links without cancelling.
    void Dispose() const;

    bool operator==(const CancellationTokenSource& other) const = default;

private:
    Ref<Detail::CancellationState> state;
};

} // namespace Orvane
