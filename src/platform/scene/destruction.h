#pragma once

#include <vector>

#include "platform/base/callback.h"

namespace Orvane::Detail {

// What waits for the end of the frame: destructions that were asked for, and the memory of what is destroyed already,
// whose methods may still be on the stack.
class Destruction {
public:
    static void Schedule(Action destroy);
    static void KeepUntilEndOfFrame(Ref<Object> destroyed);

    // For the frame loop, where nothing of a scene is on the stack.
    static void Flush();

private:
    std::vector<Action> scheduled;
    std::vector<Ref<Object>> remains;
};

} // namespace Orvane::Detail
