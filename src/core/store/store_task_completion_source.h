#pragma once

#include "platform/base/async/completion_source.h"

namespace Orvane::inline EventSourcing {

// Kept by the middleware that persists the events of an asynchronous dispatch, to say when they are committed.
class StoreTaskCompletionSource final : public Object {
public:
    // Throws the second time.
    void SetCommitted() const { source.SetResult(true); }

    bool IsCompleted() const { return source.IsCompleted(); }
    Task<bool> GetTask() const { return source.GetTask(); }
    // For a middleware that could not commit.
    const CompletionSource<bool>& Source() const { return source; }

private:
    CompletionSource<bool> source;
};

} // namespace Orvane::inline EventSourcing
