#pragma once

#include "platform/base/callback.h"

namespace Orvane {

// The way from any thread to the main thread: a queue that the frame loop drains right after its early update.
class MainThreadDispatcher {
public:
    // From any thread. An action that is bound to an object is best made on the main thread and only moved here.
    static void Schedule(Action action);

    // Runs actions, oldest first, until none is left, those they schedule included. What one throws is logged.
    static void Drain();

    static bool IsMainThread();
};

} // namespace Orvane
