#pragma once

#include "platform/base/async/cancellation.h"

namespace Orvane::inline Tessark {

// Ends the work of services: it fires when the application quits or the static group is cleaned up for a restart.
// Leaving a scene does not fire it.
class IDIDestroyTokenSource : public virtual Object {
public:
    virtual CancellationToken Token() const = 0;
    virtual CancellationTokenSource Source() const = 0;
};

// After Invoke its token is still there, cancelled, for the tasks that end late.
class DIDestroyTokenSource final : public IDIDestroyTokenSource {
public:
    CancellationToken Token() const override { return source.Token(); }
    CancellationTokenSource Source() const override { return source; }

    void Invoke() const {
        source.Cancel();
        source.Dispose();
    }

private:
    CancellationTokenSource source;
};

} // namespace Orvane::inline Tessark
