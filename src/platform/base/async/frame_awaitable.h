#pragma once

#include "platform/base/async/completion_source.h"
#include "platform/base/async/waits.h"

namespace Orvane {

// Tasks that are complete from the start, and two common waits.
class FrameAwaitable {
public:
    static Task<> Completed();

    template <class T>
    static Task<T> FromResult(T value) {
        const CompletionSource<T> source;
        source.SetResult(std::move(value));
        return source.GetTask();
    }

    template <class T = void, class Error>
    static Task<T> FromException(Error error) {
        const CompletionSource<T> source;
        source.SetException(std::move(error));
        return source.GetTask();
    }

    // Asks at once and then once a frame. Running out of real time is not an error; 0 or less means no limit.
    static Task<> WaitWhile(Callback<bool()> condition, float timeoutSeconds = 0);

    // Waits for a time span of game time.
    template <class Span>
    static Task<> WaitAsync(const Span& span, CancellationToken token = {}) {
        return Delay(static_cast<float>(span.TotalSeconds()), std::move(token));
    }
};

} // namespace Orvane
